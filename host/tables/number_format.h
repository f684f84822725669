#pragma once

#include <string>

#include "host/tables/dim_variables.h"

namespace zynhost {

inline constexpr int kMaxDecimals = 8;

/// The number with 0 to `kMaxDecimals` decimals, a half rounded away from zero. One that shows as zero has no sign, and
/// keeps a digit. A separator of 0 is the point.
std::wstring formatDecimal(double number, int decimals, wchar_t separator, ZeroSuppression zeros);

/// A measured length as a style shows it: times `dimlfac`, rounded to `dimrnd`, with `dimaltd` decimals, the separator
/// `dimdsep` and without the zeros of `dimzin`.
std::wstring formatNumber(double length, const DimVariables& style);

}  // namespace zynhost
