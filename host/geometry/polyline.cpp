/*
 * Keeps a chain of vertices together with what is derived from it once, in the constructor: a
 * segment or arc per stretch, the running lengths and a tree of boxes. A query turns its parameter
 * into a length, `placeOf` finds the segment there, and that segment answers. Edits never touch
 * the object: they build a new vertex list and make another polyline from it. A vertex describes
 * the stretch that leaves it, so whatever reverses or cuts the chain has to move or rescale bulges
 * and widths.
 */
#include "host/geometry/polyline.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "host/geometry/polyline_offset.h"
#include "host/geometry/spline.h"

namespace zynhost::geo {
namespace {

using Vertex = Polyline::Vertex;

/// The same chain, walked from its last vertex.
std::vector<Vertex> backwards(const std::vector<Vertex>& vertices) {
  std::vector<Vertex> result;
  result.reserve(vertices.size());
  for (std::size_t i = vertices.size(); i-- > 0;) {
    // Walked backwards, a vertex is left by the segment that used to arrive at it, so it takes the
    // shape of the vertex before. The first takes the last one's, which is the closing segment of
    // a closed chain; in an open chain it goes unused, and a second reversal puts it back.
    const Vertex& before = i > 0 ? vertices[i - 1] : vertices.back();
    result.push_back({vertices[i].point, -before.bulge, before.endWidth, before.startWidth});
  }
  return result;
}

/// Lets an open chain go on beyond its last vertex; an arc takes at most `share` of what its circle has left.
std::vector<Vertex> grownAtEnd(std::vector<Vertex> vertices, double length, double share) {
  while (vertices.size() > 1 && vertices.back().point == vertices.end()[-2].point) vertices.pop_back();
  // Vertices that all coincide give no direction to go on in.
  if (vertices.size() < 2) return vertices;
  const Vertex last = vertices.end()[-2];
  const Vec2 end = vertices.back().point;
  const std::optional<Arc> arc = Arc::bulging(last.point, end, last.bulge);
  if (!arc) {
    vertices.back().point = end + unit(end - last.point) * length;
    return vertices;
  }
  // In two halves, because no bulge describes a whole turn.
  const double half = std::min(arc->paramAtLength(length), (kTwoPi / std::abs(arc->sweep()) - 1) * share) / 2;
  vertices.pop_back();
  // Parameters above 1 lie on the same circle beyond the arc. For a quarter circle the rest is 3
  // times the arc, so a share of 0.5 allows 1.5 more, in two steps of 0.75.
  for (const Vec2 point : {end, arc->point(1 + half), arc->point(1 + 2 * half)}) {
    vertices.push_back({point, bulgeOfPart(last.bulge, half), last.endWidth, last.endWidth});
  }
  return vertices;
}

std::vector<Bezier> beziersOf(const Polyline& polyline) {
  std::vector<Bezier> pieces;
  for (std::size_t i = 0; i < polyline.segmentCount(); ++i) {
    const Curve& segment = polyline.segment(i);
    if (const Arc* arc = segment.as<Arc>()) {
      for (const Bezier& piece : Bezier::conic(arc->frame(), arc->angles())) pieces.push_back(piece);
    } else {
      pieces.push_back(Bezier::hermite(segment.start(), segment.derivative(0), segment.end(), segment.derivative(1)));
    }
  }
  return pieces;
}

}  // namespace

// Angles can be scaled, but bulges cannot: half of a half circle has the bulge tan(45° / 2) =
// 0.414, not 0.5. A whole share skips the tangents and so returns the bulge without rounding.
double bulgeOfPart(double bulge, double share) { return share == 1 ? bulge : std::tan(std::atan(bulge) * share); }

Polyline::Polyline(std::vector<Vertex> vertices, bool closed) : vertices_(std::move(vertices)), closed_(closed) {
  // Three vertices make two segments when open and three when closed; fewer than two make none.
  const std::size_t count = vertices_.size() < 2 ? 0 : vertices_.size() - (closed_ ? 0 : 1);
  std::vector<Box> boxes;
  boxes.reserve(count);
  segments_.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const Vec2 start = vertices_[i].point;
    const Vec2 end = vertices_[(i + 1) % vertices_.size()].point;
    if (const std::optional<Arc> arc = Arc::bulging(start, end, vertices_[i].bulge)) {
      segments_.emplace_back(*arc);
    } else {
      segments_.emplace_back(Segment(start, end));
    }
    // The list starts with a 0, so it has one entry more than there are segments, and its last
    // entry is the whole length even when there are none.
    lengths_.push_back(lengths_.back() + segment(i).length());
    boxes.push_back(segment(i).bounds());
  }
  boxes_ = BoxTree(boxes);
}

