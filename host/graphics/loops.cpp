#include "host/graphics/loops.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <list>

#include "host/geometry/intersection.h"
#include "host/geometry/segment.h"
#include "host/graphics/scan_lines.h"

namespace zynhost::gfx {
namespace {

using geo::Box;
using geo::CurvePtr;
using geo::equalPointAt;
using geo::kEqualPoint;
using geo::Vec2;

/// Takes the curve that best carries the loop on, running its way; null when the loop's own start is nearer.
CurvePtr takeNext(const Loop& loop, std::list<CurvePtr>& loose) {
  const Vec2 tip = loop.back()->end();
  double gap = distance(tip, loop.front()->start());
  auto best = loose.end();
  for (auto curve = loose.begin(); curve != loose.end() && gap > kEqualPoint; ++curve) {
    const double nearer = std::min(distance(tip, (*curve)->start()), distance(tip, (*curve)->end()));
    if (nearer >= gap || (*curve)->closed()) continue;
    gap = nearer;
    best = curve;
  }
  if (best == loose.end()) return nullptr;
  CurvePtr next = *best;
  loose.erase(best);
  return distance(tip, next->end()) < distance(tip, next->start()) ? next->reversed() : next;
}

bool holds(const Box& outer, const Box& inner) {
  return outer.min.x <= inner.min.x + kEqualPoint && outer.min.y <= inner.min.y + kEqualPoint &&
         inner.max.x <= outer.max.x + kEqualPoint && inner.max.y <= outer.max.y + kEqualPoint;
}

/// A loop, with what the question whether one lies inside another asks of it over and over.
struct Outline {
  explicit Outline(const Loop& loop) : loop(&loop), box(boundsOf(loop)) {
    for (std::size_t i = 0; i < loop.size(); ++i) {
      edges.push_back(loop[i]);
      const Vec2 next = loop[(i + 1) % loop.size()]->start();
      if (distance(loop[i]->end(), next) > kEqualPoint) edges.push_back(shared(geo::Segment(loop[i]->end(), next)));
    }
    for (const CurvePtr& edge : edges) {
      const Box bounds = edge->bounds();
      reaches.push_back(bounds.grown(std::max(equalPointAt(bounds.min), equalPointAt(bounds.max))));
    }
  }

  /// How many times the loop goes round a point, counter-clockwise.
  int windingAt(Vec2 point) const {
    int winding = 0;
    const std::vector<std::vector<Crossing>> line = crossingsOf({*loop}, {.firstY = point.y, .count = 1});
    for (const Crossing& crossing : line.front()) {
      if (crossing.x > point.x) winding += crossing.rise;
    }
    return winding;
  }

  const Loop* loop;
  Box box;
  /// The curves, each followed by the straight line that closes the gap after it, if there is one.
  std::vector<CurvePtr> edges;
  /// Each edge's box, grown by the tolerance within which another curve touches it.
  std::vector<Box> reaches;
};

enum class Place { kInside, kOutside, kAlong };

/// Where a piece of an edge that does not cross the loop lies: where its first point that is not on the loop lies.
Place placeOf(const geo::Curve& edge, double from, double to, const Outline& loop) {
  for (const double along : {0.5, 0.25, 0.75}) {
    const Vec2 point = edge.point(from + (to - from) * along);
    if (std::ranges::any_of(loop.edges, [&](const CurvePtr& side) { return side->contains(point); })) continue;
    return loop.windingAt(point) != 0 ? Place::kInside : Place::kOutside;
  }
  return Place::kAlong;
}

/// Judged by the whole boundary of the island, cut where it meets the loop: no piece of it may lie outside, and one
/// must lie inside. So an island may touch the loop or run along it for a while, and a loop is no island of itself.
bool isInside(const Outline& island, const Outline& loop) {
  if (!holds(loop.box, island.box)) return false;
  struct Piece {
    const geo::Curve* edge;
    double from;
    double to;
  };
  std::vector<Piece> pieces;
  bool meets = false;
  for (std::size_t i = 0; i < island.edges.size(); ++i) {
    const geo::Curve& edge = *island.edges[i];
    std::vector<double> cuts = {0, 1};
    for (std::size_t j = 0; j < loop.edges.size(); ++j) {
      if (!island.reaches[i].meets(loop.reaches[j])) continue;
      for (const Vec2 point : geo::intersections(edge, *loop.edges[j])) cuts.push_back(edge.closest(point).param);
    }
    meets = meets || cuts.size() > 2;
    std::ranges::sort(cuts);
    for (std::size_t k = 1; k < cuts.size(); ++k) {
      if (cuts[k] > cuts[k - 1]) pieces.push_back({&edge, cuts[k - 1], cuts[k]});
    }
  }
  // A boundary that never meets the loop lies all on one side of it.
  if (!meets) return !pieces.empty() && placeOf(*pieces[0].edge, pieces[0].from, pieces[0].to, loop) == Place::kInside;
  bool isInsideSomewhere = false;
  for (const Piece& piece : pieces) {
    const Place place = placeOf(*piece.edge, piece.from, piece.to, loop);
    if (place == Place::kOutside) return false;
    isInsideSomewhere = isInsideSomewhere || place == Place::kInside;
  }
  return isInsideSomewhere;
}

}  // namespace

Loop polygon(const std::vector<Vec2>& corners) {
  Loop loop;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    loop.push_back(geo::shared(geo::Segment(corners[i], corners[(i + 1) % corners.size()])));
  }
  return loop;
}

