/*
 * Works out a segment's feet of perpendiculars, box and parallels from its two ends alone,
 * building a new segment for each change.
 */
#include "host/geometry/segment.h"

#include <algorithm>

namespace zynhost::geo {

double Segment::project(Vec2 target) const {
  const Vec2 along = end_ - start_;
  // From (0, 0) to (10, 0), the target (15, 3) gives 150 / 100 = 1.5, which `closestParam` then
  // clamps to 1.
  return fraction(dot(target - start_, along), dot(along, along));
}

double Segment::closestParam(Vec2 target) const { return std::clamp(project(target), 0.0, 1.0); }

Box Segment::bounds() const {
  Box box;
  box.add(start_);
  box.add(end_);
  return box;
}

CurvePtr Segment::offset(double distance) const {
  const Vec2 shift = leftOf(unit(end_ - start_)) * distance;
  if (start_ == end_ || !isFinite(start_ + shift)) return nullptr;
  return shared(Segment(start_ + shift, end_ + shift));
}

CurvePtr Segment::extended(double length) const {
  const Vec2 growth = unit(end_ - start_) * length;
  return shared(Segment(start_ - growth, end_ + growth));
}

}  // namespace zynhost::geo
