#include "host/geometry/bezier.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "host/geometry/segment.h"

namespace zynhost::geo {
namespace {

constexpr Vec2 kAlongX{1, 0};
constexpr Vec2 kAlongY{0, 1};

struct GaussNode {
  double offset;
  double weight;
};
/// One half of the eight-point Gauss-Legendre rule on [-1, 1].
constexpr std::array<GaussNode, 4> kGaussNodes{{{0.1834346424956498, 0.3626837833783620},
                                                {0.5255324099163290, 0.3137066458778873},
                                                {0.7966664774136267, 0.2223810344533745},
                                                {0.9602898564975363, 0.1012285362903763}}};

/// The curve as a plain cubic in homogeneous coordinates, seen from its start.
class Lifted {
 public:
  explicit Lifted(const Bezier& curve) {
    for (std::size_t i = 0; i < points_.size(); ++i) points_[i] = curve.controls[i].homogeneous(curve.start());
  }

  /// The point at u when all three are u; otherwise a control point of the part between the arguments.
  Vec3 blossom(double u, double v, double w) const {
    const auto [a, b, c] = reduced(u);
    return mix(mix(a, b, v), mix(b, c, v), w);
  }

  Jet at(double u) const {
    const auto [a, b, c] = reduced(u);
    const Vec3 before = mix(a, b, u);
    const Vec3 after = mix(b, c, u);
    const Vec3 value = mix(before, after, u);
    const Vec3 slope = (after - before) * 3;
    const Vec3 bend = ((c - b) - (b - a)) * 6;
    const double inverse = 1 / value.z;
    const Vec2 point = value.xy() * inverse;
    const Vec2 first = (slope.xy() - point * slope.z) * inverse;
    return {point, first, (bend.xy() - first * (2 * slope.z) - point * bend.z) * inverse};
  }

 private:
  std::array<Vec3, 3> reduced(double u) const {
    return {mix(points_[0], points_[1], u), mix(points_[1], points_[2], u), mix(points_[2], points_[3], u)};
  }

  std::array<Vec3, 4> points_;
};

/// The derivative of a height, times the square of the weight.
Polynomial<6> climb(const Bezier& curve, const Polynomial<4>& height) {
  Polynomial<4> weight;
  for (std::size_t i = 0; i < weight.terms.size(); ++i) weight.terms[i] = curve.controls[i].weight;
  return height.derivative() * weight - height * weight.derivative();
}

void flattenPiece(const Bezier& piece, double tolerance, int halvingsLeft, std::vector<Vec2>& points) {
  const Segment chord(piece.start(), piece.end());
  const auto strays = [&](const ControlPoint& control) { return chord.closest(control.point).distance > tolerance; };
  if (halvingsLeft == 0 || !(strays(piece.controls[1]) || strays(piece.controls[2]))) {
    points.push_back(piece.end());
    return;
  }
  flattenPiece(piece.part(0, 0.5), tolerance, halvingsLeft - 1, points);
  flattenPiece(piece.part(0.5, 1), tolerance, halvingsLeft - 1, points);
}

}  // namespace

Bezier Bezier::hermite(Vec2 start, Vec2 startDerivative, Vec2 end, Vec2 endDerivative) {
  return {{{{start}, {start + startDerivative / 3}, {end - endDerivative / 3}, {end}}}};
}

std::vector<Bezier> Bezier::conic(const Affine& fromUnitCircle, AngleRange angles) {
  const int count = angles.quarters();
  const double half = angles.sweep / count / 2;
  // The rational quadratic of an arc, raised by one degree.
  const double weight = (1 + 2 * std::cos(half)) / 3;
  const double handle = 2 * std::sin(half) / (3 * weight);
  std::vector<Bezier> pieces;
  for (int i = 0; i < count; ++i) {
    const Vec2 from = direction(angles.at(fraction(i, count)));
    const Vec2 to = direction(angles.at(fraction(i + 1, count)));
    pieces.push_back({{{{fromUnitCircle.point(from)},
                        {fromUnitCircle.point(from + leftOf(from) * handle), weight},
                        {fromUnitCircle.point(to - leftOf(to) * handle), weight},
                        {fromUnitCircle.point(to)}}}});
  }
  return pieces;
}

Jet Bezier::at(double u) const {
  Jet jet = Lifted(*this).at(u);
  jet.point = u == 1 ? end() : start() + jet.point;
  return jet;
}

Vec2 Bezier::tangent(double u) const {
  constexpr double kAside = 1e-6;
  const Lifted curve(*this);
  const Vec2 velocity = curve.at(u).first;
  return unit(norm(velocity) > kAside * kAside * size() ? velocity : curve.at(u < 0.5 ? u + kAside : u - kAside).first);
}

double Bezier::lengthBetween(double from, double to) const {
  const Lifted curve(*this);
  const double middle = (from + to) / 2;
  const double half = (to - from) / 2;
  double sum = 0;
  for (const auto& [offset, weight] : kGaussNodes) {
    sum += weight * (norm(curve.at(middle - half * offset).first) + norm(curve.at(middle + half * offset).first));
  }
  return sum * half;
}

double Bezier::size() const {
  return distance(start(), controls[1].point) + distance(controls[1].point, controls[2].point) +
         distance(controls[2].point, end());
}

Box Bezier::hull() const {
  Box box;
  for (const ControlPoint& control : controls) box.add(control.point);
  return box;
}

Box Bezier::bounds() const {
  Box box;
  box.add(start());
  box.add(end());
  for (const Vec2 axis : {kAlongX, kAlongY}) {
    climb(*this, heightAlong(axis, start())).forEachRoot([&](double u) { box.add(at(u).point); });
  }
  return box;
}

Closest Bezier::closest(Vec2 target) const {
  Closest best{0, start(), distance(start(), target)};
  const auto consider = [&](double u, Vec2 point) {
    if (distance(point, target) < best.distance) best = {u, point, distance(point, target)};
  };
  consider(1, end());
  const Polynomial<4> x = heightAlong(kAlongX, target);
  const Polynomial<4> y = heightAlong(kAlongY, target);
  (x * climb(*this, x) + y * climb(*this, y)).forEachRoot([&](double u) { consider(u, at(u).point); });
  return best;
}

Polynomial<4> Bezier::heightAlong(Vec2 axis, Vec2 origin) const {
  Polynomial<4> height;
  for (std::size_t i = 0; i < controls.size(); ++i) height.terms[i] = dot(controls[i].homogeneous(origin).xy(), axis);
  return height;
}

void Bezier::flatten(double tolerance, std::vector<Vec2>& points) const {
  constexpr int kMostHalvings = 14;
  flattenPiece(*this, std::max(tolerance, kRoundingNoise), kMostHalvings, points);
}

Bezier Bezier::part(double from, double to) const {
  const Lifted curve(*this);
  const auto control = [&](double u, double v, double w) {
    return ControlPoint::fromHomogeneous(curve.blossom(u, v, w), start());
  };
  return {{control(from, from, from), control(from, from, to), control(from, to, to),
           to == 1 ? controls.back() : control(to, to, to)}};
}

Bezier Bezier::moved(Vec2 shift) const {
  Bezier result = *this;
  for (ControlPoint& control : result.controls) control.point = control.point + shift;
  return result;
}

}  // namespace zynhost::geo
