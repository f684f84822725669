/*
 * Checks the polyline as a list of vertices and as a curve. Each vertex carries a point, a bulge
 * and two widths, where the bulge and widths belong to the segment that starts there. The editing
 * tests derive all these values from x, so data that parted from its vertex is noticed. The curve
 * tests mostly use one hook-shaped polyline, a straight segment followed by a half circle, whose
 * lengths can be worked out by hand.
 */
#include <gmock/gmock.h>

#include <zyndb/transactions.h>

#include "tests/entities/curve_samples.h"
#include "tests/support/heap_use.h"

namespace {

using namespace curve_samples;
using ::testing::ElementsAre;

/// The x of each vertex, which the tests make its bulge and widths follow.
std::vector<double> labelsOf(const ZynDbPolyline& polyline) {
  // Fails if a vertex has the bulge or widths of another. A vertex at x = 2 must have bulge 4 and
  // widths 6 and 8, and one of zeros fits as well.
  std::vector<double> labels;
  for (unsigned i = 0; i < polyline.numVerts(); ++i) {
    ZynGePoint2d point;
    double bulge = 0;
    double start = 0;
    double end = 0;
    polyline.getPointAt(i, point);
    polyline.getBulgeAt(i, bulge);
    polyline.getWidthsAt(i, start, end);
    EXPECT_EQ(std::tuple(bulge, start, end), std::tuple(point.x * 2, point.x * 3, point.x * 4)) << i;
    labels.push_back(point.x);
  }
  return labels;
}

// Adds a vertex that satisfies labelsOf().
Plenk::ErrorStatus addLabelled(ZynDbPolyline& polyline, unsigned index, double x) {
  return polyline.addVertexAt(index, {x, 0}, x * 2, x * 3, x * 4);
}

class PolylineEntityTest : public DrawingTest {
 protected:
  // Ten to the right, then clockwise round the left half of the circle about (10, 5).
  ZynDbPolyline hook = polylineThrough({{0, 0}, {10, 0, -1}, {10, 10}});
  ZynGePoint3d point;
  // A mark that shows whether a failed call wrote to it.
  double number = -1;
};

TEST_F(PolylineEntityTest, VerticesKeepTheirDataThroughInsertionAndRemoval) {
  ZynDbPolyline polyline;
  // The list grows from 2 to 2 4, then 1 2 4, then 1 2 3 4. The empty polyline accepts index 5,
  // which is refused once there are four vertices.
  for (const auto& [index, x] : {std::pair(5U, 2.0), {1, 4}, {0, 1}, {2, 3}}) {
    EXPECT_EQ(addLabelled(polyline, index, x), kOk);
  }
  EXPECT_EQ(addLabelled(polyline, 5, 9), Plenk::kIndexOutOfRange);
  EXPECT_THAT(labelsOf(polyline), ElementsAre(1, 2, 3, 4));

  // Leaves 1 3 4. The next three calls turn the 3 into a 7 with all its data.
  EXPECT_EQ(polyline.removeVertexAt(1), kOk);
  polyline.setBulgeAt(1, 14);
  polyline.setWidthsAt(1, 21, 28);
  polyline.setPointAt(1, {7, 0});
  // The number is the new total, so one vertex of zeros is added behind the three.
  polyline.newVertexs(4);
  EXPECT_THAT(labelsOf(polyline), ElementsAre(1, 7, 4, 0));
  // A first argument other than zero keeps the vertices up to the given count; zero, further down,
  // starts over with blank ones.
  polyline.reset(2, 1);
  // The last vertex can't be removed.
  EXPECT_EQ(polyline.removeVertexAt(0), Plenk::kOnlyVertex);
  EXPECT_THAT(labelsOf(polyline), ElementsAre(1));
  polyline.reset(0, 2);
  EXPECT_THAT(labelsOf(polyline), ElementsAre(0, 0));
}

TEST_F(PolylineEntityTest, RefusesAVertexThatIsNotThere) {
  for (const Plenk::ErrorStatus status :
       {hook.getPointAt(3, point), hook.setPointAt(3, {}), hook.getBulgeAt(3, number), hook.setBulgeAt(3, 1),
        hook.getWidthsAt(3, number, number), hook.setWidthsAt(3, 1, 1), hook.removeVertexAt(3)}) {
    EXPECT_EQ(status, Plenk::kIndexOutOfRange);
  }
  // A refused index leaves the output untouched.
  EXPECT_EQ(number, -1);
}

TEST_F(PolylineEntityTest, HandsOutItsSegmentsInTheirOwnDirection) {
  ZynGeLineSeg2d line;
  ZynGeCircArc2d arc;
  EXPECT_EQ(hook.getArcSegAt(1, arc), kOk);
  // The bulge of -1 makes a clockwise half circle, so the sweep is negative.
  EXPECT_NEAR(arc.sweep(), -pi, 1e-9);
  // The point lies 45 degrees along the 180 of the arc, hence 0.25. The failed call that follows
  // does not overwrite this.
  EXPECT_TRUE(hook.onSegAt(1, {10 - 5 * std::sqrt(0.5), 5 - 5 * std::sqrt(0.5)}, number));
  EXPECT_FALSE(hook.onSegAt(1, {15, 5}, number));
  EXPECT_NEAR(number, 0.25, 1e-9);
  EXPECT_EQ(hook.getArcSegAt(0, arc), Plenk::kNotApplicable);

  // Only 1 closes the polyline. With 2 it stays open, and there is no third segment to hand out.
  hook.setClosed(2);
  EXPECT_EQ(hook.getLineSegAt(2, line), Plenk::kNotApplicable);
  hook.setClosed(1);
  EXPECT_EQ(hook.getLineSegAt(2, line), kOk);
  EXPECT_EQ(line.startPoint(), ZynGePoint2d(10, 10));
}

TEST_F(PolylineEntityTest, ExtendsAlongItsEndSegments) {
  // One point beside the first segment, and one on its line but beyond its other end. The arc is
  // likewise refused a point off its circle and its own starting point.
  for (const ZynGePoint3d off : {ZynGePoint3d(-5, 1, 0), {15, 0, 0}})
    EXPECT_EQ(hook.extend(1, off), Plenk::kInvalidInput);
  for (const ZynGePoint3d off : {ZynGePoint3d(16, 5, 0), {10, 0, 0}})
    EXPECT_EQ(hook.extend(0, off), Plenk::kInvalidInput);
  EXPECT_EQ(hook.extend(1, {-5, 0, 0}), kOk);
  EXPECT_EQ(hook.extend(0, {15, 5, 0}), kOk);
  // The straight part is now 15 long. The arc runs on from (10, 10) to (15, 5), three quarters of
  // a circle of radius 5: 7.5 pi.
  EXPECT_NEAR(lengthOf(hook), 15 + 7.5 * pi, 1e-9);

  // The upper half of the unit circle, from right to left. Moving its start to the top leaves the
  // left quarter, whose middle lies at 135 degrees.
  ZynDbPolyline bow = polylineThrough({{1, 0, 1}, {-1, 0}});
  EXPECT_EQ(bow.extend(1, {0, 1, 0}), kOk);
  EXPECT_TRUE(isNear(pointAt(bow, 0.5), {-std::sqrt(0.5), std::sqrt(0.5), 0}));

  // A closed polyline has no end to move, and a single vertex, below, has no segment to follow.
  hook.setClosed(1);
  EXPECT_EQ(hook.extend(1, {-9, 0, 0}), Plenk::kNotApplicable);
  EXPECT_EQ(ZynDbPolyline(1U).extend(0, point), Plenk::kInvalidInput);
}

TEST_F(PolylineEntityTest, HasNoOffsetWhereAllItsVerticesCoincide) {
  // Comparing each segment with each would take many minutes.
  EXPECT_FALSE(offset(ZynDbPolyline(100'000), 1));
}

TEST_F(PolylineEntityTest, PassesOnWhatItsQueriesAnswer) {
  // Past the straight 10, a quarter of a circle of radius 5 leads to its leftmost point.
  EXPECT_EQ(hook.getPointAtDist(10 + 2.5 * pi, point), kOk);
  EXPECT_TRUE(isNear(point, {5, 5, 0}));
  EXPECT_EQ(hook.getPointAtDist(-1, point), Plenk::kInvalidInput);
  EXPECT_EQ(hook.getClosestPointTo({}, kUp, point), Plenk::kNotImplemented);
}

TEST_F(PolylineEntityTest, WidthsCountInTheExtentsAndScaleWithIt) {
  ZynDbPolyline bar = polylineThrough({{0, 0}, {10, 0}});
  EXPECT_EQ(std::tuple(bar.hasWidth(), bar.isOnlyLines(), hook.hasBulges()), std::tuple(0, 1, 1));
  // The width grows from 0 to 2, half of it on either side, so the far end reaches from -1 to 1.
  bar.setWidthsAt(0, 0, 2);
  EXPECT_TRUE(hasExtents(bar, {0, -1, 0}, {10, 1, 0}));
  // Overrides the widths of the vertex. Half of 4 is 2, and scaling doubles that to 4 along with
  // the length.
  bar.setConstantWidth(4);
  bar.transformBy(ZynGeMatrix3d::scaling(2));
  EXPECT_TRUE(hasExtents(bar, {0, -4, 0}, {20, 4, 0}));
}

TEST_F(PolylineEntityTest, ExplodesIntoLinesAndArcsOfItsColour) {
  hook.setColorIndex(3);
  ZynArray<void*> made;
  // The pieces are new curves that the caller must free, which own() sees to.
  hook.explode(made);
  const auto pieces = own<ZynDbCurve>(made);
  ASSERT_EQ(pieces.size(), 2U);
  EXPECT_TRUE(pieces[0]->isKindOf(ZynDbLine::desc()));
  EXPECT_TRUE(pieces[1]->isKindOf(ZynDbArc::desc()));
  EXPECT_TRUE(hasExtents(*pieces[1], {5, 0, 0}, {10, 10, 0}));
  EXPECT_EQ(pieces[1]->colorIndex(), 3);
}

TEST_F(PolylineEntityTest, ARollbackBringsBackItsShape) {
  const ZynDbObjectId id = append(new ZynDbPolyline(polylineThrough({{0, 0}, {3, 0}})));
  // Has to come before the change, so that the transaction knows the shape to return to.
  zynTransactionManagerPtr()->startTransaction();
  auto& polyline = open<ZynDbPolyline>(id, kOpenForWrite);
  polyline.addVertexAt(2, {3, 4});
  EXPECT_EQ(lengthOf(polyline), 7);
  // Closed before the rollback, and then opened again by id so that the restored state is read.
  polyline.close();
  zynTransactionManagerPtr()->abortTransaction();
  EXPECT_EQ(lengthOf(open<ZynDbPolyline>(id)), 3);
}

TEST_F(PolylineEntityTest, ACopyOfALongOneLeavesTheThreadLittleOfTheRoomThatItTook) {
  // Measured before and after the inner block, so the original, the clone and the copy are all
  // gone by the second reading.
  const std::ptrdiff_t before = heapInUse();
  {
    const ZynDbPolyline longOne(100'000);
    const std::unique_ptr<ZynObject> clone(longOne.clone());
    ZynDbPolyline copy;
    ASSERT_EQ(copy.copyFrom(&longOne), kOk);
  }
  // At two doubles a vertex the points alone take 1.6 million bytes, so a single list left behind
  // would go well over this limit.
  EXPECT_LT(heapInUse() - before, 256 * 1024);
}

}  // namespace
