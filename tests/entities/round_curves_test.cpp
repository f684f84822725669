/*
 * Checks arcs, circles and ellipses on conversions between parameter, distance and point, and on
 * editing, extending, mirroring and offsetting. The fixture's three curves are built afresh for
 * each test, so a test may change them freely. Getters return a status and write their answer into
 * the fixture's point, vector or number, so the status is checked before the value. Expected
 * results are worked out by hand from centre, radius and angles.
 */
#include <zyndb/transactions.h>

#include "tests/entities/curve_samples.h"

namespace {

using namespace curve_samples;

class RoundCurveTest : public DrawingTest {
 protected:
  ZynDbArc arc{{1, 2, 3}, 2, -pi / 2, pi / 2};  // across angle 0
  ZynDbCircle circle{{1, 2, 3}, kUp, 2};
  ZynDbEllipse ellipse{{1, 2, 3}, kUp, {3, 4, 0}, 0.5};
  ZynGePoint3d point;
  ZynGeVector3d vector;
  // Starts at -1, which no distance or parameter here equals, so a refused call shows whether it
  // wrote to its output.
  double number = -1;
};

TEST_F(RoundCurveTest, ArcConvertsBetweenParametersDistancesAndPoints) {
  // The arc spans pi at radius 2, so it is 2 * pi long and distance pi lies at angle 0.
  // Derivatives are taken over a parameter from 0 to 1: speed is radius times sweep, 2 * pi, and
  // the second derivative is radius times sweep squared, pointing at the centre.
  const ZynGePoint3d middle(3, 2, 3);
  EXPECT_EQ(arc.getPointAtDist(pi, point), kOk);
  EXPECT_TRUE(isNear(point, middle));
  EXPECT_EQ(arc.getDistAtPoint(middle, number), kOk);
  EXPECT_NEAR(number, pi, 1e-9);
  EXPECT_EQ(arc.getFirstDeriv(middle, vector), kOk);
  EXPECT_TRUE(vector.isEqualTo({0, 2 * pi, 0}));
  EXPECT_EQ(arc.getSecondDeriv(middle, vector), kOk);
  EXPECT_TRUE(vector.isEqualTo({-2 * pi * pi, 0, 0}));
  EXPECT_TRUE(hasExtents(arc, {1, 0, 0}, {3, 4, 0}));
}

TEST_F(RoundCurveTest, ArcRefusesWhatLiesOffIt) {
  const ZynGePoint3d opposite(-1, 2, 3);
  EXPECT_EQ(arc.getPointAtParam(1 + 2e-6, point), Plenk::kInvalidInput);
  EXPECT_EQ(arc.getPointAtDist(2 * pi + 1e-3, point), Plenk::kInvalidInput);
  EXPECT_EQ(arc.getFirstDeriv(opposite, vector), Plenk::kInvalidInput);
  EXPECT_EQ(arc.getSecondDeriv(opposite, vector), Plenk::kInvalidInput);
  EXPECT_EQ(arc.getDistAtPoint(opposite, number), Plenk::kInvalidInput);
  // A refused distance leaves the output alone, while a refused parameter sets it to 0. Callers
  // may rely on either.
  EXPECT_EQ(number, -1);
  EXPECT_EQ(arc.getParamAtPoint(opposite, number), Plenk::kInvalidInput);
  EXPECT_EQ(number, 0);
}

TEST_F(RoundCurveTest, SettingAnAngleKeepsTheArcsOtherEnd) {
  // Angles read back within one turn: -pi / 2 comes out as 1.5 * pi, and 2 * pi below as 0.
  EXPECT_NEAR(arc.startAngle(), 1.5 * pi, 1e-9);
  EXPECT_EQ(arc.setEndAngle(pi), kOk);
  EXPECT_TRUE(runs(arc, {1, 0, 3}, {-1, 2, 3}));
  EXPECT_EQ(arc.setStartAngle(2 * pi), kOk);
  EXPECT_NEAR(arc.startAngle(), 0, 1e-9);
  EXPECT_NEAR(lengthOf(arc), 2 * pi, 1e-9);
}

// A round curve keeps its shape between questions, and must let it go however its fields change.
TEST_F(RoundCurveTest, AnArcsShapeFollowsItsFieldsBackThroughAnAbortAndAcrossACopy) {
  const ZynDbObjectId id = append(new ZynDbArc({0, 0, 0}, 1, 0, pi));
  // Asking for the length first makes the arc work out its shape, so the later checks would catch
  // one kept too long.
  EXPECT_NEAR(lengthOf(open<ZynDbArc>(id, kOpenForRead)), pi, 1e-9);
  open<ZynDbArc>(id, kOpenForRead).close();

  zynTransactionManagerPtr()->startTransaction();
  auto& inTransaction = open<ZynDbArc>(id, kOpenForWrite);
  ASSERT_EQ(inTransaction.setRadius(2), kOk);
  EXPECT_NEAR(lengthOf(inTransaction), 2 * pi, 1e-9);
  inTransaction.close();
  zynTransactionManagerPtr()->abortTransaction();

  auto& arcAgain = open<ZynDbArc>(id, kOpenForWrite);
  EXPECT_NEAR(lengthOf(arcAgain), pi, 1e-9);
  ASSERT_EQ(arcAgain.copyFrom(&arc), kOk);
  EXPECT_NEAR(lengthOf(arcAgain), 2 * pi, 1e-9);
  arcAgain.close();

  EXPECT_NEAR(lengthOf(circle), 4 * pi, 1e-9);
  ASSERT_EQ(circle.setRadius(1), kOk);
  EXPECT_NEAR(lengthOf(circle), 2 * pi, 1e-9);
}

TEST_F(RoundCurveTest, ArcExtendsThroughBothOfItsEnds) {
  EXPECT_EQ(arc.extend(0, {1, 9, 3}), Plenk::kInvalidInput);
  EXPECT_EQ(arc.extend(1, {-1, 2, 3}), kOk);
  // With 1 the start moves, clockwise from -pi / 2 to the angle pi, while the end stays at pi / 2.
  // The sweep grows to 1.5 * pi, so the length is 3 * pi. With 2, below, the end moves instead.
  EXPECT_TRUE(runs(arc, {-1, 2, 3}, {1, 4, 3}));
  EXPECT_NEAR(lengthOf(arc), 3 * pi, 1e-9);

  ZynDbArc quarter({0, 0, 0}, 1, 0, pi / 2);
  EXPECT_EQ(quarter.extend(2, {-1, 0, 0}), kOk);
  EXPECT_TRUE(runs(quarter, {1, 0, 0}, {-1, 0, 0}));
  EXPECT_EQ(circle.extend(1, {0, 0, 0}), Plenk::kNotApplicable);
}

TEST_F(RoundCurveTest, MirroredArcsStillRunCounterClockwise) {
  ZynDbArc round({1, 0, 0}, 2, 0, pi / 3);
  ZynDbEllipse flat({1, 0, 0}, kUp, {2, 0, 0}, 0.5, 0, pi / 2);
  ASSERT_EQ(round.transformBy(scalingBy(-1, 1)), kOk);
  ASSERT_EQ(flat.transformBy(scalingBy(-1, 1)), kOk);
  // Mirroring in x turns an angle a into pi - a, which reverses the direction. Start and end
  // therefore swap: 0 to pi / 3 becomes 2 * pi / 3 to pi.
  EXPECT_NEAR(round.startAngle(), 2 * pi / 3, 1e-9);
  EXPECT_NEAR(round.endAngle(), pi, 1e-9);
  EXPECT_TRUE(runs(flat, {-1, 1, 0}, {-3, 0, 0}));
  EXPECT_TRUE(hasExtents(flat, {-3, 0, 0}, {-1, 1, 0}));
}

TEST_F(RoundCurveTest, OffsetGrowsThemAndEndsAtTheCentre) {
  EXPECT_TRUE(runs(*offset(arc, 1), {1, -1, 3}, {1, 5, 3}));
  EXPECT_TRUE(hasExtents(*offset(circle, -1), {0, 1, 0}, {2, 3, 0}));
  // Radius 2 less 2 leaves nothing to draw, so there is no result.
  EXPECT_FALSE(offset(circle, -2));
  // A whole turn keeps its seam.
  EXPECT_TRUE(runs(*offset(ZynDbArc({0, 0, 0}, 1, pi, pi), 1), {-2, 0, 0}, {-2, 0, 0}));

  ZynDbEllipse upright({0, 0, 0}, kUp, {4, 0, 0}, 0.5);
  upright.setColorIndex(1);
  const auto parallel = offset(upright, 1);
  // A parallel of an ellipse is not an ellipse in general, so it comes back as a spline. Its
  // colour is not taken over from the source.
  ASSERT_TRUE(ZynDbSpline::cast(parallel.get()));
  EXPECT_TRUE(hasExtents(*parallel, {-5, -3, 0}, {5, 3, 0}));
  EXPECT_NE(parallel->colorIndex(), 1);
}

TEST_F(RoundCurveTest, EllipseConvertsBetweenAxesAndRadii) {
  EXPECT_TRUE(ellipse.majorAxis().isEqualTo({3, 4, 0}));
  EXPECT_TRUE(ellipse.minorAxis().isEqualTo({-2, 1.5, 0}));
  EXPECT_TRUE(ellipse.isClosed());
  // The accepted range is 0.001 to 1, both included. These lie just outside it, and NaN fails too.
  for (const double unfit : {1.0000001, 0.0009, std::nan("")}) {
    EXPECT_EQ(ellipse.setRadiusRatio(unfit), Plenk::kNotAvailable);
  }
  EXPECT_EQ(ellipse.setRadiusRatio(0.001), kOk);
  EXPECT_DOUBLE_EQ(ellipse.radiusRatio(), 0.001);

  // Unlike setRadiusRatio, set takes a ratio above 1. The minor axis is 1.5 times the major one
  // turned left, (-3, 0, 0), so angle pi / 2 lies at (2, 6, 7). The normal passed here is not
  // kept: get returns kUp.
  EXPECT_EQ(ellipse.set({5, 6, 7}, {1, 0, 0}, {0, 2, 0}, 1.5, pi / 2, pi), kOk);
  EXPECT_TRUE(runs(ellipse, {2, 6, 7}, {5, 4, 7}));
  EXPECT_FALSE(ellipse.isClosed());
  ZynGeVector3d normal;
  double start = 0;
  double end = 0;
  EXPECT_EQ(ellipse.get(point, normal, vector, number, start, end), kOk);
  EXPECT_EQ(std::tuple(point, normal, vector, number, start, end),
            std::tuple(ZynGePoint3d(5, 6, 7), kUp, ZynGeVector3d(0, 2, 0), 1.5, pi / 2, pi));
}

}  // namespace
