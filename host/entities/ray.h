/*
 * One template serves both the half-line and the line endless both ways; they differ only in
 * interface and reach. The base point carries the height, the direction is flat, and the geometric
 * ray is built afresh from both at each request, so no cache can go stale.
 */
#pragma once

#include <platform/interfaces/curves.h>

#include "host/entities/curve.h"
#include "host/geometry/ray.h"

namespace zynhost {

/// A ray or a construction line. It lies level, and has no bounds.
template <class I, geo::Ray::Reach kReach>
class EndlessLine final : public Implements<Curve, I> {
 public:
  void fields(Archive& archive) override {
    Curve::fields(archive);
    archive(base_, direction_);
  }

  geo::CurvePtr shape() const override { return geo::shared(ray()); }
  bool setShape(const geo::Curve& shape, double height) override {
    const auto* other = shape.as<geo::Ray>();
    // A ray and a construction line start at different parameters, so this keeps either from
    // taking the other's shape.
    if (!other || other->firstParam() != ray().firstParam()) return false;
    this->change(base_, geo::lifted(other->start(), height));
    return succeeded(this->change(direction_, other->derivative(0)));
  }
  double heightAt(double) const override { return base_.z; }
  geo::Box bounds() const override { return {}; }

  HRESULT getCurveLength(double* out) override { return answer(ray().length(), out); }

  HRESULT getBasePoint(IKwGePoint3d** out) override { return answer(base_, out); }
  HRESULT setBasePoint(IKwGePoint3d* point) override { return this->change(base_, valueOf(point)); }
  HRESULT getDirection(IKwGeVector3d** out) override { return answer(geo::lifted(direction_), out); }
  HRESULT setDirection(IKwGeVector3d* direction) override {
    // The z part is dropped before the length is made 1: (3, 4, 5) becomes (0.6, 0.8).
    return this->change(direction_, unit(valueOf(direction).xy()));
  }

 private:
  geo::Ray ray() const { return {base_.xy(), direction_, kReach}; }

  geo::Vec3 base_;
  // A new line runs along the x axis, so it has a direction before one is set.
  geo::Vec2 direction_{1, 0};
};

using Ray = EndlessLine<IKwDbRay, geo::Ray::Reach::kForward>;
using Xline = EndlessLine<IKwDbXline, geo::Ray::Reach::kBothWays>;

}  // namespace zynhost
