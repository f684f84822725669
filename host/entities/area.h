#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <platform/interfaces/areas.h>

#include "host/entities/entity.h"
#include "host/graphics/display_list.h"
#include "host/graphics/loops.h"

namespace zynhost {

/// An entity that covers the area within some loops. It keeps their shapes, and no link to the curves that gave them.
class Area : public ImplementsShared<Entity, IKwDbArea> {
 public:
  void fields(Archive& archive) override;

  geo::Box bounds() const override;
  bool transform(const Transform& map) override;
  std::vector<geo::Vec3> grips() const override;
  std::vector<Ref<Entity>> pieces() const override;

  HRESULT getElevationPoint(IKwGePoint3d** out) override { return answer({0, 0, elevation_}, out); }
  HRESULT setElevationPoint(IKwGePoint3d* point) override { return change(elevation_, valueOf(point).z); }
  HRESULT getNormalVector(IKwGeVector3d** out) override { return answer(normal_, out); }
  HRESULT setNormalVector(IKwGeVector3d* normal) override { return change(normal_, valueOf(normal)); }
  HRESULT getAssociativeFlag(VARIANT_BOOL* out) override { return answer(associative_, out); }
  HRESULT setAssociativeFlag(VARIANT_BOOL associative) override { return change(associative_, associative); }
  HRESULT getHatchStyle(int* out) override { return answer(static_cast<int>(style_), out); }
  HRESULT setHatchStyle(int style) override { return change(style_, static_cast<gfx::HatchStyle>(style)); }

  HRESULT getLoopCount(int* out) override { return answer(static_cast<int>(boundaries_.size()), out); }
  HRESULT setLoopType(long type) override { return answer(type, &nextLoopType_); }
  HRESULT addLoop(IKwGeObjectCollection* curves) override;

  HRESULT getPickPoint(IKwGePoint3d** out) override { return pickPoint_ ? answer(*pickPoint_, out) : S_FALSE; }
  HRESULT setPickPoint(IKwGePoint3d* point) override { return change(pickPoint_, valueOf(point)); }
  HRESULT addPickPoint(IKwGePoint3d* point) override;
  HRESULT getPickPointList(IKwGePointList** out) override;

 protected:
  bool isSelfContained() const override { return true; }

  /// None when one of the objects is no curve, or has no bounds.
  static std::optional<std::vector<gfx::Loop>> loopsAlong(IKwGeObjectCollection* curves);

  HRESULT replaceLoops(std::vector<gfx::Loop> loops);
  /// The loops that the hatch style covers, and how: the even-odd area, or united.
  gfx::Fill coveredArea() const;

 private:
  /// What the caller added as one loop. Its curves may close more than once, or there may be none.
  struct Boundary {
    void fields(Archive& archive);

    std::int64_t type = 0;
    std::vector<gfx::Loop> loops;
  };

  std::vector<gfx::Loop> allLoops() const;

  std::vector<Boundary> boundaries_;
  std::int64_t nextLoopType_ = 0;
  double elevation_ = 0;
  geo::Vec3 normal_{0, 0, 1};
  gfx::HatchStyle style_ = gfx::HatchStyle::kNormal;
  bool associative_ = false;
  std::optional<geo::Vec3> pickPoint_;
  std::vector<geo::Vec3> pickPoints_;
};

}  // namespace zynhost
