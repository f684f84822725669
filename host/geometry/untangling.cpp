#include "host/geometry/untangling.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "host/geometry/intersection.h"

namespace zynhost::geo {
namespace {

/// How far apart the two sides of one cut can lie, each within the tolerance of it.
constexpr double kWidestCut = 3 * kEqualPoint;

/// The stretch of a strand from one crossing to the next.
struct Slice {
  const Strand* strand;
  CurvePtr curve;
};
using Run = std::vector<const Slice*>;

template <class Item, class BoundsOf>
BoxTree treeOf(const std::vector<Item>& items, const BoundsOf& boundsOf) {
  std::vector<Box> boxes(items.size());
  std::ranges::transform(items, boxes.begin(), boundsOf);
  return BoxTree(boxes);
}

/// It is judged a little further out, so that the two sides of a strip without width do not pass.
bool keepsClear(const Curve& curve, const Polyline& source, double distance) {
  const Vec2 beyond = curve.point(0.5) + leftOf(unit(curve.derivative(0.5))) * std::copysign(kEqualPoint, distance);
  return source.closest(beyond).distance >= std::abs(distance) + kEqualPoint / 2;
}

std::vector<Slice> clearSlices(const std::vector<Strand>& strands, const Polyline& source, double distance) {
  const BoxTree tree = treeOf(strands, [](const Strand& strand) { return strand.curve->bounds(); });
  std::vector<Slice> slices;
  for (const Strand& strand : strands) {
    std::vector<double> cuts{0, 1};
    const auto cutBy = [&](const Curve& other) {
      for (const Vec2 point : intersections(*strand.curve, other)) cuts.push_back(strand.curve->closest(point).param);
    };
    tree.forEachIn(strand.curve->bounds().grown(kEqualPoint), [&](std::size_t i) { cutBy(*strands[i].curve); });
    if (!source.closed()) {
      for (const Vec2 end : {source.start(), source.end()}) cutBy(Arc::circle(end, distance));
    }
    std::ranges::sort(cuts);
    for (std::size_t i = 1; i < cuts.size(); ++i) {
      const CurvePtr part = strand.curve->between(cuts[i - 1], cuts[i]);
      if (part && part->length() > kEqualPoint && keepsClear(*part, source, distance))
        slices.push_back({&strand, part});
    }
  }
  return slices;
}

/// For each slice the one that carries it on, or null. Of several, that is the one which turns away from the source.
Run successorsOf(const std::vector<Slice>& slices, double distance) {
  const BoxTree starts = treeOf(slices, [](const Slice& slice) { return Box::around(slice.curve->start()); });
  Run successors;
  for (const Slice& slice : slices) {
    const auto turnTo = [&](const Slice& next) {
      return turnBetween(slice.curve->derivative(1), next.curve->derivative(0)) * distance;
    };
    const Slice*& best = successors.emplace_back();
    starts.forEachIn(Box::around(slice.curve->end()).grown(kWidestCut), [&](std::size_t i) {
      if (&slices[i] != &slice && (!best || turnTo(slices[i]) > turnTo(*best))) best = &slices[i];
    });
  }
  return successors;
}

double lengthOf(const Run& run) {
  double length = 0;
  for (const Slice* slice : run) length += slice->curve->length();
  return length;
}

Run longestRun(const std::vector<Slice>& slices, const Run& successors, bool closed) {
  std::vector<bool> taken(slices.size());
  Run longest;
  double longestLength = 0;
  for (const Slice& first : slices) {
    Run run;
    const Slice* next = &first;
    for (; next && !taken[next - slices.data()]; next = successors[next - slices.data()]) {
      taken[next - slices.data()] = true;
      run.push_back(next);
    }
    // Only what the run has come back to is a loop.
    if (closed) run.erase(run.begin(), std::ranges::find(run, next));
    if (lengthOf(run) <= longestLength) continue;
    longest = run;
    longestLength = lengthOf(run);
  }
  return longest;
}

}  // namespace

bool crossesItself(const Polyline& polyline) {
  // A segment without length meets nothing that its neighbours do not meet in the same place. Passing over it keeps
  // vertices that are piled up in one place from being compared each with each.
  const auto hasLength = [&](std::size_t i) { return polyline.segment(i).length() > kRoundingNoise; };
  bool crosses = false;
  for (std::size_t i = 0; i < polyline.segmentCount() && !crosses; ++i) {
    if (!hasLength(i)) continue;
    const Curve& early = polyline.segment(i);
    polyline.forEachSegmentIn(early.bounds(), [&](std::size_t j) {
      if (j <= i || crosses || !hasLength(j)) return;
      const Curve& late = polyline.segment(j);
      const auto isJoint = [&](Vec2 point) {
        const auto isThere = [&](Vec2 vertex) { return distance(point, vertex) <= kWidestCut; };
        return (isThere(early.end()) && isThere(late.start())) || (isThere(late.end()) && isThere(early.start()));
      };
      crosses = !std::ranges::all_of(intersections(early, late), isJoint);
    });
  }
  return crosses;
}

std::vector<Polyline::Vertex> untangled(const std::vector<Strand>& strands, const Polyline& source, double distance) {
  const std::vector<Slice> slices = clearSlices(strands, source, distance);
  const Run run = longestRun(slices, successorsOf(slices, distance), source.closed());
  std::vector<Polyline::Vertex> vertices;
  for (const Slice* slice : run) {
    const Arc* arc = slice->curve->as<Arc>();
    vertices.push_back({slice->curve->start(), arc ? std::tan(arc->sweep() / 4) : 0, slice->strand->startWidth,
                        slice->strand->endWidth});
  }
  if (!run.empty() && !source.closed()) {
    vertices.push_back({run.back()->curve->end(), 0, vertices.back().endWidth, vertices.back().endWidth});
  }
  return vertices;
}

}  // namespace zynhost::geo
