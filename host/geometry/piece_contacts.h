#pragma once

#include "host/geometry/arc.h"
#include "host/geometry/bezier.h"
#include "host/geometry/contacts.h"

namespace zynhost::geo {

/// A straight piece of a curve: the points `origin + heading * t` for t between two limits, which may be infinite.
struct Straight {
  Vec2 origin;
  /// A unit vector.
  Vec2 heading;
  double from;
  double to;
  /// The distance between the two points that gave the heading; the shorter, the less certain the heading is.
  double baseline;

  Vec2 point(double t) const { return origin + heading * t; }
  double along(Vec2 target) const { return dot(target - origin, heading); }
  /// Positive to the left.
  double beside(Vec2 target) const { return cross(heading, target - origin); }
  /// Whether a point of the whole line belongs to the piece, within the tolerance.
  bool holds(Vec2 target) const { return along(target) >= from - kEqualPoint && along(target) <= to + kEqualPoint; }
};

/// Every curve consists of straights, arcs and Béziers. These report where two such pieces meet.
void findContacts(const Straight& first, const Straight& second, Contacts& contacts);
void findContacts(const Straight& straight, const Arc& arc, Contacts& contacts);
void findContacts(const Arc& first, const Arc& second, Contacts& contacts);
void findContacts(const Straight& straight, const Bezier& bezier, Contacts& contacts);
void findContacts(const Arc& arc, const Bezier& bezier, Contacts& contacts);
void findContacts(const Bezier& first, const Bezier& second, Contacts& contacts);

}  // namespace zynhost::geo
