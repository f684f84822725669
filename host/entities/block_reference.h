#pragma once

#include <vector>

#include <platform/interfaces/block_reference.h>

#include "host/entities/attribute.h"
#include "host/entities/entity.h"
#include "host/tables/block.h"

namespace zynhost {

/// Shows a block with its origin at a position, scaled and then turned. Its attributes stand in the same coordinates
/// as the reference itself, and go along when it is placed anew.
class BlockReference final : public Implements<Entity, IKwDbBlockReference> {
 public:
  void fields(Archive& archive) override;

  Block* block() const { return block_.get(); }
  Transform blockTransform() const;
  /// Those that are not erased.
  std::vector<Attribute*> attributes() const;
  /// Answers the attribute that the reference then holds: this one, or a copy of one that has another holder.
  Attribute& addAttribute(Attribute& attribute);

  geo::Box bounds() const override;
  /// Refuses a map that would shear the block.
  bool transform(const Transform& map) override;
  std::vector<geo::Vec3> grips() const override { return {placement_.position}; }
  /// The block's entities where the reference shows them, and a text for each attribute.
  std::vector<Ref<Entity>> pieces() const override;

  HRESULT getBlockRecord(IKwDbBlockTableRecord** out) override { return handOut(block_, out); }
  HRESULT setBlockRecord(IKwDbBlockTableRecord* block) override { return relink(block_, block); }
  HRESULT getPosition(IKwGePoint3d** out) override { return answer(placement_.position, out); }
  HRESULT setPosition(IKwGePoint3d* position) override;
  HRESULT getRotation(double* out) override { return answer(placement_.rotation, out); }
  HRESULT setRotation(double angle) override { return place(&Placement::rotation, angle); }
  HRESULT getScaleX(double* out) override { return answer(placement_.scaleX, out); }
  HRESULT setScaleX(double factor) override { return place(&Placement::scaleX, factor); }
  HRESULT getScaleY(double* out) override { return answer(placement_.scaleY, out); }
  HRESULT setScaleY(double factor) override { return place(&Placement::scaleY, factor); }
  HRESULT getScaleZ(double* out) override { return answer(placement_.scaleZ, out); }
  HRESULT setScaleZ(double factor) override { return place(&Placement::scaleZ, factor); }
  HRESULT getBlockTransform(IKwGeMatrix3d** out) override;
  HRESULT getAttributeCollection(IKwAttributeCollection** out) override;
  HRESULT getAttributeObjects(IKwDbObjColl** out) override;

 protected:
  void describe(gfx::DisplayList& list, const Nesting& here) const override;

 private:
  struct Placement {
    void fields(Archive& archive) { archive(position, rotation, scaleX, scaleY, scaleZ); }
    /// For a block whose origin is at zero.
    geo::Affine map() const;

    geo::Vec3 position;
    double rotation = 0;
    double scaleX = 1;
    double scaleY = 1;
    double scaleZ = 1;
  };

  HRESULT place(double Placement::*field, double value);
  void transformAttributes(const Transform& map);

  Link<Block> block_;
  Placement placement_;
  std::vector<Part<Attribute>> attributes_;
};

}  // namespace zynhost
