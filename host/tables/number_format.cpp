#include "host/tables/number_format.h"

#include <algorithm>
#include <cmath>

#include <platform/text/numbers.h>

#include "host/geometry/vec.h"

namespace zynhost {
namespace {

/// To the nearest multiple of the step, if that is a usable one.
double roundedTo(double number, double step) {
  // A half such as 1.005 lies a hair below itself in binary, and must still round up.
  constexpr double kNudge = 1 + 1e-15;
  // Beyond this the nudge would reach the digits.
  constexpr double kMaxSteps = 1e12;
  const bool isUsable = geo::isFinitePositive(step) && std::abs(number) < kMaxSteps * step;
  return isUsable ? std::round(number / step * kNudge) * step : number;
}

}  // namespace

std::wstring formatDecimal(double number, int decimals, wchar_t separator, ZeroSuppression zeros) {
  decimals = std::clamp(decimals, 0, kMaxDecimals);
  const double rounded = roundedTo(number, std::pow(10, -decimals));
  std::wstring digits = zyn::formatFixed(std::abs(rounded), decimals);

  if (const std::size_t point = digits.find(L'.'); point != std::wstring::npos) {
    if (zeros.trailing) digits.erase(digits.find_last_not_of(L'0') + 1);
    if (digits.back() == L'.') {
      digits.pop_back();
    } else {
      if (separator != 0) digits[point] = separator;
      if (zeros.leading && digits.front() == L'0') digits.erase(0, 1);
    }
  }
  return rounded < 0 ? L'-' + digits : digits;
}

std::wstring formatFactor(double number, const DimVariables& style) {
  return formatDecimal(number, style.dimaltd, style.dimdsep, style.dimzin);
}

std::wstring formatNumber(double length, const DimVariables& style) {
  // A style keeps what it is given, and a factor that is no number would make the text say so.
  const double factor = std::isfinite(style.dimlfac) ? style.dimlfac : 1;
  return formatFactor(roundedTo(length * factor, style.dimrnd), style);
}

}  // namespace zynhost
