/*
 * Keeps a rational cubic spline in two forms: the control points and knots that define it, and one
 * Bezier piece for each knot span that isn't empty. The constructor derives the pieces, a tree of
 * their hulls and a table of measured stretches, and evaluation, closest points and lengths are
 * answered from these. Changes go the other way: they make new control points and knots, mostly
 * through `blossom`, and construct another spline. The constructor checks nothing, so data must
 * either pass `from` or be derived from a sound spline in a way that keeps it sound.
 */
#include "host/geometry/spline.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "host/geometry/roots.h"
#include "host/geometry/smooth_offset.h"

namespace zynhost::geo {
namespace {

constexpr std::size_t kOrder = Spline::kDegree + 1;
/// An inner knot right beside the end must not round onto it.
constexpr double kLastInnerKnot = 1 - std::numeric_limits<double>::epsilon();

/// The last item for which the condition holds, or the first item; the condition holds for a leading run.
template <class Item, class Condition>
const Item& lastOf(const std::vector<Item>& items, const Condition& holds) {
  // The search begins at the second item, so the step back stays in the list, which must not be
  // empty.
  return *(std::partition_point(items.begin() + 1, items.end(), holds) - 1);
}

bool hasSoundKnots(const Spline::Data& data) {
  const std::vector<double>& knots = data.knots;
  const std::size_t count = data.controls.size();
  if (count < kOrder || knots.size() != count + kOrder) return false;
  // With rising order, this fixes four zeros at the front and four ones at the back. Five control
  // points need nine knots, such as 0 0 0 0 0.5 1 1 1 1.
  if (knots.front() != 0 || knots[Spline::kDegree] != 0 || knots[count] != 1 || knots.back() != 1) return false;
  for (std::size_t i = 1; i < knots.size(); ++i) {
    // Written as a negation so that a knot that is not a number is refused too.
    if (!(knots[i - 1] <= knots[i])) return false;
  }
  for (std::size_t i = 1; i < count; ++i) {
    // An inner knot may occur three times, which allows a corner. A fourth would let the curve
    // jump, but the constructor starts each piece where the last one ended.
    if (knots[i] == knots[i + Spline::kDegree]) return false;
  }
  return true;
}

/// The control point that belongs to three knots, reckoned on the span that holds the parameter `within`. Parts,
/// pieces and inserted knots all take their control points from here.
ControlPoint blossom(const Spline::Data& data, double within, const std::array<double, Spline::kDegree>& rising) {
  const std::vector<double>& knots = data.knots;
  // `within` must be below 1, or the index runs past the control points. On 0 0 0 0 0.5 1 1 1 1,
  // 0.5 finds index 5, so the span uses the control points 1 to 4.
  const std::size_t first = std::upper_bound(knots.begin(), knots.end(), within) - knots.begin() - kOrder;
  // Coordinates relative to a nearby control point lose fewer digits when the curve lies far from
  // zero.
  const Vec2 origin = data.controls[first].point;
  std::array<Vec3, kOrder> row;
  for (std::size_t i = 0; i < kOrder; ++i) row[i] = data.controls[first + i].homogeneous(origin);
  // Each round uses up one of the three knots and shortens the row by one. `low` is never above
  // the span's start and `high` never below its end, so the divisor stays positive. On 0 0 0 0 1 1
  // 1 1, the knots 0, 0, 1 give the second control point.
  for (std::size_t count = Spline::kDegree; count > 0; --count) {
    for (std::size_t i = 0; i < count; ++i) {
      const double low = knots[first + i + kOrder - count];
      const double high = knots[first + i + kOrder];
      row[i] = mix(row[i], row[i + 1], (rising[count - 1] - low) / (high - low));
    }
  }
  return ControlPoint::fromHomogeneous(row[0], origin);
}

/// The control points of the same curve on knots that include all of its own within their range.
std::vector<ControlPoint> controlsOn(const Spline::Data& data, const std::vector<double>& knots) {
  std::vector<ControlPoint> controls;
  for (std::size_t i = 0; i + kOrder < knots.size(); ++i) {
    // Control point i belongs to the three knots after knot i. If one of the curve's own knots
    // were left out, a single polynomial would have to stand for two.
    controls.push_back(blossom(data, knots[i], {knots[i + 1], knots[i + 2], knots[i + 3]}));
  }
  return controls;
}

CurvePtr sharedIfAny(std::optional<Spline> spline) { return spline ? shared(std::move(*spline)) : nullptr; }

}  // namespace

std::optional<Spline> Spline::from(Data data) {
  const auto sound = [](const ControlPoint& control) {
    // Positive weights keep the curve inside the hull of its control points, which the search by
    // hulls relies on.
    return isFinite(control.point) && std::isfinite(control.weight) && control.weight > 0;
  };
  if (!hasSoundKnots(data) || !std::all_of(data.controls.begin(), data.controls.end(), sound)) return std::nullopt;
  if (!std::all_of(data.fitPoints.begin(), data.fitPoints.end(), [](Vec2 p) { return isFinite(p); }))
    return std::nullopt;
  return Spline(std::move(data));
}

Spline::Spline(Data data) : data_(std::move(data)) {
  std::vector<Box> hulls;
  for (std::size_t i = kDegree; i < data_.controls.size(); ++i) {
    const double from = data_.knots[i];
    const double to = data_.knots[i + 1];
    // Repeated knots enclose no curve, so they get no piece.
    if (from == to) continue;
    // Neighbours share the very same control point, and the outer ends are taken from the data, so
    // rounding opens no gaps.
    const Bezier piece{{spans_.empty() ? data_.controls.front() : spans_.back().piece.controls.back(),
                        blossom(data_, from, {from, from, to}), blossom(data_, from, {from, to, to}),
                        to == 1 ? data_.controls.back() : blossom(data_, from, {to, to, to})}};
    spans_.push_back({piece, from, to});
    hulls.push_back(piece.hull());
    // The span must already be stored, as `measure` reads it from there. Going through the spans
    // in order keeps the running length right.
    measure(spans_.size() - 1, 0, 1, piece.lengthBetween(0, 1));
  }
  // Hulls and spans were added in pairs, so an index from the tree is also an index into `spans_`.
  hulls_ = BoxTree(hulls);
}

// Compares the length of a range with the sum of its halves, and halves again until the two agree
// and the control polygon is hardly longer than the curve. The stretches come out in rising order,
// as the later searches need.
void Spline::measure(std::size_t span, double from, double to, double roughLength) {
  constexpr double kRelativeError = 1e-12;
  constexpr double kNarrowest = 1e-9;
  constexpr double kTaut = 1.01;
  const Bezier& piece = spans_[span].piece;
  const double middle = (from + to) / 2;
  const double firstHalf = piece.lengthBetween(from, middle);
  const double secondHalf = piece.lengthBetween(middle, to);
  // A turn on the spot, or a dash under a heavy weight, can hide between the nodes, but not from the control polygon.
  const double length = firstHalf + secondHalf;
  const double polygon = piece.moved(-piece.start()).part(from, to).size();
  const double tolerance = kRelativeError * piece.size();
  // Lengths that are not numbers fail both comparisons and count as settled, which ends the
  // halving at once.
  const bool settled = !(std::abs(length - roughLength) > tolerance || polygon > kTaut * length + tolerance);
  // The width limit stops the recursion where a range never settles, after at most 30 halvings of
  // a piece.
  if (!settled && to - from > kNarrowest) {
    measure(span, from, middle, firstHalf);
    measure(span, middle, to, secondHalf);
    return;
  }
  // The undivided length is stored, not the sum of the halves, because `lengthTo` and
  // `paramAtLength` integrate from the start of the stretch in the same undivided way.
  stretches_.push_back({span, from, to, length_, roughLength});
  length_ += roughLength;
}

std::optional<Spline> Spline::withControls(std::vector<ControlPoint> controls) const {
  // The fit points are dropped, since the changed curve need not pass through them; `grips` then
  // shows the control points.
  return from({std::move(controls), data_.knots, {}});
}

std::optional<Spline> Spline::withKnot(double t) const {
  if (!(t > 0 && t < 1)) return std::nullopt;
  std::vector<double> knots = data_.knots;
  knots.insert(std::upper_bound(knots.begin(), knots.end(), t), t);
  // The shape stays the same, so the fit points stay as well. A knot that already occurs three
  // times is refused by `from`.
  return from({controlsOn(data_, knots), knots, data_.fitPoints});
}

Jet Spline::at(double t) const {
  const Span& span = lastOf(spans_, [t](const Span& each) { return each.from <= t; });
  const Jet jet = span.piece.at(span.local(t));
  const double width = span.to - span.from;
  // The piece runs from 0 to 1 over its span, so the chain rule applies: a span 0.25 wide
  // multiplies the first derivative by 4 and the second by 16.
  return {jet.point, jet.first / width, jet.second / (width * width)};
}

bool Spline::closed() const {
  // The length test keeps a curve shrunk to a point from counting as closed.
  return length_ > kEqualPoint && distance(data_.controls.front().point, data_.controls.back().point) <= kEqualPoint;
}

double Spline::lengthTo(double t) const {
  if (t == 1) return length_;
  const Stretch& stretch =
      lastOf(stretches_, [&](const Stretch& each) { return spans_[each.span].global(each.from) <= t; });
  const Span& span = spans_[stretch.span];
  return stretch.lengthBefore + span.piece.lengthBetween(stretch.from, span.local(t));
}

double Spline::paramAtLength(double length) const {
  // Beyond either end the curve is taken to go on at its end speed. With a speed of 10, a length 5
  // past the end gives 1.5, and a length of -5 gives -0.5.
  if (length <= 0) return fraction(length, norm(derivative(0)));
  if (length >= length_) return 1 + fraction(length - length_, norm(derivative(1)));
  const Stretch& stretch = lastOf(stretches_, [length](const Stretch& each) { return each.lengthBefore <= length; });
  const Span& span = spans_[stretch.span];
  const double rest = length - stretch.lengthBefore;
  const auto excess = [&](double u) {
    // The speed is the derivative of the length, which gives the root search its slope. The excess
    // is known at both ends of the stretch, so it brackets the zero.
    return Sample{span.piece.lengthBetween(stretch.from, u) - rest, norm(span.piece.at(u).first)};
  };
  return span.global(rootBetween(excess, stretch.from, stretch.to, -rest, stretch.length - rest));
}

double Spline::closestParam(Vec2 target) const {
  Closest best{.distance = Box::kFar};
  hulls_.forEachNear(target, [&](std::size_t index) {
    const Closest found = spans_[index].piece.closest(target);
    if (found.distance < best.distance) best = {spans_[index].global(found.param), found.point, found.distance};
    return best.distance;
  });
  return best.param;
}

double Spline::closestParamFrom(Vec2 target, double from) const {
  Closest best{.distance = Box::kFar};
  hulls_.forEachNear(target, [&](std::size_t index) {
    const Span& span = spans_[index];
    // Spans that end at or before `from` can't contribute, but the best distance so far must still
    // be returned.
    if (span.to <= from) return best.distance;
    const double start = std::max(span.local(from), 0.0);
    const Closest found = start > 0 ? span.piece.part(start, 1).closest(target) : span.piece.closest(target);
    if (found.distance < best.distance) {
      // A parameter on the cut piece is mapped back to the whole one: with `start` 0.4, a find at
      // 0.5 becomes 0.4 + 0.6 * 0.5 = 0.7.
      best = {span.global(start > 0 ? start + (1 - start) * found.param : found.param), found.point, found.distance};
    }
    return best.distance;
  });
  return best.param;
}

Box Spline::bounds() const {
  Box box;
  for (const Span& span : spans_) box.add(span.piece.bounds());
  return box;
}

std::vector<Vec2> Spline::grips() const {
  if (!data_.fitPoints.empty()) return data_.fitPoints;
  std::vector<Vec2> points;
  points.reserve(data_.controls.size());
  for (const ControlPoint& control : data_.controls) points.push_back(control.point);
  return points;
}

std::vector<Vec2> Spline::flattened(double tolerance) const {
  std::vector<Vec2> points{start()};
  for (const Span& span : spans_) span.piece.flatten(tolerance, points);
  return points;
}

CurvePtr Spline::part(double from, double to) const {
  from = std::max(from, 0.0);
  to = std::min(to, 1.0);
  if (from >= to) return nullptr;
  // Four equal knots at each end make the part begin and end on its outer control points.
  std::vector<double> knots(kOrder, from);
  for (const double knot : data_.knots) {
    if (knot > from && knot < to) knots.push_back(knot);
  }
  knots.insert(knots.end(), kOrder, to);
  // This must come before the knots are rescaled, as the curve's own knots are still on the old
  // scale.
  std::vector<ControlPoint> controls = controlsOn(data_, knots);
  // For a part from 0.2 to 0.6, the knot 0.5 becomes 0.75. Only `to` may become 1, as a fifth 1
  // would break the knot rules.
  for (double& knot : knots) knot = knot == to ? 1 : std::min((knot - from) / (to - from), kLastInnerKnot);
  return shared(Spline({std::move(controls), std::move(knots), {}}));
}

CurvePtr Spline::reversed() const {
  Data data{{data_.controls.rbegin(), data_.controls.rend()},
            {data_.knots.rbegin(), data_.knots.rend()},
            {data_.fitPoints.rbegin(), data_.fitPoints.rend()}};
  // An inner knot such as 1e-20 would round to 1 here, so it is held just below.
  for (double& knot : data.knots) knot = knot == 0 ? 1 : std::min(1 - knot, kLastInnerKnot);
  return shared(Spline(std::move(data)));
}

CurvePtr Spline::offset(double distance) const {
  std::vector<Bezier> pieces;
  pieces.reserve(spans_.size());
  for (const Span& span : spans_) pieces.push_back(span.piece);
  // The curve goes along with its pieces because cutting loops needs distances to the whole of it.
  return sharedIfAny(joining(smoothOffset(*this, pieces, distance)));
}

CurvePtr Spline::transformed(const Affine& map) const {
  Data data = data_;
  // An affine map keeps weighted averages, so moving the control points moves the whole curve, and
  // knots and weights can stay.
  for (ControlPoint& control : data.controls) control.point = map.point(control.point);
  for (Vec2& point : data.fitPoints) point = map.point(point);
  return shared(Spline(std::move(data)));
}

}  // namespace zynhost::geo
