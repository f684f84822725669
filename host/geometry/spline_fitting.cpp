// The two ways to find a spline's control points: through fit points, and from a chain of pieces.

#include <algorithm>
#include <cstddef>
#include <utility>

#include "host/geometry/spline.h"

namespace zynhost::geo {
namespace {

/// The way from one fit point to the next.
struct Chord {
  Vec2 start;
  Vec2 heading;
  double length;
};

std::vector<Chord> chordsBetween(const std::vector<Vec2>& points) {
  std::vector<Chord> chords;
  Vec2 start = points.front();
  for (const Vec2 point : points) {
    if (distance(start, point) <= kRoundingNoise) continue;
    chords.push_back({start, unit(point - start), distance(start, point)});
    start = point;
  }
  return chords;
}

/// One equation of a tridiagonal system: before * x[i - 1] + own * x[i] + after * x[i + 1] = sum.
struct Equation {
  double before;
  double own;
  double after;
  Vec2 sum;
};

std::vector<Vec2> solve(std::vector<Equation> rows) {
  for (std::size_t i = 1; i < rows.size(); ++i) {
    const double factor = rows[i].before / rows[i - 1].own;
    rows[i].own -= factor * rows[i - 1].after;
    rows[i].sum = rows[i].sum - rows[i - 1].sum * factor;
  }
  std::vector<Vec2> solution(rows.size());
  Vec2 next;
  for (std::size_t i = rows.size(); i-- > 0;) next = solution[i] = (rows[i].sum - next * rows[i].after) / rows[i].own;
  return solution;
}

/// The derivatives at the fit points, by chord length, that make the curvature continuous.
std::vector<Vec2> smoothDerivatives(const std::vector<Chord>& chords, Vec2 startTangent, Vec2 endTangent) {
  std::vector<Equation> rows;
  rows.push_back(startTangent == Vec2{} ? Equation{0, 2, 1, chords.front().heading * 3}
                                        : Equation{0, 1, 0, unit(startTangent)});
  for (std::size_t i = 1; i < chords.size(); ++i) {
    const Chord& in = chords[i - 1];
    const Chord& out = chords[i];
    rows.push_back(
        {out.length, 2 * (in.length + out.length), in.length, (in.heading * out.length + out.heading * in.length) * 3});
  }
  rows.push_back(endTangent == Vec2{} ? Equation{1, 2, 0, chords.back().heading * 3}
                                      : Equation{0, 1, 0, unit(endTangent)});
  return solve(std::move(rows));
}

/// Turns lengths from the start, the whole length last, into knots from 0 to 1.
std::vector<double> clampedKnots(const std::vector<double>& lengths) {
  std::vector<double> knots(Spline::kDegree + 1, 0);
  for (const double length : lengths) knots.push_back(length / lengths.back());
  knots.resize(knots.size() + Spline::kDegree, 1);
  return knots;
}

}  // namespace

std::optional<Spline> Spline::through(std::vector<Vec2> fitPoints, Vec2 startTangent, Vec2 endTangent) {
  if (fitPoints.empty() || !isFinite(startTangent) || !isFinite(endTangent)) return std::nullopt;
  const std::vector<Chord> chords = chordsBetween(fitPoints);
  std::vector<ControlPoint> controls(chords.empty() ? kDegree + 1 : 1, {fitPoints.front()});
  if (chords.empty()) return from({std::move(controls), clampedKnots({1}), std::move(fitPoints)});

  const std::vector<Vec2> derivatives = smoothDerivatives(chords, startTangent, endTangent);
  std::vector<double> lengths;
  double before = 0;
  for (std::size_t i = 0; i < chords.size(); ++i) {
    const auto& [start, heading, length] = chords[i];
    // The two inner control points of the chord's own cubic lie on one line with the spline's.
    const Vec2 first = derivatives[i] / 3;
    const Vec2 second = heading - derivatives[i + 1] / 3;
    controls.push_back({start + first * length + (first - second) * before});
    lengths.push_back((lengths.empty() ? 0 : lengths.back()) + length);
    before = length;
  }
  controls.push_back({fitPoints.back() - derivatives.back() * (before / 3)});
  controls.push_back({fitPoints.back()});
  return from({std::move(controls), clampedKnots(lengths), std::move(fitPoints)});
}

std::optional<Spline> Spline::joining(const std::vector<Bezier>& pieces) {
  std::vector<ControlPoint> controls;
  std::vector<double> lengths;
  double length = 0;
  for (const Bezier& piece : pieces) {
    if (piece.size() <= kRoundingNoise) continue;
    if (controls.empty()) controls.push_back(piece.controls.front());
    // Scaling all of a piece's weights leaves its shape alone, and lets it share the control point at the joint.
    const double scale = controls.back().weight / piece.controls.front().weight;
    length += piece.size();
    for (std::size_t i = 1; i <= kDegree; ++i) {
      controls.push_back({piece.controls[i].point, piece.controls[i].weight * scale});
      lengths.push_back(length);
    }
  }
  if (controls.empty()) return std::nullopt;
  lengths.resize(lengths.size() - (kDegree - 1));
  return from({std::move(controls), clampedKnots(lengths), {}});
}

}  // namespace zynhost::geo
