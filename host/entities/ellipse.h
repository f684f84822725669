#pragma once

#include <platform/interfaces/round_curves.h>

#include "host/entities/curve.h"

namespace zynhost {

/// It runs counter-clockwise from its start angle to its end angle, and is closed when the two name one direction.
class Ellipse final : public Implements<Curve, IKwDbEllipse> {
 public:
  void fields(Archive& archive) override;

  geo::CurvePtr shape() const override;
  /// A clockwise arc's ends trade places.
  bool setShape(const geo::Curve& shape, double height) override;
  double heightAt(double) const override { return center_.z; }

  HRESULT initialize(IKwGePoint3d* center, double majorRadius, double minorRadius, double startAngle, double endAngle,
                     double rotation) override;
  HRESULT getCenter(IKwGePoint3d** out) override { return answer(center_, out); }
  HRESULT setCenter(IKwGePoint3d* center) override { return change(center_, valueOf(center)); }
  HRESULT getMajorAxis(IKwGeVector3d** out) override { return answer(geo::lifted(majorAxis_), out); }
  HRESULT setMajorAxis(IKwGeVector3d* axis) override { return change(majorAxis_, valueOf(axis).xy()); }
  HRESULT getMajorRadius(double* out) override { return answer(norm(majorAxis_), out); }
  HRESULT getMinorRadius(double* out) override { return answer(minorRadius_, out); }
  HRESULT setMinorRadius(double radius) override { return change(minorRadius_, radius); }
  HRESULT getStartAngle(double* out) override { return answer(startAngle_, out); }
  HRESULT setStartAngle(double angle) override { return change(startAngle_, angle); }
  HRESULT getEndAngle(double* out) override { return answer(endAngle_, out); }
  HRESULT setEndAngle(double angle) override { return change(endAngle_, angle); }
  HRESULT getRotation(double* out) override;
  HRESULT getNormal(IKwGeVector3d** out) override { return answer({0, 0, 1}, out); }

 private:
  geo::Vec3 center_;
  geo::Vec2 majorAxis_;
  double minorRadius_ = 0;
  double startAngle_ = 0;
  double endAngle_ = geo::kTwoPi;
};

}  // namespace zynhost
