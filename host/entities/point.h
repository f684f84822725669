/*
 * A drawing entity that is a single position in space. The position is its only state, and both
 * the setter and the transformation replace it through change.
 */
#pragma once

#include <vector>

#include <platform/interfaces/point.h>

#include "host/entities/entity.h"

namespace zynhost {

class Point final : public Implements<Entity, IKwDbPoint> {
 public:
  void fields(Archive& archive) override {
    Entity::fields(archive);
    archive(position_);
  }

  bool transform(const Transform& map) override { return succeeded(change(position_, map.point(position_))); }
  std::vector<geo::Vec3> grips() const override { return {position_}; }
  std::vector<Ref<Entity>> pieces() const override { return {cloneOf(*this)}; }

  HRESULT getPositionXYZ(double* x, double* y, double* z) override { return answer(position_, x, y, z); }
  HRESULT setPositionXYZ(double x, double y, double z) override { return change(position_, {x, y, z}); }

 protected:
  // A line from the position to itself puts the point in the display list; the height is dropped,
  // since the list is flat.
  void describe(gfx::DisplayList& list, const Nesting&) const override { list.addLine(position_.xy(), position_.xy()); }

 private:
  geo::Vec3 position_;
};

}  // namespace zynhost
