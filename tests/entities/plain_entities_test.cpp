/*
 * Checks entities that carry little or no geometry of their own. They are made through their
 * class's factory, cloned, saved and read back, and have to keep their class and colour on the
 * way. Other tests fix their place among the classes and make sure that a curve without a shape
 * reports failure. A point, which does have a position, is moved and saved as well.
 */
#include <map>
#include <memory>

#include <zyndb/line.h>
#include <zyndb/plain_entities.h>
#include <zyndb/point.h>

#include "tests/support/drawing_test.h"

namespace {

using PlainEntitiesTest = DrawingTest;

TEST_F(PlainEntitiesTest, KeepTheirClassAndPropertiesThroughACloneAndAFile) {
  // Keyed by class, so each id can be checked against the class that it was made from.
  std::map<const ZynClass*, ZynDbObjectId> ids;
  for (const ZynClass* runtimeClass :
       {ZynDb3DPolyline::desc(), ZynDbHelix::desc(), ZynDbMline::desc(), ZynDbCurveSolid::desc(), ZynDbSolid::desc(),
        ZynDbTrace::desc(), ZynDbShape::desc(), ZynDbImageRef::desc(), ZynDbWipeout::desc(), ZynDbOleObject::desc(),
        ZynDbViewPort::desc(), ZynDbView2D::desc(), ZynDbView3D::desc(), ZynDbDetailViewBorder3D::desc(),
        ZynDbEntityEmbed::desc(), ZynDbDimMLeader::desc(), ZynDbProxyEntity::desc()}) {
    // The factory's object belongs to the test and is freed at the end of each turn.
    const std::unique_ptr<ZynDbEntity> made(ZynDbEntity::cast(runtimeClass->factory()(nullptr)));
    made->setColorIndex(3);
    // The drawing gets the clone, so a class or colour lost either in cloning or in the file shows
    // in the same check.
    ids[runtimeClass] = append(ZynDbEntity::cast(made->clone()));
  }
  saveAndReadBack();
  for (const auto& [runtimeClass, id] : ids) {
    const ZynDbEntity& read = open(sameHandle(id));
    EXPECT_EQ(read.isA(), runtimeClass) << runtimeClass->name();
    EXPECT_EQ(read.colorIndex(), 3) << runtimeClass->name();
  }
}

TEST_F(PlainEntitiesTest, TheOddOnesOutAreSo) {
  const ZynDbCurveSolid curveSolid;
  // In spite of its name it does not derive from ZynDbCurve, so code that handles curves passes it
  // by.
  EXPECT_EQ(ZynDbCurve::cast(&curveSolid), nullptr);
  const ZynDbWipeout wipeout;
  // A wipeout does count as an image, and the cast gives back the same object.
  EXPECT_EQ(ZynDbImageRef::cast(&wipeout), &wipeout);
  const ZynDbProxyEntity proxy;
  EXPECT_NE(&open<ZynDbProxyEntity>(proxy.objectId()), &proxy);
}

TEST_F(PlainEntitiesTest, ACurveWithoutAShapeFailsItsQueries) {
  const ZynDbHelix helix;
  ZynGePoint3d point;
  ZynArray<ZynGePoint3d> points;
  ZynArray<void*> curves;
  // These check for any failure and not for one certain status.
  EXPECT_NE(helix.getPointAtDist(0, point), kOk);
  EXPECT_NE(helix.getClosestPointTo(point, point), kOk);
  EXPECT_NE(helix.getOffsetCurves(1, curves), kOk);
  // The line itself is sound; the call fails because of the curve that it is given.
  EXPECT_NE(ZynDbLine({0, 0, 0}, {1, 0, 0}).intersectWith(&helix, ZynDb::Intersect{}, points), kOk);
}

TEST_F(PlainEntitiesTest, APointIsMovedAndSaved) {
  auto* point = new ZynDbPoint({1, 2, 3});
  point->transformBy(ZynGeMatrix3d::translation({3, 3, 3}));
  const ZynDbObjectId id = append(point);
  saveAndReadBack();
  const auto& read = open<ZynDbPoint>(sameHandle(id));
  // (1, 2, 3) moved by three along each axis.
  EXPECT_EQ(read.position(), ZynGePoint3d(4, 5, 6));
  EXPECT_TRUE(hasExtents(read, {4, 5, 0}, {4, 5, 0}));
}

}  // namespace
