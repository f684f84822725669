/*
 * Finds where loops cross a stack of horizontal lines, and turns the crossings of a line into the
 * stretches that lie inside. The scanner walks round each loop edge by edge, keeps the last point
 * it reached so that gaps are closed by straight segments, and files each crossing under its line.
 * Crossings are sorted from left to right only at the end, and the search for stretches relies on
 * that order.
 */
#include "host/graphics/scan_lines.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "host/geometry/bezier.h"
#include "host/geometry/intersection.h"
#include "host/geometry/polyline.h"
#include "host/geometry/ray.h"
#include "host/geometry/segment.h"
#include "host/geometry/spline.h"

// A crossing is a change between "above the line" and "not above it" on the way round a loop. That way ends where it
// starts, so the changes come in pairs however the rounding falls; the intersections only tell where they are.

namespace zynhost::gfx {
namespace {

using geo::Bezier;
using geo::Curve;
using geo::Vec2;

Vec2 pointOf(const Curve& curve, double t) { return curve.point(t); }
// The end is taken as it is stored, since a computed one could round to the other side of the line
// and leave a change without its partner.
Vec2 pointOf(const Bezier& piece, double t) { return t == 1 ? piece.end() : piece.at(t).point; }

/// The parameters at which an edge meets the line.
std::vector<double> meetings(const Curve& curve, double y) {
  // From height 0 to 4, a line at 3 gives 0.75. A line that misses the segment is clamped to an
  // end, where no change of side is found.
  if (curve.as<geo::Segment>()) {
    return {std::clamp(geo::fraction(y - curve.start().y, curve.end().y - curve.start().y), 0.0, 1.0)};
  }
  const geo::Ray line({curve.start().x, y}, {1, 0}, geo::Ray::Reach::kBothWays);
  std::vector<double> params;
  for (const Vec2 point : intersections(line, curve)) params.push_back(curve.closest(point).param);
  return params;
}

std::vector<double> meetings(const Bezier& piece, double y) {
  std::vector<double> params;
  piece.heightAlong({0, 1}, {piece.start().x, y}).forEachRoot([&](double t) { params.push_back(t); });
  return params;
}

class Scanner {
 public:
  explicit Scanner(const ScanLines& lines) : lines_(lines), crossings_(lines.count) {}

  void goRound(const Loop& loop) {
    // One unbounded curve leaves out the whole loop, as the rest would not close.
    if (loop.empty() || !std::ranges::all_of(loop, isBounded)) return;
    tip_ = loop.front()->start();
    for (const geo::CurvePtr& curve : loop) followInPieces(*curve);
    scan(geo::Segment(tip_, loop.front()->start()));
  }

  std::vector<std::vector<Crossing>> finish() && {
    for (std::vector<Crossing>& line : crossings_) std::ranges::sort(line, {}, &Crossing::x);
    return std::move(crossings_);
  }

 private:
  /// Intersections with the whole curve would miss where it runs along a line, or doubles back on itself.
  void followInPieces(const Curve& curve) {
    if (const auto* polyline = curve.as<geo::Polyline>()) {
      for (std::size_t i = 0; i < polyline->segmentCount(); ++i) follow(polyline->segment(i));
    } else if (const auto* spline = curve.as<geo::Spline>()) {
      spline->forEachPieceIn(curve.bounds().grown(1), [&](const Bezier& piece) { follow(piece); });
    } else {
      follow(curve);
    }
  }

  template <class Edge>
  void follow(const Edge& edge) {
    // Compared exactly, without a tolerance: even a tiny gap can straddle a line, and its change
    // of side has to be counted.
    if (tip_ != edge.start()) scan(geo::Segment(tip_, edge.start()));
    scan(edge);
    tip_ = edge.end();
  }

  template <class Edge>
  void scan(const Edge& edge) {
    const geo::Box box = edge.bounds();
    // The end is exclusive, and the second spacing is a margin for rounding. A line too many finds
    // no change of side and adds nothing.
    const std::size_t end = lineNear(box.max.y + 2 * lines_.spacing);
    for (std::size_t line = lineNear(box.min.y); line < end; ++line) scan(edge, lines_.y(line), crossings_[line]);
  }

  // Looks at the side halfway between neighbouring breaks, so an edge that only touches the line
  // adds nothing. Rising from 0 to 4 past a line at 3, the breaks are 0, 0.75 and 1; the edge is
  // at 1.5 before the middle one and at 3.5 after it, which makes one crossing there with a rise
  // of 1.
  template <class Edge>
  static void scan(const Edge& edge, double y, std::vector<Crossing>& crossings) {
    std::vector<double> breaks = meetings(edge, y);
    breaks.insert(breaks.end(), {0, 1});
    std::ranges::sort(breaks);
    bool wasAbove = edge.start().y > y;
    for (std::size_t i = 0; i < breaks.size(); ++i) {
      const double beyond = i + 1 < breaks.size() ? (breaks[i] + breaks[i + 1]) / 2 : 1;
      const bool isAbove = pointOf(edge, beyond).y > y;
      if (isAbove != wasAbove) crossings.push_back({pointOf(edge, breaks[i]).x, isAbove ? 1 : -1});
      wasAbove = isAbove;
    }
  }

  /// The line at or below a height, kept between 0 and the count.
  std::size_t lineNear(double y) const {
    // Limited before the cast, because a negative or oversized number has no defined value in the
    // unsigned type.
    const double line = std::floor((y - lines_.firstY) / lines_.spacing);
    return static_cast<std::size_t>(line > 0 ? std::min(line, static_cast<double>(lines_.count)) : 0);
  }

  ScanLines lines_;
  std::vector<std::vector<Crossing>> crossings_;
  Vec2 tip_;
};

}  // namespace

std::vector<std::vector<Crossing>> crossingsOf(const std::vector<Loop>& loops, const ScanLines& lines) {
  Scanner scanner(lines);
  for (const Loop& loop : loops) scanner.goRound(loop);
  return std::move(scanner).finish();
}

// For crossings at 0, 2, 5 and 8 with rises 1, 1, -1 and -1, even-odd gives 0 to 2 and 5 to 8,
// while non-zero gives 0 to 8 in one stretch.
std::vector<Stretch> stretchesInside(const std::vector<Crossing>& crossings, FillRule rule) {
  std::vector<Stretch> stretches;
  int winding = 0;
  for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
    winding += crossings[i].rise;
    const bool isInside = rule == FillRule::kEvenOdd ? i % 2 == 0 : winding != 0;
    if (!isInside) continue;
    const Stretch stretch{crossings[i].x, crossings[i + 1].x};
    // Stretches that adjoin are merged, so that a boundary inside a united area does not cut a
    // line in two.
    if (!stretches.empty() && stretch.from - stretches.back().to <= geo::kEqualPoint) {
      stretches.back().to = stretch.to;
    } else if (stretch.to - stretch.from > geo::kEqualPoint) {
      stretches.push_back(stretch);
    }
  }
  return stretches;
}

}  // namespace zynhost::gfx
