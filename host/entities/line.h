#pragma once

#include "host/entities/curve.h"

namespace zynhost {

/// The one curve whose ends may lie at different heights.
class Line final : public Implements<Curve, IKwDbLine> {
 public:
  void fields(Archive& archive) override;

  HRESULT setEnds(geo::Vec3 start, geo::Vec3 end);

  geo::CurvePtr shape() const override;
  bool setShape(const geo::Curve& shape, double height) override;
  double heightAt(double param) const override { return pointAt(param).z; }
  bool transform(const Transform& map) override { return succeeded(setEnds(map.point(start_), map.point(end_))); }
  std::vector<geo::Vec3> grips() const override { return {start_, pointAt(0.5), end_}; }

  HRESULT setCurveGeometry(IKwDbCurve* geometry) override;
  HRESULT splitAtPoint(IKwGePoint3d* point, IKwDbCurve** first, IKwDbCurve** second, long* count) override;

  HRESULT getStartXYZ(double* x, double* y, double* z) override { return answer(start_, x, y, z); }
  HRESULT setStartXYZ(double x, double y, double z) override { return change(start_, {x, y, z}); }
  HRESULT getEndXYZ(double* x, double* y, double* z) override { return answer(end_, x, y, z); }
  HRESULT setEndXYZ(double x, double y, double z) override { return change(end_, {x, y, z}); }
  HRESULT closestPointUnbounded(IKwGePoint3d* point, double* param, IKwGePoint3d** closest) override;
  HRESULT getEndCoordinates(double* startX, double* startY, double* startZ, double* endX, double* endY,
                            double* endZ) override;
  HRESULT setPoints(IKwGePoint3d* start, IKwGePoint3d* end) override { return setEnds(valueOf(start), valueOf(end)); }
  HRESULT angle(double* out) override;
  HRESULT curveThrough(IKwGePoint3d* point, IKwDbCurve** out) override;

 protected:
  geo::Vec3 pointAt(double param) const override { return param == 1 ? end_ : start_ + (end_ - start_) * param; }
  geo::Vec3 derivativeAt(double) const override { return end_ - start_; }
  double lengthTo(double param) const override { return param * geo::distance(start_, end_); }
  double paramAtLength(double length) const override { return geo::fraction(length, lengthTo(1)); }
  double closestParam(geo::Vec3 target) const override;
  Ref<Curve> derived(const geo::CurvePtr& shape) const override;

 private:
  double project(geo::Vec3 target) const;

  geo::Vec3 start_;
  geo::Vec3 end_;
};

}  // namespace zynhost
