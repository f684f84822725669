/*
 * Answers the geometric queries of a curve by opening read access to its IKwDbCurve interface and
 * handing the work to the shared steps in curve_queries. Parameters run from 0 at the start to 1
 * at the end. Distance at a point, point at a distance and the derivatives at a point first turn
 * their input into a parameter and then use the query by parameter, so a failed first step ends
 * them with its status. Operations that answer kNotImplemented still go through an access check
 * first.
 */
#include <algorithm>

#include <zyndb/curve.h>

#include "src/entities/curve_queries.h"

using namespace curve_queries;

ZYN_DEFINE_ABSTRACT_CLASS(ZynDbCurve, ZynDbEntity, GUID{})

namespace {

CurveAccess readingCurve(const ZynDbCurve& curve) { return reading<IKwDbCurve>(curve); }

// The read check comes before the answer, so a caller meets the same access rule here as in the
// queries that do some work.
Plenk::ErrorStatus notImplemented(const ZynDbCurve& curve) {
  curve.assertReadEnabled();
  return Plenk::kNotImplemented;
}

}  // namespace

int ZynDbCurve::isClosed() const { return readingCurve(*this).flag(&IKwDbCurve::getClosedFlag); }

int ZynDbCurve::isPeriodic() const {
  assertReadEnabled();
  return 1;
}

Plenk::ErrorStatus ZynDbCurve::getStartParam(double& param) const { return fixedParam(readingCurve(*this), 0, param); }

Plenk::ErrorStatus ZynDbCurve::getEndParam(double& param) const { return fixedParam(readingCurve(*this), 1, param); }

Plenk::ErrorStatus ZynDbCurve::getStartPoint(ZynGePoint3d& point) const {
  return endOrOrigin(readingCurve(*this), &IKwDbCurve::getStartPointObject, point);
}

Plenk::ErrorStatus ZynDbCurve::getEndPoint(ZynGePoint3d& point) const {
  return endOrOrigin(readingCurve(*this), &IKwDbCurve::getEndPointObject, point);
}

Plenk::ErrorStatus ZynDbCurve::getPointAtParam(double param, ZynGePoint3d& point) const {
  // A parameter just outside the range is pulled onto the end: with a tolerance of 0.001, 1.0005
  // becomes 1. One farther out, such as 1.5, goes on unchanged so that pointAtParam can refuse it.
  return pointAtParam(readingCurve(*this), isNearlyInRange(param) ? std::clamp(param, 0.0, 1.0) : param, point);
}

Plenk::ErrorStatus ZynDbCurve::getParamAtPoint(const ZynGePoint3d& point, double& param) const {
  return paramAtPoint(readingCurve(*this), point, param);
}

Plenk::ErrorStatus ZynDbCurve::getDistAtParam(double param, double& distance) const {
  const CurveAccess curve = readingCurve(*this);
  // Stricter than distAtParam, which allows the tolerance; a refusal here leaves distance as it
  // was. The negated range test also catches NaN, for which both comparisons are false. Without
  // access the test is skipped, so that distAtParam reports the access failure instead.
  return curve && !(param >= 0 && param <= 1) ? Plenk::kInvalidInput : distAtParam(curve, param, distance);
}

Plenk::ErrorStatus ZynDbCurve::getParamAtDist(double distance, double& param) const {
  return paramAtDist(readingCurve(*this), distance, param);
}

Plenk::ErrorStatus ZynDbCurve::getDistAtPoint(const ZynGePoint3d& point, double& distance) const {
  double param = 0;
  const Plenk::ErrorStatus status = getParamAtPoint(point, param);
  // The 0 written by a refused parameter query lands in the local param, so the caller's distance
  // has to be cleared separately.
  if (status == Plenk::kInvalidInput) distance = 0;
  return status == Plenk::kOk ? getDistAtParam(param, distance) : status;
}

Plenk::ErrorStatus ZynDbCurve::getPointAtDist(double distance, ZynGePoint3d& point) const {
  double param = 0;
  const Plenk::ErrorStatus status = getParamAtDist(distance, param);
  return status == Plenk::kOk ? getPointAtParam(param, point) : status;
}

