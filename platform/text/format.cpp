/*
 * Walks a printf-style format and its argument list side by side and builds a wide string. For
 * each percent sign a Printer parses one Conversion, and the letter and size in it decide which
 * type is read from the list. Integers are printed by snprintf, reals by a stream with the classic
 * locale, and text is copied and padded here. Arguments can only be read in order and by their
 * right type, so the first conversion that is refused ends the whole run without a result.
 */
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <locale>
#include <sstream>

#include <platform/text/format.h>
#include <platform/text/unicode.h>

namespace zyn {
namespace {

// Can be handed on as it is: snprintf takes a negative `*` precision as none, and in limitedText
// no length ever equals it.
constexpr int kNoPrecision = -1;
constexpr int kDefaultRealPrecision = 6;
constexpr std::size_t kExponentDigits = 3;

enum class Size { kPlain, kChar, kShort, kLong, kLongLong, kLongDouble };

struct SizePrefix {
  std::wstring_view text;
  Size size;
};

// A prefix stands before those with which it starts.
constexpr SizePrefix kSizePrefixes[] = {
    {L"hh", Size::kChar},   {L"h", Size::kShort},      {L"ll", Size::kLongLong}, {L"l", Size::kLong},
    {L"w", Size::kLong},    {L"z", Size::kLong},       {L"t", Size::kLong},      {L"j", Size::kLongLong},
    {L"I32", Size::kPlain}, {L"I64", Size::kLongLong}, {L"I", Size::kLong},      {L"L", Size::kLongDouble},
};

bool isOneOf(wchar_t character, std::wstring_view set) { return set.find(character) != std::wstring_view::npos; }

/// All that stands between a percent sign and the end of its conversion.
struct Conversion {
  std::wstring flags;
  int width = 0;
  int precision = kNoPrecision;
  Size size = Size::kPlain;
  wchar_t letter = 0;

