#include "src/core/line_weights.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

constexpr std::array kStandardWeights = {0,  5,  9,  13, 15, 18,  20,  25,  30,  35,  40,  50,
                                         53, 60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211};
constexpr double kPerMillimetre = 100;
constexpr double kSlack = 0.001;

}  // namespace

ZynDb::LineWeight matchingWeight(double millimetres) {
  for (const int weight : kStandardWeights) {
    if (std::abs(millimetres - weight / kPerMillimetre) < kSlack) return static_cast<ZynDb::LineWeight>(weight);
  }
  return ZynDb::kLineWeightNone;
}

float widthOfStandardWeight(ZynDb::LineWeight weight) {
  const bool isStandard = std::binary_search(kStandardWeights.begin(), kStandardWeights.end(), int{weight});
  return isStandard ? static_cast<float>(int{weight} / kPerMillimetre) : 0;
}

ZynDb::LineWeight truncatedWeight(double millimetres) {
  constexpr int kLargest = std::numeric_limits<int>::max();
  const double hundredths = (millimetres + kSlack) * kPerMillimetre;
  return static_cast<ZynDb::LineWeight>(std::abs(hundredths) < kLargest ? static_cast<int>(hundredths) : kLargest);
}

ZynDb::LineWeight weightRoundedDown(double millimetres) {
  const int weight = truncatedWeight(millimetres);
  const auto above =
      weight < 0 ? kStandardWeights.end() : std::upper_bound(kStandardWeights.begin(), kStandardWeights.end(), weight);
  return static_cast<ZynDb::LineWeight>(*(above - 1));
}
