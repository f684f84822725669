#include <gtest/gtest.h>

#include <platform/geometry/matrix3d.h>
#include <zyndb/extents.h>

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

TEST(Extents, MoveWithoutGrowingAndTransformWithoutSorting) {
  ZynDbExtents box({0, 0, 0}, {2, 2, 2});
  box.expandBy({1, 0, 0});
  box.transformBy(ZynGeMatrix3d::scaling(-1));
  EXPECT_EQ(box.minPoint(), ZynGePoint3d(-1, 0, 0));
  EXPECT_EQ(box.maxPoint(), ZynGePoint3d(-3, -2, -2));
}

}  // namespace