std::vector<Loop> loopsOf(const std::vector<CurvePtr>& curves) {
  std::list<CurvePtr> loose;
  std::ranges::copy_if(curves, std::back_inserter(loose), isBounded);
  std::vector<Loop> loops;
  while (!loose.empty()) {
    Loop& loop = loops.emplace_back(Loop{loose.front()});
    loose.pop_front();
    while (CurvePtr next = takeNext(loop, loose)) loop.push_back(next);
  }
  return loops;
}

bool isBounded(const CurvePtr& curve) {
  return curve && curve->kind() != geo::Curve::Kind::kRay && isFinite(curve->end() - curve->start()) &&
         isFinite(curve->bounds().size());
}

Box boundsOf(const Loop& loop) {
  Box box;
  for (const CurvePtr& curve : loop) box.add(curve->bounds());
  return box;
}

Loop transformed(Loop loop, const geo::Affine& map) {
  for (CurvePtr& curve : loop) curve = curve->transformed(map);
  return loop;
}

std::vector<Loop> loopsForStyle(const std::vector<Loop>& loops, HatchStyle style) {
  if (style != HatchStyle::kOuter && style != HatchStyle::kIgnore) return loops;
  const int deepest = style == HatchStyle::kOuter ? 1 : 0;
  std::vector<Outline> outlines;
  outlines.reserve(loops.size());
  for (const Loop& loop : loops) outlines.emplace_back(loop);

  std::vector<Loop> kept;
  for (std::size_t i = 0; i < loops.size(); ++i) {
    int depth = 0;
    for (std::size_t j = 0; j < loops.size() && depth <= deepest; ++j) {
      if (j != i && isInside(outlines[i], outlines[j])) ++depth;
    }
    if (depth <= deepest) kept.push_back(unitesLoops(style) ? counterClockwise(loops[i]) : loops[i]);
  }
  return kept;
}

bool unitesLoops(HatchStyle style) { return style == HatchStyle::kIgnore; }

Loop counterClockwise(Loop loop) {
  // Twice the enclosed area, from chords close enough that the sign cannot change.
  const double tolerance = norm(boundsOf(loop).size()) / 1000;
  if (!geo::isFinitePositive(tolerance)) return loop;
  double area = 0;
  std::vector<Vec2> corners;
  for (const CurvePtr& curve : loop) std::ranges::copy(curve->flattened(tolerance), std::back_inserter(corners));
  for (std::size_t i = 0; i < corners.size(); ++i) area += cross(corners[i], corners[(i + 1) % corners.size()]);
  if (area >= 0) return loop;
  std::ranges::reverse(loop);
  for (CurvePtr& curve : loop) curve = curve->reversed();
  return loop;
}

}  // namespace zynhost::gfx
