/*
 * Turns a polyline with widths into areas to fill and leaves its segments without width as lines.
 * addAreas makes a band for each segment that has a length, outlines the wide ones and fills the
 * corner after each of them. With dashes, the polyline is first cut into pieces, and each piece
 * goes through addAreas by itself. The areas may overlap, and bands and corners are built to run
 * the same way round, so that together they can be filled as one.
 */
#include "host/graphics/wide_polyline.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <span>

#include "host/geometry/arc.h"
#include "host/geometry/segment.h"

namespace zynhost::gfx {
namespace {

using geo::Curve;
using geo::CurvePtr;
using geo::Polyline;
using geo::Vec2;

// Used as factors on the vector to the left of the direction of travel.
constexpr double kLeft = 1;
constexpr double kRight = -1;
constexpr double kMostDashes = 10'000;

bool isWide(const Polyline::Vertex& vertex) { return vertex.startWidth > 0 || vertex.endWidth > 0; }

/// A segment of a polyline with its widths.
struct Band {
  // Both pointers lead into the polyline, which must outlive the band.
  const Curve* middle;
  const Polyline::Vertex* vertex;

  /// From the middle to one edge. On the inside of an arc, the edge stops at the centre.
  Vec2 toEdge(double t, double side) const {
    // Widths are full widths, so the reach is half: from 2 to 4, the middle of the segment reaches
    // 1.5. Negative widths count as 0.
    double reach = std::max(std::lerp(vertex->startWidth, vertex->endWidth, t), 0.0) / 2;
    if (const auto* arc = middle->as<geo::Arc>(); arc && arc->sweep() * side > 0)
      reach = std::min(reach, arc->radius());
    return leftOf(unit(middle->derivative(t))) * (reach * side);
  }

  CurvePtr edge(double side) const {
    const auto at = [&](double t) { return middle->point(t) + toEdge(t, side); };
    // The edge of an arc is drawn through three of its points, which also serves where the width
    // changes along it. Where no arc goes through them, the edge is straight.
    const auto arc = middle->as<geo::Arc>() ? geo::Arc::through(at(0), at(0.5), at(1)) : std::nullopt;
    return arc ? CurvePtr(shared(*arc)) : shared(geo::Segment(at(0), at(1)));
  }

  // Forward on the right and back on the left, which runs counterclockwise.
  Loop outline() const { return {edge(kRight), edge(kLeft)->reversed()}; }
};

/// Fills the notch on the outside of a corner: up to a point, or cut off where that point would stand far out.
void addCorner(const Band& before, const Band& after, std::vector<Loop>& areas) {
  constexpr double kCosineOfSharpestMitre = -0.87;
  const bool turnsLeft = cross(before.middle->derivative(1), after.middle->derivative(0)) > 0;
  // The notch is on the right of a left turn and on the left of a right turn. The order of the two
  // vectors keeps the polygon counterclockwise in both cases.
  const Vec2 first = turnsLeft ? before.toEdge(1, kRight) : after.toEdge(0, kLeft);
  const Vec2 second = turnsLeft ? after.toEdge(0, kRight) : before.toEdge(1, kLeft);
  // Nothing to fill where the path goes straight on; an exact reversal is left without a corner
  // too.
  if (cross(unit(first), unit(second)) < geo::kEqualPoint) return;

  const double cosine = dot(unit(first), unit(second));
  const bool mitred = cosine > kCosineOfSharpestMitre && std::abs(norm(first) - norm(second)) <= geo::kEqualPoint;
  // For a right angle with a half width of 1, the vectors (0, -1) and (1, 0) give a cosine of 0
  // and a tip of (1, -1), where the outer edges meet. Without a mitre, the tip is halfway between
  // the two edge points, which makes a straight cut.
  const Vec2 tip = (first + second) / (mitred ? 1 + cosine : 2);
  const Vec2 corner = after.middle->start();
  areas.push_back(polygon({corner, corner + first, corner + tip, corner + second}));
}

void addAreas(const Polyline& polyline, std::vector<Loop>& areas) {
  std::vector<Band> bands;
  for (std::size_t i = 0; i < polyline.segmentCount(); ++i) {
    // A segment without length has no direction for its edges, and dropping it lets its neighbours
    // meet in a proper corner.
    if (polyline.segment(i).length() > 0) bands.push_back({&polyline.segment(i), &polyline.vertices()[i]});
  }
  for (std::size_t i = 0; i < bands.size(); ++i) {
    if (!isWide(*bands[i].vertex)) continue;
    areas.push_back(bands[i].outline());
    // In a closed polyline, the last band meets the first.
    if (i + 1 < bands.size() || polyline.closed()) addCorner(bands[i], bands[(i + 1) % bands.size()], areas);
  }
}

void addDashedAreas(const Polyline& polyline, const Dashes& dashes, std::vector<Loop>& areas) {
  const double period = periodOf(dashes);
  const std::vector<Mark> marks = marksOf(dashes);
  const double repetitions = polyline.length() / period;
  // Written as a negation so that a NaN, as from dividing zero by zero, also leads to undashed
  // areas.
  if (marks.empty() || !(repetitions * static_cast<double>(marks.size()) <= kMostDashes)) {
    return addAreas(polyline, areas);
  }
  // A dot would cover nothing, so it becomes a short dash.
  const double shortest = period / 50;
  // The last repetition may be a partial one: a length of 10 with a period of 4 gives 2.5, so
  // repetitions start at 0, 4 and 8.
  for (int repetition = 0; repetition < repetitions; ++repetition) {
    for (const Mark& mark : marks) {
      const double start = period * repetition + mark.start;
      const double end = std::min(start + std::max(mark.length, shortest), polyline.length());
      const CurvePtr dash = polyline.between(polyline.paramAtLength(start), polyline.paramAtLength(end));
      // A dash that goes round a vertex is still a polyline, so it gets its corner there.
      if (dash) addAreas(*dash->as<Polyline>(), areas);
    }
  }
}

}  // namespace

bool hasWidth(const Polyline& polyline) {
  // Only vertices that start a segment count; the widths at the end of an open polyline belong to
  // none.
  return std::ranges::any_of(std::span(polyline.vertices()).first(polyline.segmentCount()), isWide);
}

WidePolyline widened(const Polyline& polyline, const Dashes& dashes) {
  WidePolyline wide;
  addDashedAreas(polyline, dashes, wide.areas);
  for (std::size_t i = 0; i < polyline.segmentCount(); ++i) {
    // Lines are handed over whole, since the dashes are applied only to the areas.
    if (!isWide(polyline.vertices()[i])) wide.lines.push_back(polyline.segment(i).between(0, 1));
  }
  return wide;
}

}  // namespace zynhost::gfx
