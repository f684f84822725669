/*
 * Finds the angle that a dimension shows, measures it, and draws its extension lines and arc. Two
 * crossing lines form four corners, and two rays from a centre leave two ways round; in both cases
 * the dimension's position picks one. The choice is made in corner and in Sector::angles, and
 * measuring and drawing both start from there, so that the number and the picture agree. All of it
 * is worked out in x and y alone.
 */
#include "host/annotations/angular_dimension.h"

#include <algorithm>
#include <cmath>

namespace zynhost {
namespace {

using geo::Vec2;

/// Directions that differ by less are one direction.
constexpr double kEqualAngle = 1e-9;

}  // namespace

// Between two lines

void TwoLineAngularDimension::fields(Archive& archive) {
  WithMovableText::fields(archive);
  archive(first_.start, first_.end, second_.start, second_.end);
}

std::optional<TwoLineAngularDimension::Corner> TwoLineAngularDimension::corner() const {
  Vec2 first = unit((first_.end - first_.start).xy());
  Vec2 second = unit((second_.end - second_.start).xy());
  const double sine = cross(first, second);
  // Written as a negation so that a NaN, too, counts as no corner.
  if (!(std::abs(sine) > kEqualAngle)) return std::nullopt;

  // With the first line along x from (0, 0) and the second along y from (3, -2), the cross product
  // is 3 and the sine 1, so the vertex is (3, 0).
  const Vec2 vertex = first_.start.xy() + first * (cross((second_.start - first_.start).xy(), second) / sine);
  const Vec2 toArc = position().xy() - vertex;
  // Splits toArc into a part along each line; a negative part reverses that line's ray. From (3,
  // 0) to an arc point at (1, 5) the parts are -2 and 5, so only the first is reversed. Both signs
  // are taken before either reversal, as the tests need the directions that sine came from.
  const bool turnsFirst = cross(toArc, second) / sine < 0;
  const bool turnsSecond = cross(first, toArc) / sine < 0;
  if (turnsFirst) first = -first;
  if (turnsSecond) second = -second;
  return Corner{vertex, {geo::angleOf(first), geo::turnBetween(first, second)}};
}

double TwoLineAngularDimension::measure() const {
  const std::optional<Corner> found = corner();
  return found ? std::abs(found->angles.sweep) : 0;
}

void TwoLineAngularDimension::trace(Strokes& strokes, Label label) const {
  const std::optional<Corner> found = corner();
  if (!found) return strokes.text(label, position().xy());

  const Vec2 vertex = found->vertex;
  const double radius = distance(vertex, position().xy());
  // An arc that ends on the line itself needs no extension line.
  const auto extend = [&](Strokes::End end, const Side& side, double angle) {
    const Vec2 ray = geo::direction(angle);
    // The braces choose the minmax that returns values, not references to the two temporaries. For
    // a side from 2 to 6 along the ray, an arc at radius 8 gets a line from 6 to 8, and one at 4 a
    // line of no length.
    const auto [low, high] = std::minmax({dot(side.start.xy() - vertex, ray), dot(side.end.xy() - vertex, ray)});
    strokes.extensionLine(end, vertex + ray * std::min(std::max(radius, low), high), vertex + ray * radius);
  };
  extend(Strokes::kFirst, first_, found->angles.at(0));
  extend(Strokes::kSecond, second_, found->angles.at(1));
  strokes.dimensionArc(vertex, radius, found->angles, label);
}

// Across a sector

geo::AngleRange Sector::angles(geo::Vec3 arcPoint) const {
  const Vec2 toFirst = (first - center).xy();
  const Vec2 toSecond = (second - center).xy();
  const double start = geo::angleOf(toFirst);
  const double turn = geo::turnBetween(toFirst, toSecond);
  if (std::min(norm(toFirst), norm(toSecond)) <= geo::kEqualPoint || std::abs(turn) <= kEqualAngle) return {start, 0};

  // An arc point on one of the rays gets the shorter way.
  const double fromMiddle = geo::turnBetween(geo::direction(start + turn / 2), (arcPoint - center).xy());
  const bool isWithin = std::abs(fromMiddle) <= std::abs(turn) / 2 + kEqualAngle;
  // Either way the sweep leads from the first ray to the second: where a turn of 90 degrees does
  // not pass the arc point, it becomes -270.
  return {start, isWithin ? turn : turn - std::copysign(geo::kTwoPi, turn)};
}

void Sector::trace(Strokes& strokes, geo::Vec3 arcPoint, const Label& label) const {
  const geo::AngleRange range = angles(arcPoint);
  const double radius = distance(center.xy(), arcPoint.xy());
  strokes.extensionLine(Strokes::kFirst, first.xy(), center.xy() + geo::direction(range.at(0)) * radius);
  strokes.extensionLine(Strokes::kSecond, second.xy(), center.xy() + geo::direction(range.at(1)) * radius);
  strokes.dimensionArc(center.xy(), radius, range, label);
}

double ThreePointAngularDimension::measure() const { return std::abs(sector().angles(position()).sweep); }

double ArcDimension::measure() const {
  // The radius is the distance to the first point and not to the arc point, so moving the
  // dimension straight outwards leaves the length alone. A radius of 10 and a quarter turn give
  // about 15.7.
  return distance(sector().center.xy(), sector().first.xy()) * std::abs(sector().angles(position()).sweep);
}

void ArcDimension::trace(Strokes& strokes, Label label) const {
  constexpr int kSignAbove = 1;
  label.arcSign = variables().dimarcsym == kSignAbove ? Label::ArcSign::kAbove : Label::ArcSign::kBefore;
  sector().trace(strokes, position(), label);
}

}  // namespace zynhost
