/*
 * Clamps, cuts and moves the endless line, handing each finite stretch to `Segment` and leaving
 * the ray itself unchanged.
 */
#include "host/geometry/ray.h"

#include <algorithm>

#include "host/geometry/segment.h"

namespace zynhost::geo {

double Ray::closestParam(Vec2 target) const { return std::max(dot(target - base_, direction_), firstParam()); }

Box Ray::bounds() const { return Segment(start(), end()).bounds(); }

CurvePtr Ray::part(double from, double to) const { return shared(Segment(point(from), point(to))); }

std::pair<CurvePtr, CurvePtr> Ray::split(double t) const {
  // With nothing ahead of the cut, the whole ray is the second half; a construction line starts at
  // minus infinity, so a finite cut gives two halves.
  if (t < firstParam() + kRoundingNoise) return {nullptr, shared(*this)};
  const Ray rest(point(t), direction_);
  return {reach_ == Reach::kForward ? between(0, t) : rest.reversed(), shared(rest)};
}

CurvePtr Ray::offset(double distance) const {
  const Vec2 base = base_ + leftOf(direction_) * distance;
  return direction_ != Vec2{} && isFinite(base) ? shared(Ray(base, direction_, reach_)) : nullptr;
}

CurvePtr Ray::transformed(const Affine& map) const {
  return shared(Ray(map.point(base_), map.vector(direction_), reach_));
}

}  // namespace zynhost::geo
