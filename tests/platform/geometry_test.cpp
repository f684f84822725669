/*
 * Checks angles, transforms, arcs and color indices against values worked out by hand. The tests
 * share nothing but the constant pi, and build their own objects.
 */
#include <numbers>

#include <gtest/gtest.h>

#include <platform/geometry/color_index_map.h>
#include <platform/geometry/curve2d.h>
#include <platform/geometry/matrix3d.h>

namespace {

using std::numbers::pi;

TEST(GeVector, AnglesRunCounterClockwiseBelowAFullTurn) {
  const ZynGeVector3d xAxis(1, 0, 0);
  EXPECT_DOUBLE_EQ(xAxis.angleTo({0, 2, 0}), pi / 2);
  EXPECT_DOUBLE_EQ(xAxis.angleTo({-1, 0, 0}), pi);
  EXPECT_DOUBLE_EQ(xAxis.angleTo({1, -1, 0}), 7 * pi / 4);
  EXPECT_DOUBLE_EQ(xAxis.angleTo({1, -1, 0}, {0, 0, -1}), pi / 4);
  // Adding a full turn to so small a negative angle rounds to 2 pi itself, which has to come back
  // as 0.
  EXPECT_EQ(xAxis.angleTo({1, -1e-20, 0}), 0);
}

TEST(GeVector, OnlyOneLongerThanTheToleranceHasADirection) {
  EXPECT_TRUE(ZynGeVector3d(3, 0, 4).normal().isEqualTo({0.6, 0, 0.8}));
  EXPECT_EQ(ZynGeVector3d(1e-7, 0, 0).normal(), ZynGeVector3d());
}

TEST(GeMatrix, AProductAppliesItsRightFactorFirst) {
  const ZynGeMatrix3d m = ZynGeMatrix3d::translation({10, 0, 1}) * ZynGeMatrix3d::rotation(pi / 2, {1, 1, 0}) *
                          ZynGeMatrix3d::scaling(3, {1, 0, 0});
  // Scaling by 3 about (1, 0, 0) takes the point to (4, 0, 3), the quarter turn about (1, 1, 0) to
  // (2, 4, 3), and the translation to (12, 4, 4).
  EXPECT_TRUE(ZynGePoint3d(2, 0, 1).transformBy(m).isEqualTo({12, 4, 4}));
  EXPECT_TRUE(ZynGeVector3d(1, 0, 0).transformBy(m).isEqualTo({0, 3, 0}));
  EXPECT_DOUBLE_EQ(m.getScale(), 3);
  EXPECT_FALSE(m.isMirror());

  ZynGeMatrix3d flip;
  flip(0, 0) = -1;
  EXPECT_TRUE((m * flip).isMirror());
}

TEST(GeArc, RunsThroughItsThreePoints) {
  constexpr double kFar = 1e7;
  const ZynGePoint2d east(kFar + 2, 1), north(kFar, 3), south(kFar, -1);
  ZynGeCircArc2d arc;
  // The arc starts at 0 degrees and passes 90 on its way to 270, so radius 2 times 3 pi / 2 gives
  // the length 3 pi.
  ASSERT_TRUE(arc.copyfrom(ZynGeCircArc2d(east, north, south)));
  EXPECT_EQ(arc.center(), ZynGePoint2d(kFar, 1));
  EXPECT_DOUBLE_EQ(arc.length(), 3 * pi);
  EXPECT_DOUBLE_EQ(ZynGeCircArc2d(north, east, south).sweep(), -pi);
  EXPECT_FALSE(arc.copyfrom(ZynGeLineSeg2d(east, north)));
  EXPECT_EQ(ZynGeCircArc2d({1, 1}, {2, 2}, {3, 3}).radius(), 0);
}

TEST(ColorIndexMap, EveryIndexComesBackFromItsWord) {
  for (int index = 0; index <= 256; ++index) {
    EXPECT_EQ(CKwColIndexMap::GetColIndexByRGB(CKwColIndexMap::GetColRGBbyIndex(index)), index);
  }
  EXPECT_EQ(CKwColIndexMap::GetColRGBbyIndex(1), 0x0000FFU);
  EXPECT_EQ(CKwColIndexMap::GetColRGBbyIndex(257), 0xFFFFFFU);
}

TEST(ColorIndexMap, FlagsComeBeforeTheNearestColor) {
  const std::uint32_t nearlyBlue = zyn::colorWord(5, 9, 250);
  EXPECT_EQ(CKwColIndexMap::GetColIndexByRGB(nearlyBlue | zyn::kColorByColor), 5);
  // The layer flag decides the index, whatever the color bits say.
  EXPECT_EQ(CKwColIndexMap::GetColIndexByRGB(nearlyBlue | zyn::kColorByLayer), 256);
  EXPECT_EQ(CKwColIndexMap::GetColIndexByRGB(nearlyBlue | zyn::kColorForeground), 7);
}

}  // namespace
