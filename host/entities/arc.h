#pragma once

#include <platform/interfaces/round_curves.h>

#include "host/entities/curve.h"
#include "host/geometry/arc.h"

namespace zynhost {

/// What an arc and a circle share. They lie level, whatever normal they have been given to keep.
template <class I>
class CircularCurve : public Implements<Curve, I> {
 public:
  void fields(Archive& archive) override {
    Curve::fields(archive);
    archive(center_, normal_, radius_);
  }

  double heightAt(double) const override { return center_.z; }

  HRESULT getCenter(IKwGePoint3d** out) override { return answer(center_, out); }
  HRESULT setCenter(IKwGePoint3d* center) override { return this->change(center_, valueOf(center)); }
  HRESULT getRadius(double* out) override { return answer(radius_, out); }
  HRESULT setRadius(double radius) override { return this->change(radius_, radius); }
  HRESULT setNormal(IKwGeVector3d* normal) override { return this->change(normal_, valueOf(normal)); }

 protected:
  void setCircle(const geo::Arc& arc, double height) {
    this->change(center_, geo::lifted(arc.center(), height));
    this->change(radius_, arc.radius());
  }

  /// Making the shape takes sines and cosines, so it is kept until the curve changes.
  template <class Make>
  geo::CurvePtr keptShape(Make make) const {
    if (!shape_) shape_ = make();
    return shape_;
  }
  void markStale() override {
    Curve::markStale();
    shape_ = nullptr;
  }

  geo::Vec3 center_;
  geo::Vec3 normal_{0, 0, 1};
  double radius_ = 0;

 private:
  mutable geo::CurvePtr shape_;
};

/// It runs counter-clockwise from angle 0, however it has been turned or mirrored.
class Circle final : public CircularCurve<IKwDbCircle> {
 public:
  geo::CurvePtr shape() const override {
    return keptShape([&] { return geo::shared(geo::Arc::circle(center_.xy(), radius_)); });
  }
  bool setShape(const geo::Curve& shape, double height) override;
};

class Arc final : public CircularCurve<IKwDbArc> {
 public:
  void fields(Archive& archive) override;

  /// Unlike `setShape`, keeps a clockwise direction.
  HRESULT setDirected(const geo::Arc& arc, double height);

  geo::CurvePtr shape() const override;
  /// A clockwise arc's ends trade places.
  bool setShape(const geo::Curve& shape, double height) override;

  HRESULT initialize(IKwGePoint3d* center, double radius, double startAngle, double endAngle) override;
  HRESULT reshapeByCenter(IKwGePoint3d* center, IKwGePoint3d* start, IKwGePoint3d* end) override;
  HRESULT reshapeThroughPoints(IKwGePoint3d* first, IKwGePoint3d* passed, IKwGePoint3d* last, long) override;
  HRESULT getNormal(IKwGeVector3d** out) override { return answer(normal_, out); }
  HRESULT getPointOnArc(IKwGePoint3d** out) override { return answer(pointAt(0.5), out); }
  HRESULT getSweepAngle(double* out) override { return answer(angles_.sweep, out); }
  HRESULT setSweepAngle(double sweep) override { return change(angles_.sweep, sweep); }

 private:
  geo::AngleRange angles_;
};

}  // namespace zynhost
