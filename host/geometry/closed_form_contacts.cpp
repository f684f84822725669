// Straights and arcs meet where their whole lines and circles do, if both pieces hold that point.

#include <algorithm>
#include <cmath>

#include "host/geometry/piece_contacts.h"

namespace zynhost::geo {
namespace {

bool holds(const Straight& straight, Vec2 point) { return straight.holds(point); }

bool holds(const Arc& arc, Vec2 point) {
  return arc.spans(point - arc.center()) || distance(point, arc.start()) <= kEqualPoint ||
         distance(point, arc.end()) <= kEqualPoint;
}

double gapToCarrier(const Straight& straight, Vec2 point) { return std::abs(straight.beside(point)); }
double gapToCarrier(const Arc& arc, Vec2 point) { return std::abs(distance(point, arc.center()) - arc.radius()); }

/// Visits each end with the direction in which the piece leaves it.
template <class Visitor>
void forEachEnd(const Straight& straight, const Visitor& visit) {
  if (std::isfinite(straight.from)) visit(straight.point(straight.from), straight.heading);
  if (std::isfinite(straight.to)) visit(straight.point(straight.to), -straight.heading);
}

template <class Visitor>
void forEachEnd(const Arc& arc, const Visitor& visit) {
  if (arc.closed()) return;
  visit(arc.start(), arc.derivative(0));
  visit(arc.end(), -arc.derivative(1));
}

template <class First, class Second>
void addEndsOn(const First& piece, const Second& other, double slope, Contacts& contacts) {
  forEachEnd(piece, [&](Vec2 end, Vec2) {
    const double gap = gapToCarrier(other, end);
    if (gap <= kEqualPoint && holds(other, end)) contacts.addEnd(end, gap, slope);
  });
}

/// Where the carriers meet at a flat angle, an end can touch the other piece though it stops well short of that point.
template <class First, class Second>
void offer(Vec2 point, double slope, const First& first, const Second& second, Contacts& contacts) {
  constexpr double kSteep = 0.7;
  if (holds(first, point) && holds(second, point)) return contacts.add({point, Contact::kClosedForm, slope});
  if (std::abs(slope) > kSteep) return;
  addEndsOn(first, second, slope, contacts);
  addEndsOn(second, first, slope, contacts);
}

/// On one line or circle, two pieces have a point in common only where one starts as the other stops.
template <class Piece>
void addButtJoints(const Piece& first, const Piece& second, Contacts& contacts) {
  forEachEnd(first, [&](Vec2 end, Vec2 inward) {
    forEachEnd(second, [&](Vec2 otherEnd, Vec2 otherInward) {
      if (distance(end, otherEnd) <= kEqualPoint && dot(inward, otherInward) <= 0) {
        contacts.add({end, Contact::kClosedForm});
      }
    });
  });
}

}  // namespace

void findContacts(const Straight& first, const Straight& second, Contacts& contacts) {
  const double slope = cross(first.heading, second.heading);
  if (std::abs(slope) * std::min(first.baseline, second.baseline) <= kRoundingNoise) {
    return addButtJoints(first, second, contacts);
  }
  offer(first.point(second.beside(first.origin) / slope), slope, first, second, contacts);
}

void findContacts(const Straight& straight, const Arc& arc, Contacts& contacts) {
  const double beside = std::abs(straight.beside(arc.center()));
  const double depth = arc.radius() - beside;
  if (!(depth >= -kEqualPoint)) return;
  const double foot = straight.along(arc.center());
  if (depth <= kEqualPoint) return offer(straight.point(foot), 0, straight, arc, contacts);
  const double halfChord = std::sqrt(depth * (arc.radius() + beside));
  for (const double t : {foot - halfChord, foot + halfChord}) {
    offer(straight.point(t), halfChord / arc.radius(), straight, arc, contacts);
  }
}

void findContacts(const Arc& first, const Arc& second, Contacts& contacts) {
  // Reckoned from the smaller circle, whose numbers are the more exact.
  if (second.radius() < first.radius()) return findContacts(second, first, contacts);
  const double small = first.radius();
  const double large = second.radius();
  const double apart = distance(first.center(), second.center());
  if (apart <= kEqualPoint) return addButtJoints(first, second, contacts);
  const double outerDepth = small + large - apart;
  const double innerDepth = apart - (large - small);
  if (!(outerDepth >= -kEqualPoint && innerDepth >= -kEqualPoint)) return;

  const Vec2 axis = (second.center() - first.center()) / apart;
  if (outerDepth <= kEqualPoint) return offer(first.center() + axis * small, 0, first, second, contacts);
  if (innerDepth <= kEqualPoint) return offer(first.center() - axis * small, 0, first, second, contacts);
  const double along = (small * small + (apart - large) * (apart + large)) / (2 * apart);
  const double halfChord = std::sqrt((small - along) * (small + along));
  for (const double side : {halfChord, -halfChord}) {
    offer(first.center() + axis * along + leftOf(axis) * side, halfChord * apart / (small * large), first, second,
          contacts);
  }
}

}  // namespace zynhost::geo
