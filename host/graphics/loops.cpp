#include "host/graphics/loops.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <list>

#include "host/geometry/segment.h"
#include "host/graphics/scan_lines.h"

namespace zynhost::gfx {
namespace {

using geo::Box;
using geo::CurvePtr;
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

bool isInside(Vec2 point, const Loop& loop) {
  const std::vector<double> crossings = crossingsOf({loop}, {.firstY = point.y, .count = 1}).front();
  return std::ranges::count_if(crossings, [&](double x) { return x < point.x; }) % 2 == 1;
}

/// An island may touch the loop around it, so it is judged by a point where it does not.
bool isInside(const Loop& island, const Loop& loop) {
  for (const CurvePtr& curve : island) {
    for (const double t : {0.31, 0.58, 0.87}) {
      const Vec2 point = curve->point(t);
      const auto touches = [&](const CurvePtr& edge) { return edge->contains(point); };
      if (std::ranges::none_of(loop, touches)) return isInside(point, loop);
    }
  }
  return false;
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
  std::vector<Box> boxes(loops.size());
  std::ranges::transform(loops, boxes.begin(), boundsOf);

  std::vector<Loop> kept;
  for (std::size_t i = 0; i < loops.size(); ++i) {
    int depth = 0;
    for (std::size_t j = 0; j < loops.size() && depth <= deepest; ++j) {
      if (j != i && holds(boxes[j], boxes[i]) && isInside(loops[i], loops[j])) ++depth;
    }
    if (depth <= deepest) kept.push_back(loops[i]);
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
