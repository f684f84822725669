/*
 * Writes angles and tolerances as text and joins prefixes to texts. A tolerance goes into the
 * label's text, into its stacked upper and lower deviations, or into the tail that comes after
 * them; onOneLine flattens these parts in that order.
 */
#include "host/annotations/dimension_text.h"

#include <cmath>
#include <cstdlib>

#include <platform/text/numbers.h>

#include "host/graphics/text_codes.h"
#include "host/tables/number_format.h"

namespace zynhost {
namespace {

/// The `dimaunit` that asks for minutes and seconds.
constexpr int kSexagesimal = 1;
constexpr double kSecondsPerMinute = 60;
constexpr double kSecondsPerDegree = 3600;

/// Leaves out the minutes and seconds that are zero at the end.
std::wstring formatSeconds(double angle) {
  // The angle comes in seconds. Rounding before the split lets them carry over: 3599.6 becomes
  // 3600 and shows as 1%d, not with 60 seconds.
  const double all = std::round(std::abs(angle));
  const double belowDegree = std::fmod(all, kSecondsPerDegree);
  const double seconds = std::fmod(all, kSecondsPerMinute);

  std::wstring text = angle < 0 && all > 0 ? L"-" : L"";
  text += zyn::formatFixed((all - belowDegree) / kSecondsPerDegree, 0) + L"%d";
  // Tests the whole remainder, so minutes of zero stay in front of seconds: 3605 gives 1%d0'5".
  if (belowDegree > 0) text += zyn::formatFixed((belowDegree - seconds) / kSecondsPerMinute, 0) + L"'";
  if (seconds > 0) text += zyn::formatFixed(seconds, 0) + L"\"";
  return text;
}

// One negative part makes the whole angle negative, since zero degrees cannot carry a sign: 0
// degrees and -30 minutes give -1800.
double secondsOf(Tolerance::Angle angle) {
  const double size = std::abs(angle.degrees) * kSecondsPerDegree + std::abs(angle.minutes) * kSecondsPerMinute +
                      std::abs(angle.seconds);
  return angle.degrees < 0 || angle.minutes < 0 || angle.seconds < 0 ? -size : size;
}

void addDeviations(Label& label, double up, double down, const auto& format) {
  if (up == 0 && down == 0) return;
  // Equal and opposite deviations share one figure behind a ± sign instead of being stacked.
  if (up == -down) {
    label.text += L"%p" + format(std::abs(up));
    return;
  }
  const auto withSign = [&](double deviation) { return (deviation > 0 ? L"+" : L"") + format(deviation); };
  label.upper = withSign(up);
  label.lower = withSign(down);
}

void addLengthDeviations(Label& label, const Tolerance& tolerance, const DimVariables& style) {
  addDeviations(label, tolerance.up, tolerance.down, [&](double deviation) {
    return deviation == 0 ? L"0" : formatDecimal(deviation, style.dimtdec, style.dimdsep, style.dimtzin);
  });
}

// Brackets part the symbol from its deviations. H7 with 0.021 and 0 puts "H7(" in the text, the
// deviations in upper and lower, and ")" in the tail, where a postfix can still follow.
void addSymbol(Label& label, const Tolerance& tolerance, const DimVariables& style) {
  label.text += tolerance.symbol;
  const bool needsBrackets = !tolerance.symbol.empty() && (tolerance.up != 0 || tolerance.down != 0);
  if (needsBrackets) label.text += L'(';
  addLengthDeviations(label, tolerance, style);
  if (needsBrackets) label.tail += L')';
}

void addFit(Label& label, const Tolerance& tolerance) {
  const bool hasBoth = !tolerance.symbol.empty() && !tolerance.axisSymbol.empty();
  label.text += tolerance.symbol + (hasBoth ? L"/" : L"") + tolerance.axisSymbol;
}

}  // namespace

std::wstring formatAngle(double angle, const DimVariables& style) {
  const double degrees = angle * 180 / geo::kPi;
  if (style.dimaunit == kSexagesimal) return formatSeconds(degrees * kSecondsPerDegree);
  return formatDecimal(degrees, style.dimadec, style.dimdsep, style.dimzin) + L"%d";
}

void addTolerance(Label& label, const Tolerance& tolerance, const DimVariables& style) {
  switch (tolerance.kind) {
    case kToleranceDeviation:
      return addLengthDeviations(label, tolerance, style);
    case kToleranceSymbol:
      return addSymbol(label, tolerance, style);
    case kToleranceAssembly:
      return addFit(label, tolerance);
    case kToleranceAngle:
      return addDeviations(label, secondsOf(tolerance.upAngle), secondsOf(tolerance.downAngle), formatSeconds);
  }
}

std::wstring onOneLine(const Label& label) {
  // addDeviations fills upper and lower together, so testing one is enough.
  if (label.upper.empty()) return label.text + label.tail;
  // A deviation of zero has no sign to part it from the figures before it.
  const wchar_t* space = label.text.ends_with(L'(') ? L"" : L" ";
  return label.text + space + label.upper + L'/' + label.lower + label.tail;
}

std::wstring withPrefix(std::wstring_view prefix, std::wstring_view text) {
  const std::wstring shown = gfx::plainText(text);
  if (shown.starts_with(gfx::plainText(prefix))) return std::wstring(text);
  std::wstring rest;
  for (std::wstring_view unread = prefix; !unread.empty();) {
    const std::wstring_view from = unread;
    // This shortens unread by what it has read, so the difference in size below gives the
    // character as written, code included.
    const wchar_t character = gfx::takeCharacter(unread);
    const bool isShown = gfx::isSign(character) && shown.find(character) != std::wstring::npos;
    if (!isShown) rest += from.substr(0, from.size() - unread.size());
  }
  if (rest.size() == prefix.size()) return std::wstring(prefix) + std::wstring(text);
  // The rest is empty if the prefix held nothing but signs that are shown; the text then stands
  // alone. With prefix "2x%c" and text "2x 10 %c", the rest "2x" already leads the text, which
  // stays as it is.
  return shown.starts_with(gfx::plainText(rest)) ? std::wstring(text) : rest + std::wstring(text);
}

}  // namespace zynhost
