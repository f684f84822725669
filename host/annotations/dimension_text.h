#pragma once

#include <string>
#include <string_view>

#include "host/annotations/label.h"
#include "host/annotations/tolerance.h"
#include "host/tables/dim_variables.h"

namespace zynhost {

/// An angle in radians as a style shows it: in degrees with `dimadec` decimals, or in degrees, minutes and seconds.
std::wstring formatAngle(double angle, const DimVariables& style);

/// Puts the tolerance behind the label's text.
void addTolerance(Label& label, const Tolerance& tolerance, const DimVariables& style);

/// What the label says without its note, with a stroke between deviations that it would stack.
std::wstring onOneLine(const Label& label);

/// A user's text behind the prefix, unless it shows the prefix already. A text that begins with what the prefix shows,
/// past any formatting codes, is left as it is. A sign of the prefix (⌀, ± or °) that the text shows anywhere, as a
/// code or as the character, is not shown twice: only the rest of the prefix goes in front, as the count of "2x%c"
/// goes before "%c20", unless the text begins with that rest. Letters such as an R may as well belong to a word of the
/// text, so only at its start do they count.
std::wstring withPrefix(std::wstring_view prefix, std::wstring_view text);

}  // namespace zynhost
