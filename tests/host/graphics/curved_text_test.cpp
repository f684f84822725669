/*
 * Checks how text is laid out along a curve, one run for each character. A run's placement maps
 * units of the text height into the plane, so widths must be multiplied by the height. The fit
 * decides where the text starts, and the offset moves it off the curve.
 */
#include "host/graphics/curved_text.h"

#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/geometry/arc.h"
#include "host/geometry/segment.h"
#include "tests/support/plane_matchers.h"

namespace zynhost::gfx {
namespace {

using geo::At;
using geo::kPi;
using geo::Vec2;
using Fit = CurvedText::Fit;

TEST(CurvedText, FitsAStraightCurveAsAsked) {
  // Each digit is 3 wide, and 6 from the next.
  const std::pair<Fit, Vec2> firstAndLast[] = {
      {Fit::kAtStart, {0, 12}}, {Fit::kAtEnd, {85, 97}}, {Fit::kCentered, {42.5, 54.5}}, {Fit::kWholeCurve, {0, 97}}};
  // Three digits take 2 * 6 + 3 = 15 of the 100, which leaves 85 before the text at the end and
  // 42.5 when centred. Over the whole curve the asked spacing gives way.
  for (const auto& [fit, x] : firstAndLast) {
    const std::vector<TextRun> runs = layOutAlong(
        {.contents = L"123", .height = 4, .fit = fit, .spacing = 2, .offset = 1}, geo::Segment({}, {100, 0}));

    ASSERT_EQ(runs.size(), 3U);
    EXPECT_THAT(runs.front().placement.origin, At(x.x, 1));
    EXPECT_THAT(runs.back().placement.origin, At(x.y, 1));
  }
}

TEST(CurvedText, FollowsAnArcOnEitherSide) {
  const geo::Arc overTheTop({0, 0}, 20, kPi, -kPi);
  // Measured at mid-height: 20 + 1 + 4 / 2 above the arc, and 20 - 1 - 4 / 2 below it.
  for (const auto& [below, radius] : {std::pair{false, 23.0}, {true, 17.0}}) {
    const std::vector<TextRun> runs = layOutAlong(
        {.contents = L"1%d3", .height = 4, .offset = 1, .below = below, .reversedCharacters = true}, overTheTop);

    ASSERT_EQ(runs.size(), 3U);
    EXPECT_EQ(runs[0].characters + runs[1].characters, L"3°");
    const Vec2 up = geo::direction(kPi / 2 + 4 * (runs[0].width + runs[1].width) / 2 / radius);
    EXPECT_THAT(runs[0].placement.point({runs[0].width / 2, 0.5}), At(up.x * radius, up.y * radius));
    EXPECT_THAT(runs[0].placement.yAxis, At(up.x * 4, up.y * 4));
  }
  // An offset beyond the arc's centre leaves no text.
  EXPECT_TRUE(layOutAlong({.contents = L"1", .offset = 30, .below = true}, overTheTop).empty());
}

}  // namespace
}  // namespace zynhost::gfx
