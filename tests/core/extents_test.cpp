#include <platform/geometry/matrix3d.h>
#include <zyndb/extents.h>
#include <zyndb/line.h>
#include <zyndb/plain_entities.h>

#include "tests/support/drawing_test.h"
#include "tests/support/shapes.h"

namespace {

TEST(Extents, GrowToHoldPointsAndBoxesButNotTheEmptyBox) {
  ZynDbExtents box;
  box.addPoint({1, 2, 3});
  box.addExt(ZynDbExtents({4, 0, 3}, {2, 1, 5}));

  ZynDbExtents empty;
  empty.transformBy(ZynGeMatrix3d::scaling(-1));
  box.addExt(empty);
  EXPECT_EQ(box.minPoint(), ZynGePoint3d(1, 0, 3));
  EXPECT_EQ(box.maxPoint(), ZynGePoint3d(4, 2, 5));
}

using EntityExtents = DrawingTest;

TEST_F(EntityExtents, OfOneWithoutAShapeAddNothingWhereverTheyAreMoved) {
  ZynDbExtents shapeless = extentsOf(ZynDbHelix());
  ASSERT_TRUE(shapeless.isEmpty());
  shapeless.expandBy({1, 2, 0});
  shapeless.transformBy(ZynGeMatrix3d::scaling(-1));

  ZynDbExtents box = extentsOf(ZynDbLine({1, 2, 0}, {3, 4, 0}));
  box.addExt(shapeless);
  EXPECT_EQ(box.minPoint(), ZynGePoint3d(1, 2, 0));
  EXPECT_EQ(box.maxPoint(), ZynGePoint3d(3, 4, 0));

  shapeless.addPoint({5, 6, 7});
  EXPECT_EQ(shapeless.minPoint(), ZynGePoint3d(5, 6, 7));
  EXPECT_EQ(shapeless.maxPoint(), ZynGePoint3d(5, 6, 7));
}

TEST(Extents, MoveWithoutGrowingAndTransformWithoutSorting) {
  ZynDbExtents box({0, 0, 0}, {2, 2, 2});
  box.expandBy({1, 0, 0});
  box.transformBy(ZynGeMatrix3d::scaling(-1));
  EXPECT_EQ(box.minPoint(), ZynGePoint3d(-1, 0, 0));
  EXPECT_EQ(box.maxPoint(), ZynGePoint3d(-3, -2, -2));
}

}  // namespace
