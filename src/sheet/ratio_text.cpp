#include "src/sheet/ratio_text.h"

#include <cmath>
#include <cstddef>

#include <platform/text/numbers.h>

namespace {

std::size_t separatorOf(std::wstring_view text) {
  const std::size_t plain = text.find(L':');
  return plain != std::wstring_view::npos ? plain : text.find(L'：');
}

}  // namespace

std::wstring ratioText(double scale) {
  std::wstring number = zyn::formatFixed(scale >= 1 ? scale : 1 / scale, 1);
  if (number.ends_with(L".0")) number.erase(number.find(L'.'));
  return scale >= 1 ? L"1:" + number : number + L":1";
}

bool looksLikeRatio(std::wstring_view text) { return separatorOf(text) != std::wstring_view::npos; }

double scaleOfRatio(std::wstring_view text) {
  const std::size_t separator = separatorOf(text);
  const double onPaper = zyn::leadingReal(text.substr(0, separator));
  const double inDrawing = zyn::leadingReal(text.substr(separator + 1));
  if (std::abs(onPaper) < kScaleTolerance || std::abs(inDrawing) < kScaleTolerance) return 1;
  const double scale = inDrawing / onPaper;
  return isUsableScale(scale) ? scale : 1;
}
