/*
 * Prints numbers through formatWide and reads them with std::from_chars, neither of which depends
 * on the locale. Before reading, the text is cut down to a narrow run of characters that a decimal
 * number may hold.
 */
#include <algorithm>
#include <charconv>
#include <cstdarg>
#include <limits>

#include <platform/text/compare.h>
#include <platform/text/format.h>
#include <platform/text/numbers.h>
#include <platform/text/unicode.h>

namespace zyn {
namespace {

// The arguments must have the very types that the format names. A refused format gives an empty
// text.
std::wstring print(const wchar_t* format, ...) {
  std::va_list arguments;
  va_start(arguments, format);
  std::wstring text = formatWide(format, arguments).value_or(L"");
  va_end(arguments);
  return text;
}

/// What `std::from_chars` may be given of the text: it takes no plus sign, and would take "inf" and "nan".
std::string numeral(std::wstring_view text) {
  // "+-5" keeps its plus, so that from_chars fails on it instead of reading -5.
  if (text.starts_with(L'+') && !text.starts_with(L"+-")) text.remove_prefix(1);
  return toUtf8(text.substr(0, text.find_first_not_of(L"0123456789.eE+-")));
}

}  // namespace

std::wstring formatFixed(double value, int decimals) {
  // formatWide would refuse a greater count. A negative one acts as no precision and gives six
  // decimals.
  return print(L"%.*f", std::min(decimals, kMaxFormatField), value);
}

std::wstring formatGeneral(double value) { return print(L"%g", value); }

double leadingReal(std::wstring_view text) {
  const std::string digits = numeral(trimmedLeft(text));
  // Stays 0 on failure, since from_chars then leaves it alone.
  double value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return value;
}

long leadingInteger(std::wstring_view text) {
  const std::string digits = numeral(trimmedLeft(text));
  long value = 0;
  if (std::from_chars(digits.data(), digits.data() + digits.size(), value).ec != std::errc::result_out_of_range) {
    return value;
  }
  return digits.starts_with('-') ? std::numeric_limits<long>::min() : std::numeric_limits<long>::max();
}

std::optional<double> parseReal(std::wstring_view text) {
  text = trimmed(text);
  const std::string digits = numeral(text);
  double value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // Counts the plus that numeral dropped: "+5" reads 1 + 1 characters, its full size. "1.5x" reads
  // 3 of 4 and gives nothing.
  const std::size_t read = (end - digits.data()) + (text.starts_with(L'+') ? 1 : 0);
  if (error != std::errc() || read != text.size()) return std::nullopt;
  return value;
}

}  // namespace zyn
