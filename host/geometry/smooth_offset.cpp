#include "host/geometry/smooth_offset.h"

#include <algorithm>
#include <cmath>

#include "host/geometry/angles.h"
#include "host/geometry/roots.h"

namespace zynhost::geo {
namespace {

constexpr double kFitTolerance = kEqualPoint / 5;
constexpr double kWidestFit = 1.0 / 4;
constexpr double kNarrowestFit = 1.0 / (1 << 16);

/// The parallel before any loop is cut out of it.
class RawOffset {
 public:
  explicit RawOffset(double distance) : distance_(distance) {}

  void follow(const Bezier& piece) {
    if (!pieces_.empty()) turnTo(piece);
    fit(piece, 0, 1);
    heading_ = piece.tangent(1);
  }

  /// Fills the gap that a corner at the start of the piece opens.
  void turnTo(const Bezier& piece) {
    const double turn = turnBetween(heading_, piece.tangent(0));
    if (std::abs(turn * distance_) <= kFitTolerance) return;
    folded_ = folded_ || turn * distance_ > 0;
    const Affine frame{leftOf(heading_) * distance_, -heading_ * distance_, piece.start()};
    for (const Bezier& round : Bezier::conic(frame, {0, turn})) pieces_.push_back(round);
  }

  /// Whether it runs backwards anywhere.
  bool folded() const { return folded_; }
  const std::vector<Bezier>& pieces() const { return pieces_; }

 private:
  struct Station {
    Vec2 point;
    Vec2 derivative;
  };

  Station stationAt(const Bezier& piece, double u) {
    const Jet jet = piece.at(u);
    const Vec2 tangent = piece.tangent(u);
    const double speed = norm(jet.first);
    const double parallelSpeed = speed - distance_ * fraction(cross(tangent, jet.second), speed);
    folded_ = folded_ || parallelSpeed < 0;
    return {jet.point + leftOf(tangent) * distance_, tangent * parallelSpeed};
  }

  void fit(const Bezier& piece, double from, double to) {
    // Rounding grows with the numbers, and no subdivision gets below it.
    constexpr double kRelativeNoise = 1e-13;
    const double width = to - from;
    const Station start = stationAt(piece, from);
    const Station end = stationAt(piece, to);
    const Bezier guess = Bezier::hermite(start.point, start.derivative * width, end.point, end.derivative * width);
    const double tolerance = std::max(kFitTolerance, kRelativeNoise * (norm(start.point) + piece.size()));
    const auto strays = [&](double u) {
      return distance(guess.at(u).point, stationAt(piece, from + width * u).point) > tolerance;
    };
    if (width > kWidestFit || (width > kNarrowestFit && (strays(0.5) || strays(0.25) || strays(0.75)))) {
      fit(piece, from, from + width / 2);
      fit(piece, from + width / 2, to);
    } else {
      pieces_.push_back(guess);
    }
  }

  double distance_;
  std::vector<Bezier> pieces_;
  Vec2 heading_;
  bool folded_ = false;
};

/// What remains of the pieces where they keep their distance from the curve.
std::vector<Bezier> withoutLoops(const std::vector<Bezier>& pieces, const Curve& curve, double clearance) {
  // The two sides of a cut overshoot their crossing, the further the flatter they cross.
  const double widestCut = kEqualPoint + std::sqrt(kEqualPoint * clearance);
  std::vector<Bezier> kept;
  for (const Bezier& piece : pieces) {
    const auto clear = [&](double u) {
      return curve.closest(piece.at(u).point).distance >= clearance - 1.5 * kFitTolerance;
    };
    const bool startClear = clear(0);
    const bool endClear = clear(1);
    if (!startClear && !endClear) continue;
    const Bezier rest = piece.part(startClear ? 0 : lastWhere(clear, 1, 0), endClear ? 1 : lastWhere(clear, 0, 1));
    if (!kept.empty() && distance(kept.back().end(), rest.start()) > widestCut) return {};
    kept.push_back(rest);
  }
  if (curve.closed() && !kept.empty() && distance(kept.back().end(), kept.front().start()) > widestCut) return {};
  return kept;
}

}  // namespace

std::vector<Bezier> smoothOffset(const Curve& curve, const std::vector<Bezier>& pieces, double distance) {
  std::vector<Bezier> sound;
  for (const Bezier& piece : pieces) {
    if (piece.size() > kEqualPoint) sound.push_back(piece);
  }
  if (sound.empty() || !std::isfinite(distance)) return {};

  RawOffset raw(distance);
  for (const Bezier& piece : sound) raw.follow(piece);
  if (curve.closed()) raw.turnTo(sound.front());
  std::vector<Bezier> result = raw.folded() ? withoutLoops(raw.pieces(), curve, std::abs(distance)) : raw.pieces();
  if (curve.closed() && !result.empty()) result.back().controls.back().point = result.front().start();
  return result;
}

}  // namespace zynhost::geo
