// The value objects, through the interfaces by which an extension's own classes would use them.

#include <numbers>

#include <platform/interfaces/values.h>

#include "src/core/creation.h"
#include "tests/support/drawing_test.h"

namespace {

using HostValuesTest = DrawingTest;

Ref<IKwGePoint3d> pointAt(double x, double y, double z) {
  const auto point = createPoint3dObject();
  point->set(x, y, z);
  return point;
}

ZynGePoint3d coordinatesOf(const Ref<IKwGePoint3d>& object) {
  ZynGePoint3d point;
  object->get(&point.x, &point.y, &point.z);
  return point;
}

TEST_F(HostValuesTest, APointIsScaledAndMoved) {
  const auto point = pointAt(3, 4, 5);
  // Scaling is about the given centre: 1 + 2 * (3 - 1) = 5.
  point->scaleBy(2, pointAt(1, 1, 1).get());
  EXPECT_EQ(coordinatesOf(point), ZynGePoint3d(5, 7, 9));

  const auto matrix = createMatrixObject();
  matrix->setTranslation(pointAt(-4, -5, -6).get());
  point->transformBy(matrix.get());
  EXPECT_EQ(coordinatesOf(point), ZynGePoint3d(1, 2, 3));
  // Replaces the translation set before. The first argument is the shift and the second the
  // factors, with the scaling done first: 1 * 2 + 10 = 12, 2 * 2 + 20 = 24.
  matrix->setScaling(pointAt(10, 20, 30).get(), pointAt(2, 2, 2).get());
  point->transformBy(matrix.get());
  EXPECT_EQ(coordinatesOf(point), ZynGePoint3d(12, 24, 36));
}

// The vector (0, -3) has an angle of its own of 270 degrees, counted round from the x axis.
// Measured from (2, 0), the same vector is 90 degrees away, whichever side it lies on; neither
// vector has unit length.
TEST_F(HostValuesTest, AVectorsOwnAngleRunsRoundAndThatToAnotherHasNoSign) {
  const auto down = createVector3dObject();
  down->setFromPoints(pointAt(1, 1, 0).get(), pointAt(1, 4, 0).get());
  down->negate();
  EXPECT_DOUBLE_EQ(fetchValue(down, &IKwGeVector3d::angle), 1.5 * std::numbers::pi);

  const auto right = createVector3dObject();
  right->set(2, 0, 0);
  double between = 0;
  right->angleTo(down.get(), &between);
  EXPECT_DOUBLE_EQ(between, 0.5 * std::numbers::pi);
}

}  // namespace