Plenk::ErrorStatus ZynDbCurve::getFirstDeriv(const ZynGePoint3d& point, ZynGeVector3d& derivative) const {
  double param = 0;
  const Plenk::ErrorStatus status = getParamAtPoint(point, param);
  return status == Plenk::kOk ? getFirstDeriv(param, derivative) : status;
}

Plenk::ErrorStatus ZynDbCurve::getFirstDeriv(double param, ZynGeVector3d& derivative) const {
  // Clamping means that a parameter out of range gives the derivative at the nearer end: 1.5 is
  // read as 1 and -2 as 0. The second derivative passes its parameter on unclamped.
  return firstDeriv(readingCurve(*this), std::clamp(param, 0.0, 1.0), derivative);
}

Plenk::ErrorStatus ZynDbCurve::getSecondDeriv(const ZynGePoint3d& point, ZynGeVector3d& derivative) const {
  double param = 0;
  const Plenk::ErrorStatus status = getParamAtPoint(point, param);
  return status == Plenk::kOk ? getSecondDeriv(param, derivative) : status;
}

Plenk::ErrorStatus ZynDbCurve::getSecondDeriv(double param, ZynGeVector3d& derivative) const {
  return secondDeriv(readingCurve(*this), param, derivative);
}

Plenk::ErrorStatus ZynDbCurve::getClosestPointTo(const ZynGePoint3d&, const ZynGeVector3d&, ZynGePoint3d&, int) const {
  return notImplemented(*this);
}

Plenk::ErrorStatus ZynDbCurve::getClosestPointTo(const ZynGePoint3d& point, ZynGePoint3d& closest, int extend) const {
  const CurveAccess curve = readingCurve(*this);
  const auto target = makePointObject(point);
  if (!curve || !target) return Plenk::kNotAvailable;

  double param = 0;
  double distance = 0;
  Ref<IKwGePoint3d> found;
  // Only the value 1 on a line looks beyond the ends. Other values and other kinds of curve get
  // the nearest point on the curve itself.
  if (const auto line = extend == 1 ? query<IKwDbLine>(curve.get()) : nullptr) {
    line->closestPointUnbounded(target.get(), &param, found.put());
  } else {
    curve->closestPointOnCurve(target.get(), &param, found.put(), &distance);
  }
  // The status is kOk with or without a found point; closest keeps its earlier value when there is
  // none.
  if (found) closest = pointOf(found);
  return Plenk::kOk;
}

Plenk::ErrorStatus ZynDbCurve::getOrthoProjectedCurve(const ZynGePlane&, ZynDbCurve*&) const {
  return notImplemented(*this);
}

Plenk::ErrorStatus ZynDbCurve::getProjectedCurve(const ZynGePlane&, const ZynGeVector3d&, ZynDbCurve*&) const {
  return notImplemented(*this);
}

Plenk::ErrorStatus ZynDbCurve::getOffsetCurves(double distance, ZynArray<void*>& curves) const {
  // offsetGeometry counts leftward as positive, so the sign turns: a distance of 5 goes on as -5.
  return appendCloneShapedAs(*this, offsetGeometry(readingCurve(*this), -distance), curves);
}

Plenk::ErrorStatus ZynDbCurve::getOffsetCurvesGivenPlaneNormal(const ZynGeVector3d&, double, ZynArray<void*>&) const {
  return notImplemented(*this);
}

Plenk::ErrorStatus ZynDbCurve::getSpline(ZynDbSpline*&) const { return notImplemented(*this); }

Plenk::ErrorStatus ZynDbCurve::extend(int, const ZynGePoint3d&) {
  return afterWriteCheck(*this, Plenk::kNotImplemented);
}

Plenk::ErrorStatus ZynDbCurve::extend(double) { return afterWriteCheck(*this, Plenk::kNotImplemented); }

Plenk::ErrorStatus ZynDbCurve::getArea(double&) const { return notImplemented(*this); }