  bool has(wchar_t flag) const { return isOneOf(flag, flags); }
  // `%hs`, `%S` and `%hS` are narrow, while `%ls` and `%lS` are wide.
  bool isNarrow() const { return size == Size::kShort || (size == Size::kPlain && isOneOf(letter, L"SC")); }
};

std::wstring padded(std::wstring text, const Conversion& conversion) {
  // Taking the greater of the two first keeps the unsigned subtraction from wrapping when the text
  // is longer than the width.
  const std::size_t missing = std::max<std::size_t>(conversion.width, text.size()) - text.size();
  text.insert(conversion.has(L'-') ? text.size() : 0, missing, L' ');
  return text;
}

// Whole numbers are the one thing that the runtime prints alike in every locale.
std::wstring printInteger(long long value, const Conversion& conversion) {
  // With the flag `-` and the letter `d` this gives `%-*.*lld`. The size is always `ll`, because
  // the value has been widened to long long whatever size the caller's format named.
  const std::string format = '%' + toUtf8(conversion.flags) + "*.*ll" + static_cast<char>(conversion.letter);
  const auto print = [&](char* buffer, std::size_t size) {
    return std::snprintf(buffer, size, format.c_str(), conversion.width, conversion.precision, value);
  };
  // The first call only measures. The second writes the text, and its closing zero falls on the
  // string's own terminator, hence the size plus one.
  std::string text(print(nullptr, 0), '\0');
  print(text.data(), text.size() + 1);
  return fromUtf8(text);
}

std::ios::fmtflags realFlags(const Conversion& conversion) {
  std::ios::fmtflags flags{};
  // `a` and `A` set both fixed and scientific, which a stream takes as hexadecimal. `g` and `G`
  // set neither, which leaves the general notation.
  if (isOneOf(conversion.letter, L"fFaA")) flags |= std::ios::fixed;
  if (isOneOf(conversion.letter, L"eEaA")) flags |= std::ios::scientific;
  if (isOneOf(conversion.letter, L"FEGA")) flags |= std::ios::uppercase;
  if (conversion.has(L'#')) flags |= std::ios::showpoint;
  return flags;
}

template <class Real>
std::wstring printMagnitude(Real value, const Conversion& conversion) {
  std::ostringstream stream;
  stream.imbue(std::locale::classic());
  stream.flags(realFlags(conversion));
  stream.precision(conversion.precision < 0 ? kDefaultRealPrecision : conversion.precision);
  // Printed without its sign, which printReal adds. The only sign that the search below can meet
  // is therefore the exponent's.
  stream << std::abs(value);

  std::string text = stream.str();
  const std::size_t sign = text.find_first_of("+-");
  if (sign != std::string::npos && isOneOf(conversion.letter, L"eEgG")) {
    // "1e+06" has two digits after the sign, so one zero goes in and gives "1e+006". The minimum
    // keeps the count from wrapping for a long double whose exponent has four digits.
    text.insert(sign + 1, kExponentDigits - std::min(text.size() - sign - 1, kExponentDigits), '0');
  }
  return fromUtf8(text);
}

template <class Real>
std::wstring printReal(Real value, const Conversion& conversion) {
  std::wstring sign = conversion.has(L'+') ? L"+" : conversion.has(L' ') ? L" " : L"";
  // The sign bit, unlike a comparison with zero, also catches negative zero.
  if (std::signbit(value)) sign = L"-";

  std::wstring text = padded(sign + printMagnitude(value, conversion), conversion);
  if (!conversion.has(L'0') || conversion.has(L'-') || !std::isfinite(value)) return text;
  // Turns the leading spaces into zeros behind the sign. For `%06.1f` and -2.5 the padded text is
  // "  -2.5" and its digits start at 3, so two zeros follow the sign: "-002.5".
  const std::size_t digits = text.find_first_not_of(L" +-");
  return sign + std::wstring(digits - sign.size(), L'0') + text.substr(digits);
}

/// With a precision, the text need not end in a zero.
template <class Char>
std::basic_string<Char> limitedText(const Char* text, int precision) {
  // Spelled out by character so that one array serves both character types. A precision cuts it
  // like any other text.
  const Char kNull[] = {'(', 'n', 'u', 'l', 'l', ')', 0};
  if (!text) text = kNull;
  // The precision is compared before the character is read, so nothing past the limit is touched.
  // It counts units of Char, which are bytes for narrow text.
  int length = 0;
  while (length != precision && text[length]) ++length;
  return {text, text + length};
}

/// Walks a format and its arguments side by side.
class Printer {
 public:
  // Works on its own copy of the list, which the destructor ends. Copying a Printer is ruled out
  // because each copied list must be ended exactly once.
  Printer(std::wstring_view format, std::va_list arguments) : format_(format) { va_copy(arguments_, arguments); }
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;
  ~Printer() { va_end(arguments_); }

  std::optional<std::wstring> print() {
    std::wstring text;
    while (!format_.empty()) {
      if (!skip(L"%")) {
        text += takeCharacter();
        continue;
      }
      const std::optional<std::wstring> field = printField(takeConversion());
      if (!field) return std::nullopt;
      text += *field;
    }
    return text;
  }

 private:
  // Moves on to the next argument. T must be the type after default promotion: int for a char or a
  // short, double for a float.
  template <class T>
  T next() {
    return va_arg(arguments_, T);  // NOLINT(clang-analyzer-valist.Uninitialized): the constructor copied it
  }

  bool skip(std::wstring_view prefix) {
    if (!format_.starts_with(prefix)) return false;
    format_.remove_prefix(prefix.size());
    return true;
  }

  bool startsWithOneOf(std::wstring_view set) const { return !format_.empty() && isOneOf(format_[0], set); }

  wchar_t takeCharacter() {
    // A format that ends inside a conversion gives the letter 0, which is in none of the sets and
    // so is refused by printField.
    if (format_.empty()) return 0;
    const wchar_t character = format_[0];
    format_.remove_prefix(1);
    return character;
  }

