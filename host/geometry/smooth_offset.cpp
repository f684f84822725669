#include "host/geometry/smooth_offset.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>

#include "host/geometry/angles.h"
#include "host/geometry/roots.h"

namespace zynhost::geo {
namespace {

constexpr double kFitTolerance = kEqualPoint / 5;
constexpr double kWidestFit = 1.0 / 4;
constexpr double kNarrowestFit = 1.0 / (1 << 16);
/// How much nearer than the distance the curve may come to a point of the parallel that counts as keeping it.
constexpr double kClearTolerance = 1.5 * kFitTolerance;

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

/// A point of a piece, and how much nearer than the clearance the curve comes to it.
struct Probe {
  double u;
  double shortfall;

  bool isClear() const { return shortfall <= kClearTolerance; }
};

/// Cuts the loops out of a chain of pieces: keeps what lies at the clearance from the curve, and drops what lies
/// nearer.
class LoopCutter {
 public:
  LoopCutter(const Curve& curve, double clearance) : curve_(curve), clearance_(clearance) {}

  /// Takes the next piece of the chain. Answers false when what it keeps falls apart.
  bool follow(const Bezier& piece) {
    const bool continues = piece.start() == lastEnd_;
    reach_ -= (continues ? 0 : distance(lastEnd_, piece.start())) + piece.size();
    lastEnd_ = piece.end();
    if (reach_ > kClearTolerance) {
      lastEndShortfall_.reset();
      return true;
    }
    const Probe start = continues && lastEndShortfall_ ? Probe{0, *lastEndShortfall_} : probe(piece, 0);
    const Probe end = probe(piece, 1);
    lastEndShortfall_ = reach_ = end.shortfall;
    if (!start.isClear() && !end.isClear()) {
      dropped_.push_back({&piece, start, end});
      return true;
    }
    const Bezier rest = piece.part(start.isClear() ? 0 : edge(piece, 1, 0), end.isClear() ? 1 : edge(piece, 0, 1));
    if (gapTo(rest) > kEqualPoint) {
      // A piece whose ends lie in loops may still come clear in between, as round the tip of a tight bend. What is
      // found there only counts if it leads on to the rest.
      const std::size_t before = kept_.size();
      for (const Dropped& each : dropped_) findClear(*each.piece, each.start, each.end);
      if (gapTo(rest) > widestCut()) kept_.resize(before);
    }
    if (gapTo(rest) > widestCut()) return false;
    dropped_.clear();
    kept_.push_back(rest);
    return true;
  }

  /// Whether the last of what it keeps comes back to the first.
  bool closes() const { return kept_.empty() || distance(kept_.back().end(), kept_.front().start()) <= widestCut(); }

  std::vector<Bezier> kept() && { return std::move(kept_); }

 private:
  struct Dropped {
    const Bezier* piece;
    Probe start;
    Probe end;
  };

  Probe probe(const Bezier& piece, double u) const {
    return {u, clearance_ - curve_.closest(piece.at(u).point).distance};
  }

  /// The last clear place on the way from a clear one to one in a loop.
  double edge(const Bezier& piece, double clear, double inLoop) const {
    return lastWhere([&](double u) { return probe(piece, u).isClear(); }, clear, inLoop);
  }

  /// The two sides of a cut overshoot their crossing, the further the flatter they cross.
  double widestCut() const { return kEqualPoint + std::sqrt(kEqualPoint * clearance_); }

  /// Nothing when there is nothing to join.
  double gapTo(const Bezier& next) const { return kept_.empty() ? 0 : distance(kept_.back().end(), next.start()); }

  /// Keeps, in order, what comes clear between two points that lie in loops and joins on to what is kept. A shortfall
  /// changes no faster than the point moves, so a stretch shorter than the shortfalls at its ends cannot come clear.
  void findClear(const Bezier& piece, const Probe& from, const Probe& to) {
    const double size = piece.part(from.u, to.u).size();
    if (size <= kFitTolerance || size < from.shortfall + to.shortfall - 2 * kClearTolerance) return;
    const Probe middle = probe(piece, (from.u + to.u) / 2);
    if (!middle.isClear()) {
      findClear(piece, from, middle);
      findClear(piece, middle, to);
      return;
    }
    const Bezier found = piece.part(edge(piece, middle.u, from.u), edge(piece, middle.u, to.u));
    if (gapTo(found) <= widestCut()) kept_.push_back(found);
  }

  const Curve& curve_;
  double clearance_;
  /// A shortfall changes no faster than the point moves, so the chain stays in a loop for at least as long as the
  /// shortfall at the last point that was looked at, less the way it has come since.
  double reach_ = -std::numeric_limits<double>::infinity();
  Vec2 lastEnd_;
  /// Where the end of the last piece was looked at.
  std::optional<double> lastEndShortfall_;
  std::vector<Bezier> kept_;
  /// The pieces since the last one kept whose ends lie in loops, but which may come clear in between.
  std::vector<Dropped> dropped_;
};

/// What remains of the pieces where they keep their distance from the curve.
std::vector<Bezier> withoutLoops(const std::vector<Bezier>& pieces, const Curve& curve, double clearance) {
  LoopCutter cutter(curve, clearance);
  for (const Bezier& piece : pieces) {
    if (!cutter.follow(piece)) return {};
  }
  return curve.closed() && !cutter.closes() ? std::vector<Bezier>{} : std::move(cutter).kept();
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
