#pragma once

#include <zyndb/curve.h>
#include <zyndb/entity.h>

// The entities that add no operation to their base class. They can be made, added, opened, cast, cloned and saved with
// their entity properties. What else they hold is the host's: the bundled one gives a shape to the solid and the
// balloon alone, and the curve queries of the others fail.

// NOLINTBEGIN(bugprone-macro-parentheses): the arguments are class names
#define ZYN_DECLARE_PLAIN_ENTITY(Class, Base)               \
  class ZYN_API Class : public Base {                       \
   public:                                                  \
    ZYN_DECLARE_CLASS(Class)                                \
    explicit Class(IKwZynObject* implementation = nullptr); \
  }
// NOLINTEND(bugprone-macro-parentheses)

ZYN_DECLARE_PLAIN_ENTITY(ZynDb3DPolyline, ZynDbCurve);
ZYN_DECLARE_PLAIN_ENTITY(ZynDbHelix, ZynDbCurve);
ZYN_DECLARE_PLAIN_ENTITY(ZynDbTrace, ZynDbEntity);
ZYN_DECLARE_PLAIN_ENTITY(ZynDbShape, ZynDbEntity);
ZYN_DECLARE_PLAIN_ENTITY(ZynDbOleObject, ZynDbEntity);
ZYN_DECLARE_PLAIN_ENTITY(ZynDbViewPort, ZynDbEntity);
ZYN_DECLARE_PLAIN_ENTITY(ZynDbView2D, ZynDbEntity);
ZYN_DECLARE_PLAIN_ENTITY(ZynDbView3D, ZynDbEntity);
ZYN_DECLARE_PLAIN_ENTITY(ZynDbDetailViewBorder3D, ZynDbEntity);
ZYN_DECLARE_PLAIN_ENTITY(ZynDbEntityEmbed, ZynDbEntity);

/// A multileader. In spite of its name it is no dimension.
ZYN_DECLARE_PLAIN_ENTITY(ZynDbDimMLeader, ZynDbEntity);

/// Several parallel lines along one path.
ZYN_DECLARE_PLAIN_ENTITY(ZynDbMline, ZynDbCurve);

/// It has the curve operations, but its runtime parent is the entity: `ZynDbCurve::cast` does not take it.
ZYN_DECLARE_PLAIN_ENTITY(ZynDbCurveSolid, ZynDbCurve);

/// A filled area, such as an exploded arrowhead. A `ZynDbHatch` on its implementation reaches its loops.
ZYN_DECLARE_PLAIN_ENTITY(ZynDbSolid, ZynDbEntity);

/// The header and a row of a parts list. The bundled host's `ZynDbBomTable` draws both itself.
ZYN_DECLARE_PLAIN_ENTITY(ZynDbBomHead, ZynDbEntity);
ZYN_DECLARE_PLAIN_ENTITY(ZynDbBomItem, ZynDbEntity);

/// A part-number balloon, as `ZynDbPaperTableRecord::genPartNoByCurrentStyle` makes one.
ZYN_DECLARE_PLAIN_ENTITY(ZynDbPartNo, ZynDbEntity);

/// Stands for an entity whose own class is not loaded. Opening it never gives the wrapper that made it, but one that
/// the host makes.
ZYN_DECLARE_PLAIN_ENTITY(ZynDbProxyEntity, ZynDbEntity);

#undef ZYN_DECLARE_PLAIN_ENTITY

/// A picture that is placed in the drawing.
class ZYN_API ZynDbImageRef : public ZynDbEntity {
 public:
  ZYN_DECLARE_CLASS(ZynDbImageRef)

  explicit ZynDbImageRef(IKwZynObject* implementation = nullptr);

 protected:
  explicit ZynDbImageRef(Unbound) {}
};

/// A blank picture, meant to hide what lies under it.
class ZYN_API ZynDbWipeout : public ZynDbImageRef {
 public:
  ZYN_DECLARE_CLASS(ZynDbWipeout)

  explicit ZynDbWipeout(IKwZynObject* implementation = nullptr);
};
