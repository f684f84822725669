#include "host/geometry/intersection.h"

#include <cmath>
#include <cstddef>

#include "host/geometry/ellipse.h"
#include "host/geometry/piece_contacts.h"
#include "host/geometry/polyline.h"
#include "host/geometry/ray.h"
#include "host/geometry/spline.h"

namespace zynhost::geo {
namespace {

constexpr Box kEverywhere{{-Box::kFar, -Box::kFar}, {Box::kFar, Box::kFar}};
/// A ray reaches so far that it would meet a parallel whose direction is off by rounding alone, as that of a short line
/// that has been lengthened. So its own direction counts as no more certain than a short segment's.
constexpr double kRayBaseline = 0.1;

/// Which ends of a segment or an arc go on.
struct OpenEnds {
  bool start;
  bool end;
};

template <class Visitor>
void visitSegmentOrArc(const Curve& curve, OpenEnds open, const Visitor& visit) {
  if (const Arc* arc = curve.as<Arc>()) {
    return open.start || open.end ? visit(Arc::circle(arc->center(), arc->radius())) : visit(*arc);
  }
  const Segment& segment = *curve.as<Segment>();
  const double length = segment.lengthTo(1);
  if (!isFinitePositive(length)) return;
  visit(Straight{segment.point(0), segment.derivative(0) / length, open.start ? -Box::kFar : 0,
                 open.end ? Box::kFar : length, length});
}

template <class Visitor>
void visitPolyline(const Polyline& polyline, bool extend, const Box& window, const Visitor& visit) {
  polyline.forEachSegmentIn(window, [&](std::size_t i) { visitSegmentOrArc(polyline.segment(i), {}, visit); });
  if (!extend || polyline.closed() || polyline.segmentCount() == 0) return;
  std::size_t first = 0;
  std::size_t last = polyline.segmentCount() - 1;
  while (first < last && polyline.segment(first).length() == 0) ++first;
  while (first < last && polyline.segment(last).length() == 0) --last;
  visitSegmentOrArc(polyline.segment(first), {true, first == last}, visit);
  if (first != last) visitSegmentOrArc(polyline.segment(last), {false, true}, visit);
}

/// Visits the straights, arcs and Béziers of a curve, leaving out some of those that lie outside the window.
template <class Visitor>
void forEachPiece(const Curve& curve, bool extend, const Box& window, const Visitor& visit) {
  switch (curve.kind()) {
    case Curve::Kind::kSegment:
    case Curve::Kind::kArc:
      return visitSegmentOrArc(curve, {extend, extend}, visit);
    case Curve::Kind::kRay:
      if (curve.derivative(0) == Vec2{}) return;
      return visit(
          Straight{curve.start(), curve.derivative(0), curve.as<Ray>()->firstParam(), Box::kFar, kRayBaseline});
    case Curve::Kind::kEllipse: {
      const Ellipse& ellipse = *curve.as<Ellipse>();
      for (const Bezier& piece : Bezier::conic(ellipse.frame(), extend ? AngleRange{} : ellipse.angles())) visit(piece);
      return;
    }
    case Curve::Kind::kSpline:
      return curve.as<Spline>()->forEachPieceIn(window, visit);
    case Curve::Kind::kPolyline:
      return visitPolyline(*curve.as<Polyline>(), extend, window, visit);
  }
}

Box roughBounds(const Straight& straight) {
  if (std::isinf(straight.from) || std::isinf(straight.to)) return kEverywhere;
  return Segment(straight.point(straight.from), straight.point(straight.to)).bounds();
}

Box roughBounds(const Arc& arc) { return Box::around(arc.center()).grown(arc.radius()); }

Box roughBounds(const Bezier& bezier) { return bezier.hull(); }

template <class First, class Second>
void meet(const First& first, const Second& second, Contacts& contacts) {
  if constexpr (requires { findContacts(first, second, contacts); }) {
    findContacts(first, second, contacts);
  } else {
    findContacts(second, first, contacts);
  }
}

}  // namespace

Meetings intersections(const Curve& first, const Curve& second, Extension extension) {
  const bool extend = extension == Extension::kBoth;
  Contacts contacts(first, second, extension);
  forEachPiece(first, extend, kEverywhere, [&](const auto& piece) {
    forEachPiece(second, extend, roughBounds(piece).grown(kEqualPoint),
                 [&](const auto& other) { meet(piece, other, contacts); });
  });
  return contacts.points();
}

}  // namespace zynhost::geo
