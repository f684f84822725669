#pragma once

#include <platform/interfaces/ucs.h>

#include "host/tables/table.h"

namespace zynhost {

/// A user coordinate system. It keeps its axes as they are given; its coordinates are those of the upright frame of
/// unit length that has the x axis, with the y axis on its side.
class Ucs final : public Implements<Record, IKwDbUCSTableRecord> {
 public:
  void fields(Archive& archive) override;
  TableId homeTable() const override { return TableId::kCoordinateSystems; }

  HRESULT origin(IKwGePoint3d** out) override { return answer(origin_, out); }
  HRESULT setOrigin(IKwGePoint3d* origin) override { return change(origin_, valueOf(origin)); }
  HRESULT xAxis(IKwGeVector3d** out) override { return answer(xAxis_, out); }
  HRESULT setXAxis(IKwGeVector3d* axis) override { return change(xAxis_, valueOf(axis)); }
  HRESULT yAxis(IKwGeVector3d** out) override { return answer(yAxis_, out); }
  HRESULT setYAxis(IKwGeVector3d* axis) override { return change(yAxis_, valueOf(axis)); }
  HRESULT worldToUcs(IKwGePoint3d* point, IKwGePoint3d** out) override;
  HRESULT ucsToWorld(IKwGePoint3d* point, IKwGePoint3d** out) override;

 private:
  geo::Affine frame() const;

  geo::Vec3 origin_;
  geo::Vec3 xAxis_{1, 0, 0};
  geo::Vec3 yAxis_{0, 1, 0};
};

}  // namespace zynhost
