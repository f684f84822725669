/*
 * Checks a display list by the bounds of what it draws and by its pens. Appending maps both shapes
 * and dashes, and wide polylines must count their full width.
 */
#include "host/graphics/display_list.h"

#include <numbers>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/geometry/polyline.h"
#include "tests/support/plane_matchers.h"

namespace zynhost::gfx {
namespace {

using geo::Affine;
using geo::Spans;
using geo::Vec2;

TEST(DisplayList, AnAppendedListIsMappedAndKeepsItsOwnPens) {
  DisplayList block({0xFF, 0.5, {3, -1}});
  block.addCircle({0, 0}, 1);
  block.addFilledPolygon({{0, 0}, {5, 0}, {0, 1}});
  block.addText({.contents = L"1", .position = {0, 2}});
  DisplayList list({0xFF00});

  list.append(block, Affine::translation({100, 0}) * Affine::scaling(-8, 2));

  // The map takes x to 100 - 8x, so the triangle's corner at 5 lands at 60 and the circle's left
  // edge at 108.
  EXPECT_THAT(list.bounds(), Spans(Vec2{60, -2}, Vec2{108, 6}));
  // Dashes grow by √(8 * 2) = 4, while the 0.5 stays.
  EXPECT_EQ(list.primitives().front().pen, (Pen{0xFF, 0.5, {12, -4}}));
}

TEST(DisplayList, AWidePolylineCoversItsWidthAndItsMitres) {
  constexpr double kRoot8 = 2 * std::numbers::sqrt2;
  struct Case {
    geo::Polyline polyline;
    Dashes dashes;
    geo::Box covered;
  };
  // The ring has radius 2 and half its width is 3, so it reaches 5. The dashed line of 9 ends
  // inside a gap, so its ink stops at 8.
  const Case cases[] = {
      // Both edges of the right angle stand √2 from the middle, so its point stands 2 above the vertex.
      {geo::Polyline({{{0, 0}, 0, kRoot8, kRoot8}, {{5, 5}, 0, kRoot8, kRoot8}, {{10, 0}}}), {}, {{-1, -1}, {11, 7}}},
      {geo::Polyline({{{-2, 0}, 1, 6, 6}, {{2, 0}, 1, 6, 6}}, true), {}, {{-5, -5}, {5, 5}}},
      {geo::Polyline({{{0, 0}}, {{5, 0}, 0, 2, 0}, {{9, 0}}}), {}, {{0, -1}, {9, 1}}},
      {geo::Polyline({{{0, 0}, 0, 2, 2}, {{9, 0}}}), {3, -2}, {{0, -1}, {8, 1}}},
  };
  for (const Case& one : cases) {
    DisplayList list({.dashes = one.dashes});
    list.addCurve(shared(one.polyline));
    EXPECT_THAT(list.bounds(), Spans(one.covered.min, one.covered.max));
  }
}

}  // namespace
}  // namespace zynhost::gfx
