#pragma once

#include <vector>

#include <platform/interfaces/curves.h>

#include "host/entities/entity.h"
#include "host/geometry/curve.h"

namespace zynhost {

/// An entity that is one curve. A subclass gives its shape and takes a new one; every query is answered from that.
class Curve : public ImplementsShared<Entity, IKwDbCurve> {
 public:
  /// As seen from above; never null.
  virtual geo::CurvePtr shape() const = 0;
  /// Answers false, and changes nothing, for a shape that the class cannot take.
  virtual bool setShape(const geo::Curve& shape, double height) = 0;
  /// Above the drawing plane.
  virtual double heightAt(double param) const = 0;

  geo::Box bounds() const override { return shape()->bounds(); }
  bool transform(const Transform& map) override;
  std::vector<geo::Vec3> grips() const override;
  std::vector<Ref<Entity>> pieces() const override { return {cloneOf(*this)}; }

  HRESULT getClosedFlag(VARIANT_BOOL* out) override { return answer(shape()->closed(), out); }
  HRESULT getStartPointObject(IKwGePoint3d** out) override { return answer(pointAt(0), out); }
  HRESULT getEndPointObject(IKwGePoint3d** out) override { return answer(pointAt(1), out); }
  HRESULT getEndPointObjects(IKwGePoint3d** start, IKwGePoint3d** end) override;
  HRESULT getCurveLength(double* out) override { return answer(lengthTo(1), out); }
  HRESULT distBetweenParams(double from, double to, double* out) override;
  HRESULT paramAtDistFrom(double from, double distance, double* out, long) override;
  HRESULT isPointOnCurve(IKwGePoint3d* point, VARIANT_BOOL* out) override;
  HRESULT paramAtPointObject(IKwGePoint3d* point, double* out) override;
  HRESULT pointAtParamObject(double param, IKwGePoint3d** out) override { return answer(pointAt(param), out); }
  HRESULT firstDerivAtParam(double param, IKwGeVector3d** out) override { return answer(derivativeAt(param), out); }
  HRESULT evaluateAtParam(double param, IKwGePoint3d** point, IKwGeVector3d** first, IKwGeVector3d** second,
                          IKwGeVector3d** normal) override;
  HRESULT closestPointOnCurve(IKwGePoint3d* point, double* param, IKwGePoint3d** closest, double* distance) override;
  HRESULT setCurveGeometry(IKwDbCurve* geometry) override;
  HRESULT offsetCurve(double startDistance, double endDistance, IKwGeVector3d*, double, IKwDbCurve** out) override;
  HRESULT copyCurve(IKwDbCurve** out) override { return handOut(cloneOf(*this), out); }
  HRESULT extendedCopy(double length, IKwDbCurve** out) override;
  HRESULT splitAtPoint(IKwGePoint3d* point, IKwDbCurve** first, IKwDbCurve** second, long* count) override;

 protected:
  void describe(gfx::DisplayList& list, const Nesting&) const override { list.addCurve(shape()); }
  bool isSelfContained() const override { return true; }

  // The curve in space. These take it to lie at one height, as all but the line do.
  virtual geo::Vec3 pointAt(double param) const { return geo::lifted(shape()->point(param), heightAt(param)); }
  virtual geo::Vec3 derivativeAt(double param) const { return geo::lifted(shape()->derivative(param)); }
  virtual double lengthTo(double param) const { return shape()->lengthTo(param); }
  virtual double paramAtLength(double length) const { return shape()->paramAtLength(length); }
  virtual double closestParam(geo::Vec3 target) const { return shape()->closest(target.xy()).param; }
  /// A new curve for a shape that has been derived from this one's, and of this class if it can be. Null for null.
  virtual Ref<Curve> derived(const geo::CurvePtr& shape) const;
};

}  // namespace zynhost
