#pragma once

#include <platform/geometry/scale3d.h>
#include <zyndb/entity.h>
#include <zyndb/object_iterator.h>

class ZynDbAttribute;

/// Shows a block: its origin comes to the position, and it is scaled and then turned about that point. What says "by
/// block" or lies on layer "0" looks like the reference. The block's attribute definitions are not shown; the
/// reference's attributes are.
///
/// Blocks may be nested to any depth. Of blocks that contain themselves or each other, each is shown once. The bundled
/// host does not draw a reference whose nested blocks repeat more than ten million entities, vertices and characters:
/// `draw` answers `kNotApplicable`. Its extents still hold it all, with room to spare where blocks stand askew.
class ZYN_API ZynDbBlockReference : public ZynDbEntity {
 public:
  ZYN_DECLARE_CLASS(ZynDbBlockReference)

  explicit ZynDbBlockReference(IKwZynObject* implementation = nullptr);

  ZynDbObjectId blockTableRecord() const;
  /// `kNotApplicable`, and no change, for an id that is null or no block's.
  virtual Plenk::ErrorStatus setBlockTableRecord(ZynDbObjectId block);

  // The attributes that the reference has by then go along with a new position, scale or rotation.

  ZynGePoint3d position() const;
  virtual Plenk::ErrorStatus setPosition(const ZynGePoint3d& position);
  ZynGeScale3d scaleFactors() const;
  virtual Plenk::ErrorStatus setScaleFactors(const ZynGeScale3d& factors);
  double rotation() const;
  virtual Plenk::ErrorStatus setRotation(double angle);

  /// Always the z axis.
  ZynGeVector3d normal() const;
  virtual int isPlanar() const { return 1; }

  /// Makes the attribute visible and the reference's own. It needs no `close`, and once the reference is in a drawing
  /// no `delete`. Of an attribute that belongs elsewhere already, the reference gets a copy. `kNotAvailable` for null.
  Plenk::ErrorStatus appendAttribute(ZynDbAttribute* attribute);
  /// `id` names the attribute that the reference holds: the one given, or its copy.
  Plenk::ErrorStatus appendAttribute(ZynDbObjectId& id, ZynDbAttribute* attribute);
  /// Null when the reference has no attributes. The first needs the reference open for writing, the second only for
  /// reading. The attributes themselves need no opening.
  ZynDbObjectIterator* attributeIterator();
  ZynDbObjectIterator* attributeIterator_RealTime() const;

  /// Puts copies of the block's entities, and texts for the attributes, into the block that the reference stands in,
  /// and erases the reference. An entity that cannot take the placement, as a circle under an uneven scale, is
  /// replaced by simpler ones.
  virtual Plenk::ErrorStatus explodeToOwnerSpace();

 protected:
  explicit ZynDbBlockReference(Unbound) {}

 private:
  ZynDbObjectIterator* newAttributeIterator() const;
};

/// A block reference under another class. It has no rows or columns to set, and shows its block once.
class ZYN_API ZynDbMInsertBlock : public ZynDbBlockReference {
 public:
  ZYN_DECLARE_CLASS(ZynDbMInsertBlock)

  explicit ZynDbMInsertBlock(IKwZynObject* implementation = nullptr);
};
