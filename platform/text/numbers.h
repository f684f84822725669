#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <platform/export.h>

/// Numbers as text. The decimal sign is a point, whatever the locale.
namespace zyn {

/// As "%.*f" prints it.
ZYN_API std::wstring formatFixed(double value, int decimals);
/// As "%g" prints it, with an exponent of three digits: 1e+006.
ZYN_API std::wstring formatGeneral(double value);

/// The decimal number with which the text starts, after any white space. Whatever follows it is ignored, and a text
/// that starts with no number, or with one that a double cannot hold, gives 0.
ZYN_API double leadingReal(std::wstring_view text);
/// The same for a whole number. One that a long cannot hold gives the nearest that it can.
ZYN_API long leadingInteger(std::wstring_view text);

/// The finite decimal number that is the whole text, apart from white space around it.
ZYN_API std::optional<double> parseReal(std::wstring_view text);

}  // namespace zyn
