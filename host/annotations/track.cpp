/*
 * Maps lengths along a dimension line to points, tangents and pieces of curve, and points back to
 * lengths. Both shapes use the same fields, and a turn rate of zero marks the straight one.
 */
#include "host/annotations/track.h"

#include <algorithm>
#include <cmath>

#include "host/geometry/arc.h"
#include "host/geometry/segment.h"

namespace zynhost {

using geo::Vec2;

Track Track::line(Vec2 first, Vec2 second) {
  Track track;
  track.origin_ = first;
  track.length_ = distance(first, second);
  // Points that coincide have no direction to normalise, so x stands in.
  track.direction_ = track.length_ > geo::kEqualPoint ? unit(second - first) : Vec2{1, 0};
  return track;
}

Track Track::arc(Vec2 center, double radius, geo::AngleRange angles) {
  Track track;
  track.origin_ = center;
  track.length_ = radius * std::abs(angles.sweep);
  track.radius_ = radius;
  track.startAngle_ = angles.start;
  // The signed angle per unit of length. Radius 2 and a sweep of minus a quarter turn give -0.5.
  track.turnRate_ = std::copysign(1 / radius, angles.sweep);
  return track;
}

Vec2 Track::point(double place) const {
  return origin_ + (isStraight() ? direction_ * place : geo::direction(angleAt(place)) * radius_);
}

Vec2 Track::tangent(double place) const {
  // The product is 1 or -1 and turns the tangent around for a clockwise arc.
  return isStraight() ? direction_ : leftOf(geo::direction(angleAt(place))) * (turnRate_ * radius_);
}

double Track::placeOf(Vec2 point) const {
  if (isStraight()) return dot(point - origin_, direction_);
  const double middle = length_ / 2;
  // Dividing by the signed rate turns the angle from the middle back into a length.
  return middle + geo::turnBetween(geo::direction(angleAt(middle)), point - origin_) / turnRate_;
}

double Track::bend(double place, double distance, Vec2 side) const {
  // An arc bends only towards its centre.
  if (isStraight() || dot(side, origin_ - point(place)) <= 0) return 0;
  // Radius 5 and distance 3 give 5 - 4 = 1. Beyond the radius the root is held at zero, which
  // gives the whole radius.
  return radius_ - std::sqrt(std::max(radius_ * radius_ - distance * distance, 0.0));
}

geo::CurvePtr Track::part(double from, double to) const {
  // Written as a negation so that NaN also ends here.
  if (!(to - from > geo::kEqualPoint)) return nullptr;
  if (isStraight()) return geo::shared(geo::Segment(point(from), point(to)));
  const double sweep = std::clamp((to - from) * turnRate_, -geo::kTwoPi, geo::kTwoPi);
  return geo::shared(geo::Arc(origin_, radius_, angleAt(from), sweep));
}

}  // namespace zynhost
