#include "host/geometry/curve.h"

#include <algorithm>
#include <cmath>

namespace zynhost::geo {

namespace {

/// There is a ceiling, so that no tolerance exhausts the memory.
int chordCount(double bend, double tolerance) {
  constexpr double kMostChords = 1 << 16;
  const double count = std::ceil(std::sqrt(bend / (8 * tolerance)));
  return count > 1 ? static_cast<int>(std::min(count, kMostChords)) : 1;
}

}  // namespace

std::vector<Vec2> Curve::evenChords(double bend, double tolerance, int leastCount) const {
  const int count = std::max(chordCount(bend, tolerance), leastCount);
  std::vector<Vec2> points;
  points.reserve(count + 1);
  for (int i = 0; i <= count; ++i) points.push_back(point(fraction(i, count)));
  return points;
}

Closest Curve::closest(Vec2 target) const {
  const double t = closestParam(target);
  const Vec2 foot = point(t);
  // Rounding must not decide on which side of the seam its own point falls.
  const bool atSeam = t > 0.5 && closed() && distance(foot, start()) <= kRoundingNoise;
  return {atSeam ? 0 : t, foot, distance(foot, target)};
}

std::pair<CurvePtr, CurvePtr> Curve::split(double t) const {
  const double before = lengthTo(t);
  if (before < kRoundingNoise) return {nullptr, between(0, 1)};
  if (length() - before < kRoundingNoise) return {between(0, 1), nullptr};
  return {between(0, t), between(t, 1)};
}

}  // namespace zynhost::geo
