/*
 * Checks the geometry of jogged radii, half dimensions and rays by the lines they draw and the
 * places where their text lands. Each test builds a dimension from points with round numbers,
 * changes it through its setters and looks at the outcome again. A layer's id stands in wherever a
 * dimension is to have no valid style. Expected positions build on the new drawing's text height
 * and arrows of 3.5 and its gap of 1.
 */
#include <cmath>
#include <numbers>

#include <zyndb/distance_dimensions.h>

#include "tests/dimensions/dimension_test.h"

namespace {

using std::numbers::pi;
using DistanceTest = DimensionTest;
using Jogged = ZynDbRadialDimensionLarge;

TEST_F(DistanceTest, AJogRunsThroughItsPointToTheParallelThroughTheOverrideCenter) {
  // The jog passes through (70, 5) at 45 degrees, so it leaves the radius line y = 0 at (65, 0)
  // and meets the parallel y = 10 at (75, 10).
  Jogged jogged({}, at(100, 0), at(40, 10), at(70, 5), pi / 4);
  EXPECT_TRUE(drawsLine(jogged, at(100, 0), at(65, 0)));
  EXPECT_TRUE(drawsLine(jogged, at(65, 0), at(75, 10)));
  EXPECT_TRUE(drawsLine(jogged, at(75, 10), at(40, 10)));
  EXPECT_TRUE(drawsLine(Jogged({}, at(100, 0), at(40, -10), at(70, -5), 3 * pi / 4), at(65, 0), at(75, -10)));
  EXPECT_TRUE(isNear(Jogged({}, at(100, 0), at(40, 10), at(70, 0), 1).jogPoint(), at(70, 0)));

  jogged.setOverrideCenter(at(40, -8));
  jogged.setJogPoint(at(75, 0));
  EXPECT_NEAR(jogged.jogAngle(), pi / 2, 1e-9);
  EXPECT_EQ(jogged.setJogAngle(pi / 4), kOk);
  // The override center now lies below the radius line, so the jog runs downwards and the same
  // slope reads as half a turn more.
  EXPECT_NEAR(jogged.jogAngle(), 5 * pi / 4, 1e-9);
  jogged.setCenter(at(-20, 0));
  EXPECT_EQ(takeArray(jogged.dimensionText()), L"R120");
  EXPECT_EQ(takeArray(Jogged({}, at(9, 0), {}, {}, 1, L"SR9").dimensionPrefix()), L"");
}

TEST_F(DistanceTest, AJogNeedsAnOverrideCenterAndAnAngleOffTheLine) {
  Jogged jogged({}, at(100, 0), at(40, 10), at(70, 5), pi / 4);
  for (const double angle : {0.0, pi, std::nan("")}) {
    EXPECT_EQ(jogged.setJogAngle(angle), Plenk::kInvalidInput);
    // With an angle along the radius line, or none at all, the constructor leaves the points
    // unset.
    EXPECT_EQ(Jogged({}, at(100, 0), at(40, 10), at(70, 5), angle).jogPoint(), at(0, 0));
  }
  EXPECT_NEAR(jogged.jogAngle(), pi / 4, 1e-9);

  Jogged styleless({}, at(100, 0), at(40, 10), at(70, 5), pi / 4, nullptr, addLayer(L"No style"));
  EXPECT_TRUE(isNear(styleless.jogPoint(), at(65, 0)));
  EXPECT_EQ(styleless.setJogAngle(1), Plenk::kNotAvailable);

  const Jogged atChord({}, at(100, 0), at(40, 10), at(100, 0), pi / 4);
  EXPECT_TRUE(drawsLine(atChord, at(100, 0), at(40, 10))) << "a jog that finds no parallel has no length";
}

TEST_F(DistanceTest, AHalfDimensionRunsPastItsAxisAndNeedsNoStyle) {
  ZynDbDimHalf half({}, at(10, 0), at(3, 8), nullptr, addLayer(L"No style"));
  EXPECT_TRUE(half.dimensionStyle().isNull());
  half.setRightPoint(at(30, 0));
  EXPECT_EQ(measurementOf(half), 30);
  EXPECT_TRUE(drawsLine(half, at(-7, 8), at(30, 8)));
  half.setExtLenght(2);
  half.transformBy(scalingBy(2, 2));
  // The extension of 2 grows with the dimension: it ends 4 beyond the axis at x = 0.
  EXPECT_TRUE(drawsLine(half, at(-4, 16), at(60, 16)));
  EXPECT_EQ(piecesOf<ZynDbLine>(half).size(), 2U);
}

TEST_F(DistanceTest, ARaysTextStartsMidwayAndFollowsItsLocationWhenDragged) {
  EXPECT_EQ(ZynDbDimRay({0, 0, 5}, {30, 40, 9}).locPoint(), ZynGePoint3d(15, 20, 5));
  ZynDbDimRay ray({}, at(10, 0));
  ray.setXLine1End(at(60, 0));
  ray.setLocPoint(at(45, 8));
  // Halfway along the 60, and above the line by the gap of 1 and half the text height: 8 + 1 +
  // 1.75.
  EXPECT_TRUE(isNear(ray.textPosition(), at(30, 10.75)));
  ray.setDragTxtLoc(1);
  EXPECT_TRUE(isNear(ray.textPosition(), at(45, 10.75)));
}

}  // namespace
