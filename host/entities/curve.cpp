/*
 * Answers queries about a curve from its shape, by a parameter that runs from 0 at the start to 1
 * at the end. Points, lengths and nearest parameters go through virtual functions that a subclass
 * can replace. Changes pass through `setShape`, which may refuse, and new curves come from
 * `derived`.
 */
#include "host/entities/curve.h"

#include "host/entities/pieces.h"

namespace zynhost {

bool Curve::transform(const Transform& map) {
  // The image is null when the shape has none under this map, and the curve then stays as it is.
  // The height at the start serves for the whole curve.
  const geo::CurvePtr image = shape()->transformed(map.plane);
  return image && setShape(*image, map.height(heightAt(0)));
}

std::vector<geo::Vec3> Curve::grips() const {
  std::vector<geo::Vec3> grips;
  for (const geo::Vec2 grip : shape()->grips()) grips.push_back(geo::lifted(grip, heightAt(0)));
  return grips;
}

HRESULT Curve::getEndPointObjects(IKwGePoint3d** start, IKwGePoint3d** end) {
  getStartPointObject(start);
  return getEndPointObject(end);
}

HRESULT Curve::distBetweenParams(double from, double to, double* out) {
  return answer(lengthTo(to) - lengthTo(from), out);
}

HRESULT Curve::paramAtDistFrom(double from, double distance, double* out, long) {
  // Works by length from the start: with 4 units before `from` and a distance of 6, it looks up
  // length 10. A negative distance goes back.
  return answer(paramAtLength(lengthTo(from) + distance), out);
}

HRESULT Curve::isPointOnCurve(IKwGePoint3d* point, VARIANT_BOOL* out) {
  const geo::Vec3 target = valueOf(point);
  // The nearest parameter is by default found as seen from above, but the distance is taken in
  // space, so a point 5 above the curve is not on it.
  return answer(geo::distance(pointAt(closestParam(target)), target) <= geo::equalPointAt(target), out);
}

HRESULT Curve::paramAtPointObject(IKwGePoint3d* point, double* out) {
  return answer(closestParam(valueOf(point)), out);
}

HRESULT Curve::evaluateAtParam(double param, IKwGePoint3d** point, IKwGeVector3d** first, IKwGeVector3d** second,
                               IKwGeVector3d** normal) {
  answer(pointAt(param), point);
  answer(derivativeAt(param), first);
  answer(geo::lifted(shape()->secondDerivative(param)), second);
  return answer({0, 0, 1}, normal);
}

HRESULT Curve::closestPointOnCurve(IKwGePoint3d* point, double* param, IKwGePoint3d** closest, double* distance) {
  const geo::Vec3 target = valueOf(point);
  *param = closestParam(target);
  const geo::Vec3 found = pointAt(*param);
  *distance = geo::distance(found, target);
  return answer(found, closest);
}

HRESULT Curve::setCurveGeometry(IKwDbCurve* geometry) {
  const Curve* source = as<Curve>(geometry);
  return source && setShape(*source->shape(), source->heightAt(0)) ? S_OK : E_INVALIDARG;
}

HRESULT Curve::offsetCurve(double startDistance, double endDistance, IKwGeVector3d*, double, IKwDbCurve** out) {
  // Only an even offset can be made: distances 2 and 2 give a parallel curve, 2 and 3 fail.
  const geo::CurvePtr parallel = startDistance == endDistance ? shape()->offset(startDistance) : nullptr;
  return parallel ? handOut(derived(parallel), out) : E_FAIL;
}

HRESULT Curve::extendedCopy(double length, IKwDbCurve** out) {
  return handOut(derived(shape()->extended(length)), out);
}

HRESULT Curve::splitAtPoint(IKwGePoint3d* point, IKwDbCurve** first, IKwDbCurve** second, long* count) {
  const auto [before, after] = shape()->split(closestParam(valueOf(point)));
  handOut(derived(before), first);
  handOut(derived(after), second);
  // Either half may be null, and is then not counted.
  return answer((before ? 1 : 0) + (after ? 1 : 0), count);
}

Ref<Curve> Curve::derived(const geo::CurvePtr& shape) const {
  if (!shape) return nullptr;
  const Ref<Curve> sibling = as<Curve>(makeObject(kind()).get());
  // A derived shape need not fit the class it came from. `setShape` then answers false, and
  // `curveFor` makes a curve from the shape instead.
  return sibling->setShape(*shape, heightAt(0)) ? sibling : curveFor(*shape, heightAt(0));
}

}  // namespace zynhost
