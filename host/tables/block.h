/*
 * Joins a table record with an origin point and a rule on contents: `accepts` answers false for
 * anything but an entity, and `setOrigin` goes through `change`, not straight to the field.
 */
#pragma once

#include "host/tables/table.h"

namespace zynhost {

/// A container of entities.
class Block final : public Implements<Record, IKwDbBlockTableRecord> {
 public:
  void fields(Archive& archive) override;
  TableId homeTable() const override { return TableId::kBlocks; }

  geo::Vec3 origin() const { return origin_; }

  HRESULT setOrigin(IKwGePoint3d* origin) override { return change(origin_, valueOf(origin)); }
  HRESULT getAttributeDefinitions(IKwDbObjColl** out) override;

 protected:
  bool accepts(Object& object) const override;

 private:
  geo::Vec3 origin_;
};

}  // namespace zynhost
