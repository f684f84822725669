/*
 * Holds the steps that the curve classes share: each takes an already opened access, checks the
 * input, asks the host and copies the answer into plain values. The access is tested before the
 * input, so a missing interface is reported as such even when the parameter is bad as well.
 * Further helpers compare points and directions, sort points along a curve, and turn host geometry
 * into new entities for the caller's array.
 */
#include "src/entities/curve_queries.h"

#include <cmath>
#include <map>
#include <utility>

#include <platform/interfaces/calculator.h>

#include "src/core/creation.h"

namespace curve_queries {
namespace {

// Offsets are made in relation to the z axis, whatever plane the curve lies in.
constexpr ZynGeVector3d kPlaneNormal{0, 0, 1};
constexpr double kOffsetTolerance = 0.1;

// The presence of the vector decides, not the result of the host call that should have supplied
// it. On failure out keeps its value.
Plenk::ErrorStatus copyVector(const CurveAccess& curve, const Ref<IKwGeVector3d>& vector, ZynGeVector3d& out) {
  if (!vector) return curve.failure();
  out = vectorOf(vector);
  return Plenk::kOk;
}

Plenk::ErrorStatus refuse(double& output) {
  output = 0;
  return Plenk::kInvalidInput;
}

}  // namespace

// NaN fails both comparisons and so counts as out of range.
bool isNearlyInRange(double param) {
  const double tolerance = equalPointTolerance();
  return param >= -tolerance && param <= 1 + tolerance;
}

bool haveOneDirection(const ZynGeVector3d& first, const ZynGeVector3d& second) {
  // Testing the first vector is enough: a second one without length cannot equal a first one that
  // has a direction. Opposite vectors do not match.
  return first.normal() != ZynGeVector3d() && first.normal().isEqualTo(second.normal());
}

double angleFromXAxis(const ZynGeVector3d& vector) {
  double angle = 0;
  if (const auto calculator = createGeCalculator()) {
    calculator->angleBetween(makeVectorObject({1, 0, 0}).get(), makeVectorObject(vector).get(), &angle);
  }
  return angle;
}

bool liesAt(const ZynGePoint3d& point, const ZynGePoint3d& place) {
  return point.distanceTo(place) < ZynGeContext::gTol.equalPoint();
}

ZynGePoint3d pointIn(IKwGePointArray& points, int index) {
  ZynGePoint3d point;
  points.getPoint(index, &point.x, &point.y, &point.z);
  return point;
}

// Without access param is not written.
Plenk::ErrorStatus fixedParam(const CurveAccess& curve, double value, double& param) {
  if (curve) param = value;
  return curve.status();
}

Plenk::ErrorStatus endOrOrigin(const CurveAccess& curve, HRESULT (IKwDbCurve::*end)(IKwGePoint3d**),
                               ZynGePoint3d& point) {
  if (curve) point = curve.point(end);
  return curve.status();
}

Plenk::ErrorStatus pointAtParam(const CurveAccess& curve, double param, ZynGePoint3d& point) {
  if (!curve) return curve.failure();
  if (!isNearlyInRange(param)) return Plenk::kInvalidInput;
  Ref<IKwGePoint3d> found;
  curve->pointAtParamObject(param, found.put());
  if (!found) return curve.failure();
  point = pointOf(found);
  return Plenk::kOk;
}

Plenk::ErrorStatus distAtParam(const CurveAccess& curve, double param, double& distance) {
  if (curve && !isNearlyInRange(param)) return refuse(distance);
  // Measures from parameter 0, so 0.5 gives the length from the start to that parameter, not half
  // the total length as a rule.
  return curve.call(&IKwDbCurve::distBetweenParams, 0, param, &distance);
}

Plenk::ErrorStatus paramAtPoint(const CurveAccess& curve, const ZynGePoint3d& point, double& param) {
  if (!curve) return curve.failure();
  const auto target = makePointObject(point);
  if (!target) return Plenk::kNotAvailable;
  VARIANT_BOOL isOnCurve = VARIANT_FALSE;
  curve->isPointOnCurve(target.get(), &isOnCurve);
  // The host is asked for a parameter only once it has confirmed that the point is on the curve;
  // otherwise the answer is 0 with kInvalidInput. VARIANT_TRUE is -1, so the test is for anything
  // but zero.
  return isOnCurve ? curve.call(&IKwDbCurve::paramAtPointObject, target.get(), &param) : refuse(param);
}

Plenk::ErrorStatus paramAtDist(const CurveAccess& curve, double distance, double& param) {
  // On a curve of length 10, a distance of 12 is refused while 10 itself goes on. Negative
  // distances are not stopped here.
  if (curve && distance > curve.value(&IKwDbCurve::getCurveLength)) return refuse(param);
  return curve.call(&IKwDbCurve::paramAtDistFrom, 0, distance, &param, kParamAtDistOption);
}

Plenk::ErrorStatus firstDeriv(const CurveAccess& curve, double param, ZynGeVector3d& derivative) {
  Ref<IKwGeVector3d> first;
  curve.call(&IKwDbCurve::firstDerivAtParam, param, first.put());
  return copyVector(curve, first, derivative);
}

Plenk::ErrorStatus secondDeriv(const CurveAccess& curve, double param, ZynGeVector3d& derivative) {
  Ref<IKwGePoint3d> point;
  Ref<IKwGeVector3d> first;
  Ref<IKwGeVector3d> second;
  Ref<IKwGeVector3d> normal;
  // The host hands out all four objects in one call. Only the second derivative is used.
  curve.call(&IKwDbCurve::evaluateAtParam, param, point.put(), first.put(), second.put(), normal.put());
  return copyVector(curve, second, derivative);
}

Ref<IKwDbCurve> offsetGeometry(const CurveAccess& curve, double leftward) {
  Ref<IKwDbCurve> geometry;
  curve.call(&IKwDbCurve::offsetCurve, leftward, leftward, makeVectorObject(kPlaneNormal).get(), kOffsetTolerance,
             geometry.put());
  return geometry;
}

Plenk::ErrorStatus appendShapedAs(std::unique_ptr<ZynObject> curve, const Ref<IKwDbCurve>& geometry,
                                  ZynArray<void*>& curves) {
  const auto shape = implementationAs<IKwDbCurve>(curve.get());
  // Until the shape is set, the unique_ptr owns the new curve and deletes it on a failure. Only
  // then is it released into the array as a raw pointer, which someone else has to delete.
  if (!shape || !geometry || failed(shape->setCurveGeometry(geometry.get()))) return Plenk::kNotAvailable;
  curves.append(curve.release());
  return Plenk::kOk;
}

Plenk::ErrorStatus appendCloneShapedAs(const ZynDbCurve& curve, const Ref<IKwDbCurve>& geometry,
                                       ZynArray<void*>& curves) {
  return appendShapedAs(std::unique_ptr<ZynObject>(curve.clone()), geometry, curves);
}

// A multimap keeps points that share a parameter, in the order in which they came. Parameters 0.7,
// 0.2 and 0.5 come out as 0.2, 0.5 and 0.7. Starting param at 0 puts a point at the front if the
// host writes nothing.
void sortAlong(const CurveAccess& curve, std::vector<ZynGePoint3d>& points) {
  std::multimap<double, ZynGePoint3d> byParam;
  for (const ZynGePoint3d& point : std::exchange(points, {})) {
    double param = 0;
    curve.call(&IKwDbCurve::paramAtPointObject, makePointObject(point).get(), &param);
    if (!std::isnan(param)) byParam.emplace(param, point);
  }
  for (const auto& [param, point] : byParam) points.push_back(point);
}

}  // namespace curve_queries
