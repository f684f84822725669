#include "host/geometry/angles.h"

#include <cmath>

namespace zynhost::geo {
namespace {

constexpr double kEqualAngle = 1e-12;

double turnInto(const AngleRange& range, double angle) {
  return normalizedAngle(range.sweep < 0 ? range.start - angle : angle - range.start);
}

}  // namespace

double normalizedAngle(double angle) {
  const double turned = angle - kTwoPi * std::floor(angle / kTwoPi);
  // A tiny negative angle rounds up to a whole turn.
  return turned >= kTwoPi || turned < 0 ? 0 : turned;
}

double angleOf(Vec2 vector) { return normalizedAngle(std::atan2(vector.y, vector.x)); }

double turnBetween(Vec2 from, Vec2 to) { return std::atan2(cross(from, to), dot(from, to)); }

AngleRange AngleRange::counterClockwise(double from, double to) {
  const double sweep = normalizedAngle(to - from);
  return {from, sweep < kEqualAngle || sweep > kTwoPi - kEqualAngle ? kTwoPi : sweep};
}

bool AngleRange::full() const { return std::abs(sweep) > kTwoPi - kEqualAngle; }

bool AngleRange::contains(double angle) const { return turnInto(*this, angle) <= std::abs(sweep); }

double AngleRange::nearestParam(double angle) const {
  const double turn = turnInto(*this, angle);
  const double span = std::abs(sweep);
  if (turn <= span) return fraction(turn, span);
  return turn - span < kTwoPi - turn ? 1 : 0;
}

int AngleRange::quarters() const {
  return static_cast<int>(std::fmin(std::fmax(std::ceil(std::abs(sweep) / (kPi / 2) - kEqualAngle), 1), 4));
}

AngleRange AngleRange::grown(double from, double to) const {
  const AngleRange range = part(from, to);
  return range.full() ? AngleRange{start, std::copysign(kTwoPi, sweep)} : range;
}

}  // namespace zynhost::geo
