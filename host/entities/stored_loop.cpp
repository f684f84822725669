/*
 * Archives the boundary loop of a fill. Each curve is turned into one of five plain structs that
 * hold just the numbers needed to rebuild it, and the archive handles a list of those. Saving
 * fills the list from the loop, and loading rebuilds the loop from the list, so storedForm and the
 * curve() methods must stay each other's inverse.
 */
#include "host/entities/stored_loop.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <variant>
#include <vector>

#include "host/geometry/arc.h"
#include "host/geometry/ellipse.h"
#include "host/geometry/polyline.h"
#include "host/geometry/segment.h"
#include "host/geometry/spline.h"

namespace zynhost {
namespace {

using geo::CurvePtr;
using geo::Vec2;

struct StoredSegment {
  Vec2 start;
  Vec2 end;

  void fields(Archive& archive) { archive(start, end); }
  CurvePtr curve() const { return geo::shared(geo::Segment(start, end)); }
};

struct StoredArc {
  Vec2 center;
  double radius = 0;
  geo::AngleRange angles;

  // The range goes in as start and sweep, not as start and end.
  void fields(Archive& archive) { archive(center, radius, angles.start, angles.sweep); }
  CurvePtr curve() const { return geo::shared(geo::Arc(center, radius, angles)); }
};

struct StoredEllipse {
  Vec2 center;
  Vec2 majorAxis;
  double minorRadius = 0;
  geo::AngleRange angles;

  void fields(Archive& archive) { archive(center, majorAxis, minorRadius, angles.start, angles.sweep); }
  CurvePtr curve() const { return geo::shared(geo::Ellipse(center, majorAxis, minorRadius, angles)); }
};

// Only control points, weights and knots are kept, so a spline that had fit points comes back
// without them.
struct StoredSpline {
  std::vector<std::pair<Vec2, double>> pointsAndWeights;
  std::vector<double> knots;

  static StoredSpline of(const geo::Spline& spline) {
    StoredSpline stored{.knots = spline.data().knots};
    for (const auto& [point, weight] : spline.data().controls) stored.pointsAndWeights.emplace_back(point, weight);
    return stored;
  }
  void fields(Archive& archive) { archive(pointsAndWeights, knots); }
  CurvePtr curve() const {
    geo::Spline::Data data{.knots = knots};
    for (const auto& [point, weight] : pointsAndWeights) data.controls.push_back({point, weight});
    auto spline = geo::Spline::from(std::move(data));
    // Null when the stored numbers make no spline; transfer has to cope with that.
    return spline ? geo::shared(std::move(*spline)) : nullptr;
  }
};

/// Without its widths, which mean nothing in a loop.
struct StoredPolyline {
  std::vector<std::pair<Vec2, double>> pointsAndBulges;
  bool closed = false;

  static StoredPolyline of(const geo::Polyline& polyline) {
    StoredPolyline stored{.closed = polyline.closed()};
    for (const auto& vertex : polyline.vertices()) stored.pointsAndBulges.emplace_back(vertex.point, vertex.bulge);
    return stored;
  }
  void fields(Archive& archive) { archive(pointsAndBulges, closed); }
  CurvePtr curve() const {
    std::vector<geo::Polyline::Vertex> vertices;
    vertices.reserve(pointsAndBulges.size());
    // The widths are not given here and take the defaults of the vertex type.
    for (const auto& [point, bulge] : pointsAndBulges) vertices.push_back({point, bulge});
    return geo::shared(geo::Polyline(std::move(vertices), closed));
  }
};

using StoredCurve = std::variant<StoredSegment, StoredArc, StoredEllipse, StoredSpline, StoredPolyline>;

StoredCurve storedForm(const CurvePtr& curve) {
  if (const auto* arc = curve->as<geo::Arc>()) return StoredArc{arc->center(), arc->radius(), arc->angles()};
  if (const auto* ellipse = curve->as<geo::Ellipse>()) {
    return StoredEllipse{ellipse->center(), ellipse->majorAxis(), ellipse->minorRadius(), ellipse->angles()};
  }
  if (const auto* spline = curve->as<geo::Spline>()) return StoredSpline::of(*spline);
  if (const auto* polyline = curve->as<geo::Polyline>()) return StoredPolyline::of(*polyline);
  // Whatever matched none of the cases above is stored as the straight line between its ends. A
  // new kind of bent curve needs a case of its own, or it would come back as its chord.
  return StoredSegment{curve->start(), curve->end()};
}

}  // namespace

void transfer(Archive& archive, gfx::Loop& loop) {
  if (archive.visiting()) return;
  std::vector<StoredCurve> stored;
  // The list is filled only when saving; when loading it starts empty and the archive fills it.
  if (!archive.loading()) std::ranges::transform(loop, std::back_inserter(stored), storedForm);
  archive(stored);
  if (!archive.loading()) return;

  // Loading replaces what the loop held instead of adding to it.
  loop.clear();
  for (const StoredCurve& form : stored) {
    // Works for whichever struct was stored, since each of the five has a curve() without
    // arguments.
    CurvePtr curve = std::visit([](const auto& alternative) { return alternative.curve(); }, form);
    // Curves that do not pass this test are dropped, so a loaded loop can be shorter than the
    // stored list.
    if (gfx::isBounded(curve)) loop.push_back(std::move(curve));
  }
}

}  // namespace zynhost