const Curve& Polyline::segment(std::size_t index) const {
  return std::visit([](const Curve& curve) -> const Curve& { return curve; }, segments_[index]);
}

Polyline::Place Polyline::placeOf(double t) const {
  const double length = lengthTo(t);
  // A segment without length has no direction, so those are passed over, also at the two ends.
  const auto passed = [&](double before) { return before <= std::max(length, 0.0) && before < lengths_.back(); };
  // The first and last entries stay out of the search, so the index is always that of a segment.
  // With lengths 0, 2, 5 and t = 0.8, the length 4 has passed 2, which gives segment 1 at 2/3.
  // With 0, 5, 5 and t = 1, it stays on segment 0.
  const std::size_t index =
      std::partition_point(lengths_.begin() + 1, lengths_.end() - 1, passed) - lengths_.begin() - 1;
  // A `t` outside 0 to 1 gives a parameter outside it too, on the first or last segment that has
  // length.
  return {index, fraction(length - lengths_[index], lengths_[index + 1] - lengths_[index])};
}

Vec2 Polyline::point(double t) const {
  if (vertices_.empty()) return {};
  // Both ends come straight from the vertices, free of the rounding that a segment's own formula
  // could add.
  if (segments_.empty() || t == 0) return vertices_.front().point;
  if (t == 1) return closed_ ? vertices_.front().point : vertices_.back().point;
  const auto [index, param] = placeOf(t);
  return segment(index).point(param);
}

Vec2 Polyline::derivative(double t) const {
  if (segments_.empty()) return {};
  const auto [index, param] = placeOf(t);
  // The parameter follows length, so the speed is the whole length everywhere, whatever the
  // segment's own pace is.
  return unit(segment(index).derivative(param)) * length();
}

Vec2 Polyline::secondDerivative(double t) const {
  if (segments_.empty()) return {};
  const auto [index, param] = placeOf(t);
  // A segment's parameter runs faster than the chain's by this factor, and the second derivative
  // takes its square: a segment of 2 in a chain of 10 gives 25.
  const double pace = fraction(length(), segment(index).length());
  return segment(index).secondDerivative(param) * (pace * pace);
}

double Polyline::closestParam(Vec2 target) const {
  double least = Box::kFar;
  double way = 0;
  boxes_.forEachNear(target, [&](std::size_t index) {
    const Closest found = segment(index).closest(target);
    if (found.distance < least) {
      least = found.distance;
      way = lengths_[index] + segment(index).lengthTo(found.param);
    }
    // The tree learns the least distance so far after each segment.
    return least;
  });
  return paramAtLength(way);
}

Box Polyline::bounds() const {
  Box box = boxes_.bounds();
  // A single vertex has no segment, and so no box in the tree.
  if (!vertices_.empty()) box.add(vertices_.front().point);
  return box;
}

std::vector<Vec2> Polyline::grips() const {
  std::vector<Vec2> points;
  points.reserve(vertices_.size());
  for (const Vertex& vertex : vertices_) points.push_back(vertex.point);
  return points;
}

