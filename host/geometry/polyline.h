#pragma once

#include <cstddef>
#include <variant>
#include <vector>

#include "host/geometry/arc.h"
#include "host/geometry/box_tree.h"
#include "host/geometry/curve.h"
#include "host/geometry/segment.h"

namespace zynhost::geo {

/// A chain of segments and arcs. The parameter is proportional to the length along the chain, and its grips are its
/// vertices. The widths travel with the vertices, but every answer is about the centre line.
///
/// Making one takes time in proportion to its vertices, so whoever edits vertices keeps them and makes it on demand.
class Polyline final : public Curve {
 public:
  static constexpr Kind kKind = Kind::kPolyline;

  /// A point, with the shape of the segment that leaves it.
  struct Vertex {
    Vec2 point;
    /// The tangent of a quarter of the segment's sweep: 0 is straight, 1 a half circle counter-clockwise.
    double bulge = 0;
    double startWidth = 0;
    double endWidth = 0;
  };

  explicit Polyline(std::vector<Vertex> vertices, bool closed = false);

  const std::vector<Vertex>& vertices() const { return vertices_; }
  /// One less than the vertices; a closed polyline has one more, from its last vertex to its first.
  std::size_t segmentCount() const { return segments_.size(); }
  /// The `Segment` or `Arc` that leaves a vertex; the index is below `segmentCount()`.
  const Curve& segment(std::size_t index) const;
  /// Visits, in order, the index of every segment that may reach into the window.
  template <class Visitor>
  void forEachSegmentIn(const Box& window, const Visitor& visit) const {
    boxes_.forEachIn(window, visit);
  }

  Kind kind() const override { return kKind; }
  Vec2 point(double t) const override;
  /// At a vertex, that of the segment which leaves it.
  Vec2 derivative(double t) const override;
  Vec2 secondDerivative(double t) const override;
  bool closed() const override { return closed_; }
  double lengthTo(double t) const override { return t * lengths_.back(); }
  double paramAtLength(double length) const override { return fraction(length, lengths_.back()); }
  Box bounds() const override;
  std::vector<Vec2> grips() const override;
  std::vector<Vec2> flattened(double tolerance) const override;
  CurvePtr reversed() const override;
  /// Neighbours are lengthened or shortened until they meet, and joined by an arc where they never do. Segments that
  /// vanish on the way are dropped. Loops are cut out unless the polyline has some of its own, and of an offset that
  /// falls apart the longest part remains.
  CurvePtr offset(double distance) const override;
  CurvePtr extended(double length) const override;
  CurvePtr transformed(const Affine& map) const override;

 private:
  /// A segment with its own parameter.
  struct Place {
    std::size_t index;
    double param;
  };

  double closestParam(Vec2 target) const override;
  CurvePtr part(double from, double to) const override;
  /// Needs a segment.
  Place placeOf(double t) const;
  /// The vertex that starts a part of a segment.
  Vertex vertexOf(std::size_t index, double from, double to) const;

  std::vector<Vertex> vertices_;
  bool closed_;
  std::vector<std::variant<Segment, Arc>> segments_;
  /// The length before each segment, and last the whole.
  std::vector<double> lengths_{0};
  BoxTree boxes_;
};

/// The bulge of a part of a segment, where `share` is the part's length over the whole's.
double bulgeOfPart(double bulge, double share);

}  // namespace zynhost::geo
