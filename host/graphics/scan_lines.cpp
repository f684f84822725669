#include "host/graphics/scan_lines.h"

#include <algorithm>
#include <cmath>

#include "host/geometry/intersection.h"
#include "host/geometry/polyline.h"
#include "host/geometry/ray.h"
#include "host/geometry/segment.h"

// A crossing is a change between "above the line" and "not above it" on the way round a loop. That way ends where it
// starts, so the changes come in pairs however the rounding falls; the intersections only tell where they are.

namespace zynhost::gfx {
namespace {

using geo::Curve;

/// The curve's ends, and between them, ascending, the parameters at which it meets the line.
std::vector<double> breaksOf(const Curve& curve, double y) {
  std::vector<double> breaks = {0, 1};
  if (curve.as<geo::Segment>()) {
    breaks.push_back(std::clamp(geo::fraction(y - curve.start().y, curve.end().y - curve.start().y), 0.0, 1.0));
  } else {
    const geo::Ray line({curve.start().x, y}, {1, 0}, geo::Ray::Reach::kBothWays);
    for (const geo::Vec2 point : intersections(line, curve)) breaks.push_back(curve.closest(point).param);
  }
  std::ranges::sort(breaks);
  return breaks;
}

void addCrossings(const Curve& curve, double y, std::vector<double>& crossings) {
  const std::vector<double> breaks = breaksOf(curve, y);
  bool wasAbove = curve.start().y > y;
  for (std::size_t i = 0; i < breaks.size(); ++i) {
    const double beyond = i + 1 < breaks.size() ? (breaks[i] + breaks[i + 1]) / 2 : 1;
    const bool isAbove = curve.point(beyond).y > y;
    if (isAbove != wasAbove) crossings.push_back(curve.point(breaks[i]).x);
    wasAbove = isAbove;
  }
}

void addCrossings(const Curve& curve, const ScanLines& lines, std::vector<std::vector<double>>& crossings) {
  const geo::Box box = curve.bounds();
  const auto lineNear = [&](double y, double further) {
    const double line = std::floor((y - lines.firstY) / lines.spacing) + further;
    return static_cast<std::size_t>(line > 0 ? std::min(line, static_cast<double>(lines.count)) : 0);
  };
  for (std::size_t line = lineNear(box.min.y, 0), end = lineNear(box.max.y, 2); line < end; ++line) {
    addCrossings(curve, lines.y(line), crossings[line]);
  }
}

/// The loop's curves, with a polyline taken apart: its straight segments need no search.
std::vector<const Curve*> edgesOf(const Loop& loop) {
  std::vector<const Curve*> edges;
  for (const geo::CurvePtr& curve : loop) {
    if (const auto* polyline = curve->as<geo::Polyline>()) {
      for (std::size_t i = 0; i < polyline->segmentCount(); ++i) edges.push_back(&polyline->segment(i));
    } else {
      edges.push_back(curve.get());
    }
  }
  return edges;
}

}  // namespace

std::vector<std::vector<double>> crossingsOf(const std::vector<Loop>& loops, const ScanLines& lines) {
  std::vector<std::vector<double>> crossings(lines.count);
  for (const Loop& loop : loops) {
    if (!std::ranges::all_of(loop, isBounded)) continue;
    const std::vector<const Curve*> edges = edgesOf(loop);
    for (std::size_t i = 0; i < edges.size(); ++i) {
      addCrossings(*edges[i], lines, crossings);
      addCrossings(geo::Segment(edges[i]->end(), edges[(i + 1) % edges.size()]->start()), lines, crossings);
    }
  }
  for (std::vector<double>& line : crossings) std::ranges::sort(line);
  return crossings;
}

}  // namespace zynhost::gfx