std::vector<Vec2> Polyline::flattened(double tolerance) const {
  if (vertices_.empty()) return {};
  std::vector<Vec2> points;
  for (std::size_t i = 0; i < segments_.size(); ++i) {
    const std::vector<Vec2> chords = segment(i).flattened(tolerance);
    points.push_back(vertices_[i].point);
    // Each segment leaves out both its ends: its start is the vertex just added, and its end comes
    // with the next segment or after the loop.
    points.insert(points.end(), chords.begin() + 1, chords.end() - 1);
  }
  points.push_back(end());
  return points;
}

Vertex Polyline::vertexOf(std::size_t index, double from, double to) const {
  const Vertex& whole = vertices_[index];
  // Halfway cuts blend the widths: from 0.25 to 0.75 of a segment that widens from 1 to 3, they
  // are 1.5 and 2.5.
  return {from == 0 ? whole.point : segment(index).point(from), bulgeOfPart(whole.bulge, to - from),
          std::lerp(whole.startWidth, whole.endWidth, from), std::lerp(whole.startWidth, whole.endWidth, to)};
}

CurvePtr Polyline::part(double from, double to) const {
  if (segments_.empty()) return shared(*this);
  const Place first = placeOf(from);
  const Place last = placeOf(to);
  std::vector<Vertex> vertices;
  for (std::size_t i = first.index; i <= last.index; ++i) {
    const double begin = i == first.index ? first.param : 0;
    const double end = i == last.index ? last.param : 1;
    // A cut at a vertex must not leave a sliver of the neighbouring segment.
    if (segment(i).lengthBetween(begin, end) > kRoundingNoise) vertices.push_back(vertexOf(i, begin, end));
  }
  // Read before the end point is added, so that the last width carries on; it is 0 when every
  // stretch was too short to keep.
  const double width = vertices.empty() ? 0 : vertices.back().endWidth;
  vertices.push_back({point(to), 0, width, width});
  // A part is open, even when it is cut from a closed polyline.
  return shared(Polyline(std::move(vertices)));
}

CurvePtr Polyline::reversed() const {
  std::vector<Vertex> vertices = backwards(vertices_);
  // Keeps the starting vertex of a closed chain: A, B, C comes back as C, B, A and is turned to A,
  // C, B.
  if (closed_ && !vertices.empty()) std::rotate(vertices.begin(), vertices.end() - 1, vertices.end());
  return shared(Polyline(std::move(vertices), closed_));
}

CurvePtr Polyline::offset(double distance) const {
  // An empty list means that nothing of the offset remains.
  std::vector<Vertex> vertices = polylineOffset(*this, distance);
  return vertices.empty() ? nullptr : shared(Polyline(std::move(vertices), closed_));
}

CurvePtr Polyline::extended(double length) const {
  if (closed_) return shared(*this);
  // The two ends of a single arc share one circle.
  const double share = segments_.size() == 1 ? 0.5 : 1;
  // The end grows first, then the start as the end of the reversed chain. A lone half circle has
  // one more of itself left, so each end gets at most half of that.
  return shared(Polyline(backwards(grownAtEnd(backwards(grownAtEnd(vertices_, length, share)), length, share))));
}

CurvePtr Polyline::transformed(const Affine& map) const {
  const auto isArc = [](const auto& segment) { return std::holds_alternative<Arc>(segment); };
  // Such a map turns a circle into an ellipse, which no bulge can describe, while straight
  // segments stay straight under any affine map.
  if (!map.isSimilarity() && std::any_of(segments_.begin(), segments_.end(), isArc)) {
    if (const std::optional<Spline> spline = Spline::joining(beziersOf(*this))) return spline->transformed(map);
  }
  std::vector<Vertex> vertices = vertices_;
  for (Vertex& vertex : vertices) {
    // A mirror swaps left and right, so a bulge of 0.5 becomes -0.5.
    vertex = {map.point(vertex.point), map.mirrors() ? -vertex.bulge : vertex.bulge, vertex.startWidth * map.scale(),
              vertex.endWidth * map.scale()};
  }
  return shared(Polyline(std::move(vertices), closed_));
}

}  // namespace zynhost::geo
