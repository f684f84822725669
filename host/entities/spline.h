#pragma once

#include <memory>
#include <optional>

#include <platform/interfaces/spline.h>

#include "host/entities/curve.h"
#include "host/geometry/spline.h"

namespace zynhost {

/// It lies level, at the height of its first fit point. A new one has no points.
class Spline final : public Implements<Curve, IKwDbSpline> {
 public:
  void fields(Archive& archive) override;

  geo::CurvePtr shape() const override;
  bool setShape(const geo::Curve& shape, double height) override;
  double heightAt(double) const override { return height_; }
  bool transform(const Transform& map) override { return !spline_ || Curve::transform(map); }

  HRESULT initializeWithTangents(IKwGePointArray* fitPoints, int count, IKwGeVector3d* startTangent,
                                 IKwGeVector3d* endTangent) override;
  /// The curve passes through the points, which is within every tolerance.
  HRESULT initializeWithTolerance(IKwGePointArray* fitPoints, int count, double) override {
    return initializeWithTangents(fitPoints, count, nullptr, nullptr);
  }
  HRESULT getFitPoints(IKwGePointArray** out, int* count) override;
  HRESULT isPlanar(VARIANT_BOOL* out) override { return answer(true, out); }
  HRESULT getDegree(int* out) override { return answer(geo::Spline::kDegree, out); }
  HRESULT getControlPointCount(int* out) override { return answer(static_cast<int>(data().controls.size()), out); }
  HRESULT getControlPoints(IKwControlPointList** out, int* count) override;
  HRESULT putControlPoints(IKwControlPointList* points, int count) override;
  HRESULT insertKnots(const double* params, int count) override;
  HRESULT reverse() override { return !spline() || setShape(*spline()->reversed(), height_) ? S_OK : E_FAIL; }
  /// The second part shares this one's spline, so that cutting a long spline into many pieces costs what the pieces
  /// cost.
  HRESULT splitAtPoint(IKwGePoint3d* point, IKwDbCurve** first, IKwDbCurve** second, long* count) override;

 private:
  /// Null for none. A part that shares a spline is made a spline of its own here, when it is first asked for.
  const std::shared_ptr<const geo::Spline>& spline() const;
  const geo::Spline::Data& data() const;
  /// Fails for none.
  HRESULT take(std::optional<geo::Spline> spline, double height);

  mutable std::shared_ptr<const geo::Spline> spline_;
  /// Where the curve begins on `spline_`, when it is a part that still shares the spline of the curve it was cut from.
  mutable double from_ = 0;
  double height_ = 0;
};

}  // namespace zynhost
