/*
 * Checks the queries and edits of a line against lengths worked out by hand. The parameter runs
 * from 0 at the start to 1 at the end, whatever the length, while distances are true lengths. The
 * fixture's line and its output variables start afresh in each test.
 */
#include <zyndb/line.h>

#include "tests/support/drawing_test.h"

namespace {

class LineTest : public DrawingTest {
 protected:
  ZynDbLine line{{1, 1, 0}, {4, 5, 12}};  // 13 long
  ZynGePoint3d point;
  ZynGeVector3d vector;
  // Not a value that a query would give, so a result of 0 shows that it was written.
  double number = -1;
};

TEST_F(LineTest, ConvertsBetweenParametersDistancesAndPoints) {
  const ZynGePoint3d middle(2.5, 3, 6);
  EXPECT_EQ(line.getPointAtDist(6.5, point), kOk);
  EXPECT_TRUE(isNear(point, middle));
  EXPECT_EQ(line.getDistAtPoint(middle, number), kOk);
  EXPECT_DOUBLE_EQ(number, 6.5);
  EXPECT_EQ(line.getFirstDeriv(middle, vector), kOk);
  // The derivative is the whole vector from start to end, not a unit vector, because the parameter
  // covers the line in one unit.
  EXPECT_EQ(vector, ZynGeVector3d(3, 4, 12));
  // Half a millionth past the end still counts as the end; two millionths, in the next test, do
  // not.
  EXPECT_EQ(line.getDistAtParam(1 + 5e-7, number), kOk);
}

TEST_F(LineTest, RefusesWhatLiesOffIt) {
  const ZynGePoint3d beside(2.5, 3, 0);
  EXPECT_EQ(line.getPointAtParam(1 + 2e-6, point), Plenk::kInvalidInput);
  EXPECT_EQ(line.getPointAtDist(13.1, point), Plenk::kInvalidInput);
  EXPECT_EQ(line.getPointAtDist(-1, point), Plenk::kInvalidInput);
  EXPECT_EQ(line.getFirstDeriv(beside, vector), Plenk::kInvalidInput);
  EXPECT_EQ(line.getSecondDeriv(beside, vector), Plenk::kInvalidInput);
  EXPECT_EQ(line.getDistAtPoint(beside, number), Plenk::kInvalidInput);
  // A refused query sets its output to zero and does not leave the old value there.
  EXPECT_EQ(number, 0);
  EXPECT_EQ(point, ZynGePoint3d());
}

TEST_F(LineTest, ClosestPointLooksBeyondTheEndsOnlyForExactlyOne) {
  const ZynDbLine level({0, 0, 0}, {10, 0, 0});
  // The flag is compared with 1, so 2 means no extension, though it would pass as true.
  for (const auto& [extend, x] : {std::pair(0, 10.0), {1, 15.0}, {2, 10.0}}) {
    level.getClosestPointTo({15, 3, 0}, point, extend);
    EXPECT_TRUE(isNear(point, {x, 0, 0})) << extend;
  }
}

TEST_F(LineTest, ExtendsOnlyAlongItself) {
  ZynDbLine level({0, 0, 0}, {10, 0, 0});
  // With 1 the start is moved, with 0 the end. The start can't go past the end or onto it, and the
  // third point lies beside the line.
  EXPECT_EQ(level.extend(1, {15, 0, 0}), Plenk::kInvalidInput);
  EXPECT_EQ(level.extend(1, {10, 0, 0}), Plenk::kInvalidInput);
  EXPECT_EQ(level.extend(0, {5, 1, 0}), Plenk::kInvalidInput);
  // Moving an end inwards is allowed too.
  EXPECT_EQ(level.extend(1, {5, 0, 0}), kOk);
  EXPECT_EQ(level.extend(0, {15, 0, 0}), kOk);
  EXPECT_TRUE(hasExtents(level, {5, 0, 0}, {15, 0, 0}));
}

TEST_F(LineTest, OffsetsToItsLeft) {
  ZynArray<void*> curves;
  EXPECT_EQ(line.getOffsetCurves(5, curves), kOk);
  // A line without length has no left side. It fails and adds nothing to the array, which still
  // holds one curve.
  EXPECT_EQ(ZynDbLine().getOffsetCurves(5, curves), Plenk::kNotAvailable);
  const auto offsets = own<ZynDbLine>(curves);
  ASSERT_EQ(offsets.size(), 1U);
  // Seen from above the line runs along (3, 4), so its left is (-4, 3) / 5. Five units that way
  // take (4, 5) to (0, 8), and z stays 12.
  EXPECT_TRUE(isNear(offsets[0]->endPoint(), {0, 8, 12}));
}

}  // namespace
