#pragma once

#include <string>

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

}  // namespace zynhost
