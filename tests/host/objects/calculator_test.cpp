/*
 * Calls the geometry calculator and the curve intersector through their interfaces. Objects come
 * from the component factory by index, points go in through at, and results come back in out
 * parameters that isAt compares with z = 0.
 */
#include <numbers>

#include <platform/interfaces/calculator.h>
#include <platform/interfaces/locator.h>
#include <platform/runtime/host_context.h>

#include "tests/support/drawing_test.h"

namespace {

using std::numbers::pi;

// Asks the global locator for the factory, has it make the object as a plain IUnknown, and then
// queries that for I.
template <class I>
Ref<I> create(GeometryIndex index) {
  Ref<IUnknown> locator;
  CKwGlobalData::GetQFAB(locator.put());
  Ref<IUnknown> made;
  query<IKwComponentFactoryLocator>(locator)->CreateGeometryByIndex(static_cast<int>(index), 0, made.put());
  return query<I>(made);
}

Ref<IKwGePoint3d> at(double x, double y) {
  auto point = create<IKwGePoint3d>(GeometryIndex::kPoint);
  point->set(x, y, 0);
  return point;
}

::testing::AssertionResult isAt(const Ref<IKwGePoint3d>& object, double x, double y) {
  ZynGePoint3d point;
  object->get(&point.x, &point.y, &point.z);
  return isNear(point, {x, y, 0});
}

class CalculatorTest : public DrawingTest {
 protected:
  Ref<IKwGeCalculator> calculator = create<IKwGeCalculator>(GeometryIndex::kCalculator);
  Ref<IKwGePoint3d> point;
};

TEST_F(CalculatorTest, MeasuresAndMovesAlongTheLineThroughTwoPoints) {
  double angle = 0;
  calculator->lineAngle(at(1, 1).get(), at(2, 0).get(), &angle);
  // The direction (1, -1) is given as 315 degrees, not as -45.
  EXPECT_DOUBLE_EQ(angle, 1.75 * pi);

  // The first two points give only the direction, (3, 4) / 5; ten units along it from (10, 20) end
  // at (16, 28).
  calculator->pointAtLength(at(1, 1).get(), at(4, 5).get(), at(10, 20).get(), 10, point.put());
  EXPECT_TRUE(isAt(point, 16, 28));

  int side = 0;
  calculator->offsetPoint(at(1, 1).get(), at(9, -9).get(), 2, 1, point.put(), &side);
  EXPECT_TRUE(isAt(point, 1, -1));

  Ref<IKwGeMatrix3d> frame;
  calculator->lineFrame(at(1, 1).get(), at(1, 9).get(), frame.put());
  // The frame maps into the line's own axes: from (1, 1) the point lies 4 along the upward line
  // and 3 to its left.
  point = at(-2, 5);
  point->transformBy(frame.get());
  EXPECT_TRUE(isAt(point, 4, 3));
}

TEST_F(CalculatorTest, TurnsFromALineAndMeetsItsParallel) {
  const auto line = create<IKwDbLine>(GeometryIndex::kLineSegment);
  line->setPoints(at(0, 0).get(), at(0, 1).get());
  Ref<IKwDbCurve> parallel;
  // Taken before the line is moved below, as the parallel must follow the upright direction, here
  // x = -7.
  line->curveThrough(at(-7, 20).get(), parallel.put());
  calculator->pointAtAngleToLine(at(0, 1).get(), line.get(), pi / 4, 1, point.put());
  line->setPoints(at(0, 1).get(), point.get());

  const auto intersector = create<IKwCurveIntersector>(GeometryIndex::kCurveIntersector);
  intersector->setFirstOperand(line.get());
  intersector->setSecondOperand(parallel.get());
  // The turned line is only 1 long and heads up to the left at 135 degrees, so it reaches x = -7
  // only when extended: 7 across, 7 up, at y = 8.
  intersector->computeExtended();
  Ref<IKwIntersection> result;
  ASSERT_EQ(intersector->getResultItem(0, result.put()), S_OK);
  EXPECT_TRUE(isAt(fetch(result, &IKwIntersection::getPoint), -7, 8));
}

}  // namespace
