#pragma once

#include <string>

#include "host/tables/dim_variables.h"

namespace zynhost {

inline constexpr int kMaxDecimals = 8;

/// The number with 0 to `kMaxDecimals` decimals, a half rounded away from zero. One that shows as zero has no sign, and
/// keeps a digit. A separator of 0 is the point.
std::wstring formatDecimal(double number, int decimals, wchar_t separator, ZeroSuppression zeros);

/// A plain number as a style shows it: with `dimaltd` decimals, the separator `dimdsep` and without the zeros of
/// `dimzin`.
std::wstring formatFactor(double number, const DimVariables& style);
/// The same for a measured length, which is first multiplied by `dimlfac`, unless that is not finite, and rounded to
/// `dimrnd`.
std::wstring formatNumber(double length, const DimVariables& style);

}  // namespace zynhost
