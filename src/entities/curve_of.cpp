/*
 * Writes the parameter, point, distance and derivative queries once, as a template, for six
 * concrete curve classes. Each query calls readingOwn, whose overload for the class opens access
 * through that class's own interface, and passes the result to a shared step in curve_queries.
 * What differs between the classes is therefore only the interface asked for and the status given
 * when it is missing.
 */
#include <platform/interfaces/polyline.h>
#include <platform/interfaces/round_curves.h>
#include <platform/interfaces/spline.h>
#include <zyndb/arc.h>
#include <zyndb/circle.h>
#include <zyndb/ellipse.h>
#include <zyndb/line.h>
#include <zyndb/polyline.h>
#include <zyndb/spline.h>

#include "src/entities/curve_queries.h"

using namespace curve_queries;

namespace {

// Each class's interface, and what its queries answer when that is missing.
CurveAccess readingOwn(const ZynDbCurveOf<ZynDbLine>& line) { return reading<IKwDbLine>(line); }
CurveAccess readingOwn(const ZynDbCurveOf<ZynDbPolyline>& polyline) { return reading<IKwDbPolyline>(polyline); }
// From here on a missing interface is answered with kNotApplicable; the line and the polyline
// above keep the default status of reading.
CurveAccess readingOwn(const ZynDbCurveOf<ZynDbArc>& arc) { return reading<IKwDbArc>(arc, Plenk::kNotApplicable); }
CurveAccess readingOwn(const ZynDbCurveOf<ZynDbCircle>& circle) {
  return reading<IKwDbCircle>(circle, Plenk::kNotApplicable);
}
CurveAccess readingOwn(const ZynDbCurveOf<ZynDbEllipse>& ellipse) {
  return reading<IKwDbEllipse>(ellipse, Plenk::kNotApplicable);
}
CurveAccess readingOwn(const ZynDbCurveOf<ZynDbSpline>& spline) {
  return reading<IKwDbSpline>(spline, Plenk::kNotApplicable);
}

// Unlike endOrOrigin, this treats a missing point object as a failure and leaves point as it was,
// instead of answering the origin.
Plenk::ErrorStatus endPoint(const CurveAccess& curve, HRESULT (IKwDbCurve::*end)(IKwGePoint3d**), ZynGePoint3d& point) {
  const auto found = curve.object(end);
  if (!found) return curve.failure();
  point = pointOf(found);
  return Plenk::kOk;
}

}  // namespace

// The readingOwn overloads have to stand above these templates: argument-dependent lookup does not
// search an unnamed namespace, so one declared further down would not be found.
template <class Class>
Plenk::ErrorStatus ZynDbCurveOf<Class>::getStartParam(double& param) const {
  return fixedParam(readingOwn(*this), 0, param);
}

template <class Class>
Plenk::ErrorStatus ZynDbCurveOf<Class>::getEndParam(double& param) const {
  return fixedParam(readingOwn(*this), 1, param);
}

template <class Class>
Plenk::ErrorStatus ZynDbCurveOf<Class>::getStartPoint(ZynGePoint3d& point) const {
  return endPoint(readingOwn(*this), &IKwDbCurve::getStartPointObject, point);
}

template <class Class>
Plenk::ErrorStatus ZynDbCurveOf<Class>::getEndPoint(ZynGePoint3d& point) const {
  return endPoint(readingOwn(*this), &IKwDbCurve::getEndPointObject, point);
}

// The parameter reaches the host as given, with no pull onto the end as in ZynDbCurve: a value
// slightly above 1 but within the tolerance is evaluated as it is.
template <class Class>
Plenk::ErrorStatus ZynDbCurveOf<Class>::getPointAtParam(double param, ZynGePoint3d& point) const {
  return pointAtParam(readingOwn(*this), param, point);
}

template <class Class>
Plenk::ErrorStatus ZynDbCurveOf<Class>::getParamAtPoint(const ZynGePoint3d& point, double& param) const {
  return paramAtPoint(readingOwn(*this), point, param);
}

// Accepts the tolerance around 0 and 1 and writes 0 on refusal, where the ZynDbCurve version
// refuses everything outside the exact range.
template <class Class>
Plenk::ErrorStatus ZynDbCurveOf<Class>::getDistAtParam(double param, double& distance) const {
  return distAtParam(readingOwn(*this), param, distance);
}

template <class Class>
Plenk::ErrorStatus ZynDbCurveOf<Class>::getParamAtDist(double distance, double& param) const {
  return paramAtDist(readingOwn(*this), distance, param);
}

// A point that is not on the curve leaves distance untouched, since the 0 from the refusal goes to
// the local param.
template <class Class>
Plenk::ErrorStatus ZynDbCurveOf<Class>::getDistAtPoint(const ZynGePoint3d& point, double& distance) const {
  double param = 0;
  const Plenk::ErrorStatus status = getParamAtPoint(point, param);
  return status == Plenk::kOk ? distAtParam(readingOwn(*this), param, distance) : status;
}

// No clamping here, so the caller's parameter decides where the host evaluates.
template <class Class>
Plenk::ErrorStatus ZynDbCurveOf<Class>::getFirstDeriv(double param, ZynGeVector3d& derivative) const {
  return firstDeriv(readingOwn(*this), param, derivative);
}

template <class Class>
Plenk::ErrorStatus ZynDbCurveOf<Class>::getSecondDeriv(double param, ZynGeVector3d& derivative) const {
  return secondDeriv(readingOwn(*this), param, derivative);
}

// The template bodies are visible only in this source file, so each class needs its instantiation
// here. A further curve class needs both a readingOwn overload and a line in this list.
template class ZynDbCurveOf<ZynDbLine>;
template class ZynDbCurveOf<ZynDbPolyline>;
template class ZynDbCurveOf<ZynDbArc>;
template class ZynDbCurveOf<ZynDbCircle>;
template class ZynDbCurveOf<ZynDbEllipse>;
template class ZynDbCurveOf<ZynDbSpline>;
