#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "host/geometry/bezier.h"
#include "host/geometry/box_tree.h"
#include "host/geometry/curve.h"

namespace zynhost::geo {

/// A rational cubic B-spline that starts and ends at its outer control points, with knots from 0 to 1.
///
/// One that was laid through fit points remembers them for as long as its shape is theirs: through reversal, knot
/// insertion and transformation. Its grips are its fit points, or else its control points.
class Spline final : public Curve {
 public:
  static constexpr Kind kKind = Kind::kSpline;
  static constexpr std::size_t kDegree = 3;

  /// What defines a spline, and all that a file has to keep.
  struct Data {
    std::vector<ControlPoint> controls;
    /// Four more than the controls: four times 0, the inner knots in rising order, four times 1.
    std::vector<double> knots;
    std::vector<Vec2> fitPoints;
  };

  /// None unless every number is finite, every weight is positive, and no inner knot stands more than three times.
  static std::optional<Spline> from(Data data);
  /// The cubic through the points, with the parameter in proportion to their chords. Only a tangent's direction
  /// counts; where it is zero, the curve ends without curvature. A point that repeats the one before it is passed
  /// once. None without points, or with a number that is not finite.
  static std::optional<Spline> through(std::vector<Vec2> fitPoints, Vec2 startTangent = {}, Vec2 endTangent = {});
  /// Each piece is taken to start where the one before it ends. None when they have no length.
  static std::optional<Spline> joining(const std::vector<Bezier>& pieces);

  const Data& data() const { return data_; }
  /// With as many other control points, and without fit points; none where `from` gives none.
  std::optional<Spline> withControls(std::vector<ControlPoint> controls) const;
  /// The same curve with one more control point; none where `from` gives none, as at the ends and beyond them.
  std::optional<Spline> withKnot(double t) const;
  /// The parameter of the point nearest to the target among those from the parameter `from` on.
  double closestParamFrom(Vec2 target, double from) const;

  /// Visits, in order, the piece between every two knots that may reach into the window.
  template <class Visitor>
  void forEachPieceIn(const Box& window, const Visitor& visit) const {
    hulls_.forEachIn(window, [&](std::size_t index) { visit(spans_[index].piece); });
  }

  Kind kind() const override { return kKind; }
  Vec2 point(double t) const override { return at(t).point; }
  Vec2 derivative(double t) const override { return at(t).first; }
  Vec2 secondDerivative(double t) const override { return at(t).second; }
  bool closed() const override;
  double length() const override { return length_; }
  double lengthTo(double t) const override;
  double paramAtLength(double length) const override;
  Box bounds() const override;
  std::vector<Vec2> grips() const override;
  std::vector<Vec2> flattened(double tolerance) const override;
  CurvePtr reversed() const override;
  /// Within the equal-point tolerance of the true parallel. Where the curve bends more tightly than the distance,
  /// the loop is cut out and leaves a corner.
  CurvePtr offset(double distance) const override;
  CurvePtr extended(double) const override { return shared(*this); }
  CurvePtr transformed(const Affine& map) const override;

 private:
  /// The curve between two knots.
  struct Span {
    Bezier piece;
    double from;
    double to;

    double local(double t) const { return (t - from) / (to - from); }
    double global(double u) const { return u == 1 ? to : from + (to - from) * u; }
  };

  /// A stretch of a span, in the span's own parameter, that one quadrature measures exactly.
  struct Stretch {
    std::size_t span;
    double from;
    double to;
    double lengthBefore;
    double length;
  };

  explicit Spline(Data data);

  double closestParam(Vec2 target) const override;
  CurvePtr part(double from, double to) const override;
  Jet at(double t) const;
  void measure(std::size_t span, double from, double to, double roughLength);

  Data data_;
  std::vector<Span> spans_;
  BoxTree hulls_;
  std::vector<Stretch> stretches_;
  double length_ = 0;
};

}  // namespace zynhost::geo
