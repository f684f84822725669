/*
 * Checks the spline entity through its fit points, tangents, control points, weights and knots.
 * Each test starts from a fresh spline through three fit points at height 4. FitData gathers what
 * getFitData reports, so a test can compare it in one go. Parameters run from 0 at the first fit
 * point to 1 at the last.
 */
#include "tests/entities/curve_samples.h"

namespace {

using namespace curve_samples;

struct FitData {
  // Points given as held are in the array before the call, which shows whether getFitData appends
  // or replaces.
  explicit FitData(const ZynDbSpline& spline, Points held = {}) : points(std::move(held)) {
    EXPECT_EQ(spline.getFitData(points, degree, tolerance, tangentsExist, startTangent, endTangent), kOk);
  }

  Points points;
  int degree = 0;
  double tolerance = 0;
  int tangentsExist = 0;
  ZynGeVector3d startTangent;
  ZynGeVector3d endTangent;
};

class SplineEntityTest : public DrawingTest {
 protected:
  const Points fitPoints{{0, 0, 4}, {1, 0, 4}, {2, 2, 4}};
  ZynDbSpline spline{fitPoints};
  ZynGePoint3d point;
};

TEST_F(SplineEntityTest, AppendsItsFitPointsAndReportsItsEndChords) {
  const FitData data(spline, {{9, 9, 9}});
  // One held point plus three fit points make four, so the last fit point is at index 3.
  ASSERT_EQ(data.points.length(), 4);
  EXPECT_EQ(data.points[3], fitPoints[2]);
  // Tangents are reported as existing although none were given. They are the unit chords at the
  // ends: from (1, 0) to (2, 2) is (1, 2) over its length, the root of 5.
  EXPECT_EQ(std::tuple(data.degree, data.tolerance, data.tangentsExist), std::tuple(3, 0.1, 1));
  EXPECT_TRUE(data.startTangent.isEqualTo({1, 0, 0}));
  EXPECT_TRUE(data.endTangent.isEqualTo(ZynGeVector3d(1, 2, 0) / std::sqrt(5)));
  EXPECT_EQ(FitData(ZynDbSpline()).startTangent, ZynGeVector3d());
}

TEST_F(SplineEntityTest, PassesItsFitPointsAndLeavesAlongItsTangents) {
  ASSERT_EQ(spline.setFitData(fitPoints, 5, 9, {0, 3, 0}, {-1, 0, 0}), kOk);
  // Both ways of giving tangents must agree. The degree of 5 and tolerance of 9 passed to
  // setFitData must not pull the curve off its middle fit point.
  for (const ZynDbSpline& each : {spline, ZynDbSpline(fitPoints, {0, 3, 0}, {-1, 0, 0})}) {
    ZynGeVector3d derivative;
    EXPECT_EQ(each.getFirstDeriv(fitPoints[1], derivative), kOk);
    each.getFirstDeriv(0, derivative);
    // Just the direction is compared, so the length 3 of the tangent given above has no say.
    EXPECT_TRUE(derivative.normal().isEqualTo({0, 1, 0}));
    each.getFirstDeriv(1, derivative);
    EXPECT_TRUE(derivative.normal().isEqualTo({-1, 0, 0}));
  }
}

TEST_F(SplineEntityTest, KnotsAndReversalKeepTheShape) {
  const ZynGePoint3d before = pointAt(spline, 0.25);
  const int count = spline.numControlPoints();
  EXPECT_EQ(spline.insertKnot(0.6), kOk);
  EXPECT_EQ(spline.reverseCurve(), kOk);
  // A new knot brings one more control point. Reversal maps t to 1 - t, so what lay at 0.25 is now
  // at 0.75.
  EXPECT_EQ(spline.numControlPoints(), count + 1);
  EXPECT_TRUE(isNear(pointAt(spline, 0.75), before));
}

TEST_F(SplineEntityTest, ChangingACloneLeavesTheOriginalAlone) {
  // The clone belongs to the caller, and the pointer frees it.
  const std::unique_ptr<ZynDbSpline> copy(ZynDbSpline::cast(spline.clone()));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->reverseCurve(), kOk);
  EXPECT_EQ(copy->setControlPointAt(1, {5, 6, 4}), kOk);
  EXPECT_TRUE(isNear(pointAt(spline, 0), fitPoints[0]));
  EXPECT_TRUE(isNear(pointAt(*copy, 0), fitPoints[2]));
  EXPECT_EQ(FitData(spline).points.length(), 3);
  EXPECT_EQ(spline.getControlPointAt(1, point), kOk);
  EXPECT_NE(point, ZynGePoint3d(5, 6, 4));
}

// Point and weight are set in turn, each after the other, because storing them multiplied together
// would let one setter disturb the other.
TEST_F(SplineEntityTest, AControlPointAndItsWeightAreSetApart) {
  EXPECT_EQ(spline.setWeightAt(1, 3), kOk);
  EXPECT_EQ(spline.setControlPointAt(1, {5, 6, 4}), kOk);
  EXPECT_EQ(spline.weightAt(1), 3);
  EXPECT_EQ(spline.setWeightAt(1, 2), kOk);
  EXPECT_EQ(spline.getControlPointAt(1, point), kOk);
  EXPECT_EQ(point, ZynGePoint3d(5, 6, 4));
}

TEST_F(SplineEntityTest, RefusesWhatMakesNoSplineAndStaysAsItWas) {
  for (const int index : {-1, spline.numControlPoints()}) {
    EXPECT_EQ(spline.getControlPointAt(index, point), Plenk::kIndexOutOfRange);
    EXPECT_EQ(spline.setControlPointAt(index, point), Plenk::kIndexOutOfRange);
    EXPECT_EQ(spline.setWeightAt(index, 2), Plenk::kIndexOutOfRange);
    // weightAt has no status to return, so an index out of range gives the neutral weight 1.
    EXPECT_EQ(spline.weightAt(index), 1);
  }
  EXPECT_EQ(spline.setWeightAt(1, 0), Plenk::kInvalidInput);
  EXPECT_EQ(spline.insertKnot(1.5), Plenk::kInvalidInput);
  EXPECT_EQ(spline.setFitData({}, 3, 0, {}, {}), Plenk::kInvalidInput);
  // The refused setFitData must not have emptied the fit points first.
  EXPECT_EQ(FitData(spline).points.length(), 3);
}

}  // namespace