  /// A number beyond the limit stays just beyond it.
  int takeNumber() {
    constexpr int kTooGreat = kMaxFormatField + 1;
    // The clamp also keeps the lowest int away from std::abs in takeConversion, where negating it
    // would overflow.
    if (skip(L"*")) return std::clamp(next<int>(), -kTooGreat, kTooGreat);
    // Stays 0 when no digit follows, so `%.f` asks for a precision of 0. Capping at every digit
    // keeps the product from overflowing.
    int number = 0;
    while (startsWithOneOf(L"0123456789")) number = std::min(number * 10 + (takeCharacter() - L'0'), kTooGreat);
    return number;
  }

  Size takeSize() {
    for (const SizePrefix& prefix : kSizePrefixes) {
      if (skip(prefix.text)) return prefix.size;
    }
    return Size::kPlain;
  }

  // The order is that of the grammar, and it also matters for the arguments: those for a `*` come
  // before the value itself.
  Conversion takeConversion() {
    Conversion conversion;
    while (startsWithOneOf(L"-+ #0")) conversion.flags += takeCharacter();
    const int width = takeNumber();
    // A width of -8 from a `*` means left-aligned in 8.
    if (width < 0) conversion.flags += L'-';
    conversion.width = std::abs(width);
    if (skip(L".")) conversion.precision = std::max(takeNumber(), kNoPrecision);
    conversion.size = takeSize();
    conversion.letter = takeCharacter();
    return conversion;
  }

  long long nextInteger(const Conversion& conversion) {
    if (conversion.size == Size::kLong) return next<long>();
    if (conversion.size == Size::kLongLong || conversion.size == Size::kLongDouble) return next<long long>();

    // Smaller types arrive as int and are cut to their bits here. For `%hhd`, 200 is at least 128
    // and becomes 200 - 256 = -56; for `%hhu` it stays 200.
    const int bits = conversion.size == Size::kChar ? 8 : conversion.size == Size::kShort ? 16 : 32;
    const long long range = 1LL << bits;
    const long long value = next<int>() & (range - 1);
    return isOneOf(conversion.letter, L"di") && value >= range / 2 ? value - range : value;
  }

  std::wstring nextText(const Conversion& conversion) {
    return conversion.isNarrow() ? fromUtf8(limitedText(next<const char*>(), conversion.precision))
                                 : limitedText(next<const wchar_t*>(), conversion.precision);
  }

  std::wstring nextCharacter(const Conversion& conversion) {
    const int code = next<int>();
    return conversion.isNarrow() ? fromUtf8(std::string(1, static_cast<char>(code))) : std::wstring(1, code);
  }

  // Takes a copy, since it overrides letter and precision: a pointer of 8 bytes prints as 16
  // uppercase digits, filled with zeros.
  std::wstring nextPointer(Conversion conversion) {
    conversion.letter = L'X';
    conversion.precision = 2 * sizeof(void*);
    return printInteger(reinterpret_cast<std::intptr_t>(next<const void*>()), conversion);
  }

  std::optional<std::wstring> printField(const Conversion& conversion) {
    // takeNumber stops at one above the limit, which is enough to be refused here, before the
    // value is read or space is taken for it.
    if (conversion.width > kMaxFormatField || conversion.precision > kMaxFormatField) return std::nullopt;
    const wchar_t letter = conversion.letter;
    if (letter == L'%') return L"%";
    if (letter == L'p') return nextPointer(conversion);
    if (isOneOf(letter, L"diuoxX")) return printInteger(nextInteger(conversion), conversion);
    if (isOneOf(letter, L"sS")) return padded(nextText(conversion), conversion);
    if (isOneOf(letter, L"cC")) return padded(nextCharacter(conversion), conversion);
    if (!isOneOf(letter, L"fFeEgGaA")) return std::nullopt;
    return conversion.size == Size::kLongDouble ? printReal(next<long double>(), conversion)
                                                : printReal(next<double>(), conversion);
  }

  std::wstring_view format_;
  std::va_list arguments_;
};

}  // namespace

std::optional<std::wstring> formatWide(std::wstring_view format, std::va_list arguments) {
  return Printer(format, arguments).print();
}

}  // namespace zyn
