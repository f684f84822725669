#include "host/geometry/arc.h"

#include <array>
#include <cmath>

#include "host/geometry/ellipse.h"

namespace zynhost::geo {
namespace {

// Below this, the centre lies so far away that rounding costs more than taking the chord for the arc.
constexpr double kLeastBulge = 1e-8;
constexpr std::array<Vec2, 4> kQuadrants{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};

}  // namespace

Arc::Arc(Vec2 center, double radius, AngleRange angles)
    : center_(center),
      radius_(std::abs(radius)),
      angles_(angles),
      toStart_(direction(angles.start)),
      toEnd_(angles.full() ? toStart_ : direction(angles.at(1))) {}

std::optional<Arc> Arc::through(Vec2 start, Vec2 passed, Vec2 end) {
  const Vec2 first = passed - start;
  const Vec2 second = end - passed;
  if (std::abs(cross(first, second)) <= kLeastBulge * norm(first) * norm(second)) return std::nullopt;
  // The two chords turn by half the sweep.
  return bulging(start, end, std::tan(turnBetween(first, second) / 2));
}

std::optional<Arc> Arc::bulging(Vec2 start, Vec2 end, double bulge) {
  if (std::abs(bulge) < kLeastBulge || start == end) return std::nullopt;
  const Vec2 chord = end - start;
  const Vec2 toCenter = chord / 2 + leftOf(chord) * ((1 / bulge - bulge) / 4);
  if (!isFinite(toCenter)) return std::nullopt;
  return Arc(start + toCenter, norm(toCenter), angleOf(-toCenter), 4 * std::atan(bulge));
}

bool Arc::spans(Vec2 outward) const {
  if (closed()) return true;
  const bool afterStart = cross(toStart_, outward) * sweep() >= 0;
  const bool beforeEnd = cross(outward, toEnd_) * sweep() >= 0;
  if (std::abs(sweep()) > kPi) return afterStart || beforeEnd;
  // The two tests alone would let an arc without sweep span the opposite direction as well.
  return afterStart && beforeEnd && (std::abs(sweep()) > kPi / 2 || dot(toStart_, outward) >= 0);
}

double Arc::closestParam(Vec2 target) const { return angles_.nearestParam(angleOf(target - center_)); }

Box Arc::bounds() const {
  Box box;
  box.add(start());
  box.add(end());
  for (const Vec2 quadrant : kQuadrants) {
    if (spans(quadrant)) box.add(center_ + quadrant * radius_);
  }
  return box;
}

std::vector<Vec2> Arc::grips() const {
  if (!closed()) return {start(), point(0.5), end(), center_};
  std::vector<Vec2> points{center_};
  for (const Vec2 quadrant : kQuadrants) points.push_back(center_ + quadrant * radius_);
  return points;
}

std::vector<Vec2> Arc::flattened(double tolerance) const {
  return evenChords(norm(secondDerivative(0)), tolerance, angles_.quarters());
}

CurvePtr Arc::offset(double distance) const {
  const double radius = sweep() > 0 ? radius_ - distance : radius_ + distance;
  return radius > kRoundingNoise && std::isfinite(radius) ? shared(Arc(center_, radius, angles_)) : nullptr;
}

CurvePtr Arc::extended(double length) const {
  const double growth = paramAtLength(length);
  return shared(Arc(center_, radius_, angles_.grown(-growth, 1 + growth)));
}

CurvePtr Arc::transformed(const Affine& map) const {
  if (!map.isSimilarity()) return shared(Ellipse::imageOfUnitArc(map * frame(), angles_));
  const double startAngle = angleOf(map.vector(toStart_));
  return shared(Arc(map.point(center_), radius_ * map.scale(), startAngle, map.mirrors() ? -sweep() : sweep()));
}

}  // namespace zynhost::geo
