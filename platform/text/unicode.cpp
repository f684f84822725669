/*
 * Converts between wide text, UTF-8 and UTF-16, one code point at a time. The take functions
 * remove a code point from the front of a view and the append functions encode one at the end of a
 * string. A take function needs a view that is not empty and always removes at least one unit, so
 * the loops below come to an end.
 */
#include <array>
#include <bit>
#include <cstddef>
#include <optional>
#include <type_traits>

#include <platform/text/unicode.h>

namespace zyn {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstHighSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kLastSurrogate = 0xDFFF;
constexpr char32_t kFirstBeyondBasicPlane = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;

/// The first code point that takes 0, 1, 2 and 3 continuation bytes in UTF-8, and the marks of its leading byte.
constexpr std::array<char32_t, 4> kFirstOfLength = {0, 0x80, 0x800, kFirstBeyondBasicPlane};
constexpr std::array<char32_t, 4> kLeadingMarks = {0, 0xC0, 0xE0, 0xF0};

std::optional<char32_t> validated(char32_t code) {
  const bool isSurrogate = code >= kFirstHighSurrogate && code <= kLastSurrogate;
  if (isSurrogate || code > kLastCodePoint) return std::nullopt;
  return code;
}

/// Removes one code point from the front of wide or UTF-16 text; nothing for what is not well formed.
template <class Unit>
std::optional<char32_t> takeWellFormed(std::basic_string_view<Unit>& text) {
  const char32_t first = static_cast<std::make_unsigned_t<Unit>>(text[0]);
  text.remove_prefix(1);
  // Only a high surrogate with a unit after it goes on. A low one, or a high one at the end, is
  // refused by validated.
  if (first < kFirstHighSurrogate || first >= kFirstLowSurrogate || text.empty()) return validated(first);

  const char32_t second = static_cast<std::make_unsigned_t<Unit>>(text[0]);
  // The second unit stays in the view and is read by itself next: a high surrogate before "A"
  // gives U+FFFD and then "A".
  if (second < kFirstLowSurrogate || second > kLastSurrogate) return std::nullopt;
  text.remove_prefix(1);
  // D83D DE00 leaves 0x3D and 0x200, which join to 0xF600 and give U+1F600.
  return kFirstBeyondBasicPlane + ((first - kFirstHighSurrogate) << 10 | (second - kFirstLowSurrogate));
}

template <class Unit>
char32_t takeCodePoint(std::basic_string_view<Unit>& text) {
  return takeWellFormed(text).value_or(kReplacement);
}

char32_t takeUtf8(std::string_view& bytes) {
  const auto leading = static_cast<unsigned char>(bytes[0]);
  bytes.remove_prefix(1);
  // The leading ones count the bytes of the sequence: 0xE2 starts three. A single one marks a
  // continuation byte, which cannot come first.
  const int length = std::countl_one(leading);
  if (length == 0) return leading;
  if (length == 1 || length > 4) return kReplacement;

  char32_t code = leading & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The unfitting byte is not removed, so it can start the next code point.
    if (bytes.empty() || (bytes[0] & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | (bytes[0] & 0x3F);
    bytes.remove_prefix(1);
  }
  // Refuses a code written in more bytes than it needs: C0 80 decodes to 0, below the 0x80 where
  // two bytes begin.
  return code < kFirstOfLength[length - 1] ? kReplacement : validated(code).value_or(kReplacement);
}

void appendUtf8(std::string& bytes, char32_t code) {
  // Ends at 0 at the latest, the first entry being 0. U+20AC stops at 2 and becomes E2 82 AC.
  std::size_t following = kFirstOfLength.size() - 1;
  while (code < kFirstOfLength[following]) --following;
  bytes += static_cast<char>(kLeadingMarks[following] | code >> (6 * following));
  while (following-- > 0) bytes += static_cast<char>(0x80 | (code >> (6 * following) & 0x3F));
}

void appendUtf16(std::u16string& units, char32_t code) {
  if (code < kFirstBeyondBasicPlane) {
    units += static_cast<char16_t>(code);
    return;
  }
  units += static_cast<char16_t>(kFirstHighSurrogate + ((code - kFirstBeyondBasicPlane) >> 10));
  // Needs no subtraction, as the low ten bits of 0x10000 are zero.
  units += static_cast<char16_t>(kFirstLowSurrogate + (code & 0x3FF));
}

}  // namespace

bool isWellFormed(std::wstring_view text) {
  while (!text.empty()) {
    if (!takeWellFormed(text)) return false;
  }
  return true;
}

std::string toUtf8(std::wstring_view text) {
  std::string bytes;
  while (!text.empty()) appendUtf8(bytes, takeCodePoint(text));
  return bytes;
}

std::wstring fromUtf8(std::string_view bytes) {
  std::wstring text;
  while (!bytes.empty()) text += static_cast<wchar_t>(takeUtf8(bytes));
  return text;
}

std::u16string toUtf16(std::wstring_view text) {
  std::u16string units;
  while (!text.empty()) appendUtf16(units, takeCodePoint(text));
  return units;
}

std::wstring fromUtf16(std::u16string_view units) {
  std::wstring text;
  while (!units.empty()) text += static_cast<wchar_t>(takeCodePoint(units));
  return text;
}

}  // namespace zyn
