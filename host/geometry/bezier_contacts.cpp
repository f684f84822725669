// A Bézier meets a straight at the roots of a cubic. Two Béziers are halved until both are nearly straight, and the
// gap between those stretches is then solved on the true curves.

#include <algorithm>
#include <cmath>
#include <vector>

#include "host/geometry/piece_contacts.h"
#include "host/geometry/roots.h"

namespace zynhost::geo {
namespace {

/// Reports an end of another piece that lies on the Bézier, and answers its gap.
double addEndOn(const Bezier& bezier, Vec2 end, Vec2 heading, Contacts& contacts) {
  if (!(bezier.hull().distanceTo(end) <= kEqualPoint)) return Box::kFar;
  const Closest foot = bezier.closest(end);
  contacts.addEnd(end, foot.distance, cross(heading, bezier.tangent(foot.param)));
  return foot.distance;
}

/// The bounds of the control points, along a unit vector (x) and to its left (y).
Box hullAlong(const Bezier& bezier, Vec2 origin, Vec2 heading) {
  Box box;
  for (const ControlPoint& control : bezier.controls) {
    box.add(Vec2{dot(control.point - origin, heading), cross(heading, control.point - origin)});
  }
  return box;
}

/// A stretch of a Bézier, with the range of its parameter.
struct Stretch {
  Bezier shape;
  double from = 0;
  double to = 1;

  Vec2 heading() const { return unit(shape.end() - shape.start()); }
  Stretch firstHalf() const { return {shape.part(0, 0.5), from, (from + to) / 2}; }
  Stretch secondHalf() const { return {shape.part(0.5, 1), (from + to) / 2, to}; }

  /// Whether it is so short and straight that its gap to another such stretch has at most one inflection.
  bool simple() const {
    constexpr double kWidest = 1.0 / 8;
    constexpr double kNarrowest = 1e-9;
    constexpr double kMostTurn = 0.01;
    if (to - from > kWidest) return false;
    if (to - from < kNarrowest || !(shape.size() > kRoundingNoise)) return true;
    const auto follows = [along = heading()](Vec2 leg) {
      return std::abs(cross(along, leg)) <= kMostTurn * dot(along, leg);
    };
    const auto& [a, b, c, d] = shape.controls;
    return follows(b.point - a.point) && follows(c.point - b.point) && follows(d.point - c.point);
  }

  bool keepsClearOf(const Stretch& other) const {
    const Vec2 along = heading() == Vec2{} ? Vec2{1, 0} : heading();
    return !hullAlong(shape, shape.start(), along)
                .grown(kEqualPoint)
                .meets(hullAlong(other.shape, shape.start(), along));
  }
};

/// A function at one place, with its first and second derivative and the point of the curve that it stands for.
struct Height {
  double x;
  Vec2 point;
  double value;
  double slope;
  double bend;
};

bool sameSign(double a, double b) { return (a < 0) == (b < 0); }

/// A simple stretch as the graph of a function over an axis that runs roughly along it.
class Graph {
 public:
  /// The stretch is widened a little, so that nothing slips through between it and its neighbour.
  Graph(const Bezier& whole, const Stretch& stretch, Vec2 axis)
      : whole_(whole),
        axis_(axis),
        from_(std::max(stretch.from - (stretch.to - stretch.from) * kWidening, 0.0)),
        to_(std::min(stretch.to + (stretch.to - stretch.from) * kWidening, 1.0)),
        startX_(dot(whole.at(from_).point, axis)),
        endX_(dot(whole.at(to_).point, axis)) {}

  double left() const { return std::min(startX_, endX_); }
  double right() const { return std::max(startX_, endX_); }

  Height at(double x) const {
    const auto excess = [&](double u) {
      const Jet jet = whole_.at(u);
      return Sample{dot(jet.point, axis_) - x, dot(jet.first, axis_)};
    };
    const double u = x == startX_ ? from_ : x == endX_ ? to_ : rootBetween(excess, from_, to_, startX_ - x, endX_ - x);
    const Jet jet = whole_.at(u);
    const double pace = dot(jet.first, axis_);
    return {x, jet.point, cross(axis_, jet.point), fraction(cross(axis_, jet.first), pace),
            fraction(cross(jet.first, jet.second), pace * pace * pace)};
  }

 private:
  static constexpr double kWidening = 0.01;

  const Bezier& whole_;
  Vec2 axis_;
  double from_;
  double to_;
  double startX_;
  double endX_;
};

/// How far one graph lies above another.
struct Gap {
  Graph upper;
  Graph lower;

  Height at(double x) const {
    const Height a = upper.at(x);
    const Height b = lower.at(x);
    return {x, a.point, a.value - b.value, a.slope - b.slope, a.bend - b.bend};
  }

  Height zeroOf(double Height::*quantity, double Height::*derivative, const Height& left, const Height& right) const {
    const auto sample = [&](double x) {
      const Height height = at(x);
      return Sample{height.*quantity, height.*derivative};
    };
    return at(rootBetween(sample, left.x, right.x, left.*quantity, right.*quantity));
  }
};

/// Finds the crossings and tangencies of two Béziers. It works beside the origin, where the numbers have most digits.
class Search {
 public:
  Search(const Bezier& first, const Bezier& second, Contacts& contacts)
      : origin_(first.start()), first_(first.moved(-origin_)), second_(second.moved(-origin_)), contacts_(contacts) {}

  void run() { narrow({first_}, {second_}); }

 private:
  void narrow(const Stretch& a, const Stretch& b) {
    // Real curves need a small part of this; numbers too large to resolve the tolerance would need no end of steps.
    constexpr int kMostSteps = 50'000;
    if (++steps_ > kMostSteps || a.keepsClearOf(b) || b.keepsClearOf(a)) return;
    const bool aSimple = a.simple();
    const bool bSimple = b.simple();
    if (aSimple && bSimple) return solve(a, b);
    if (bSimple || (!aSimple && a.shape.size() > b.shape.size())) {
      narrow(a.firstHalf(), b);
      narrow(a.secondHalf(), b);
    } else {
      narrow(a, b.firstHalf());
      narrow(a, b.secondHalf());
    }
  }

  void solve(const Stretch& a, const Stretch& b) {
    const Vec2 axis = unit(a.heading() + (dot(a.heading(), b.heading()) < 0 ? -b.heading() : b.heading()));
    const Gap gap{{first_, a, axis}, {second_, b, axis}};
    const double left = std::max(gap.upper.left(), gap.lower.left());
    const double right = std::min(gap.upper.right(), gap.lower.right());
    if (!(left < right)) return;
    const Height atLeft = gap.at(left);
    const Height atRight = gap.at(right);
    if (sameSign(atLeft.bend, atRight.bend)) return solveConvex(gap, atLeft, atRight);
    const auto bendsAsAtLeft = [&](double x) { return sameSign(gap.at(x).bend, atLeft.bend); };
    const Height inflection = gap.at(lastWhere(bendsAsAtLeft, left, right));
    if (std::abs(inflection.value) <= kRoundingNoise && std::abs(inflection.slope) <= kRoundingNoise) {
      return report(inflection, Contact::kFlatTangency);
    }
    solveConvex(gap, atLeft, inflection);
    solveConvex(gap, inflection, atRight);
  }

  void solveConvex(const Gap& gap, const Height& left, const Height& right) {
    if (sameSign(left.slope, right.slope)) return solveMonotone(gap, left, right);
    const Height turn = gap.zeroOf(&Height::slope, &Height::bend, left, right);
    if (std::abs(turn.value) <= kEqualPoint) return report(turn, Contact::kTangency);
    solveMonotone(gap, left, turn);
    solveMonotone(gap, turn, right);
  }

  void solveMonotone(const Gap& gap, const Height& left, const Height& right) {
    if (sameSign(left.value, right.value)) return;
    report(gap.zeroOf(&Height::value, &Height::slope, left, right), Contact::kCrossing);
  }

  void report(const Height& gap, Contact::Kind kind) {
    contacts_.add({origin_ + gap.point, kind, std::sin(std::atan(gap.slope)), std::abs(gap.value)});
  }

  Vec2 origin_;
  Bezier first_;
  Bezier second_;
  Contacts& contacts_;
  int steps_ = 0;
};

void addInnerContacts(const Straight& straight, const Bezier& bezier, Contacts& contacts) {
  const auto report = [&](double u, Contact::Kind kind) {
    const Jet jet = bezier.at(u);
    const double gap = std::abs(straight.beside(jet.point));
    if (gap > kEqualPoint || !straight.holds(jet.point)) return;
    contacts.add({jet.point, kind, kind == Contact::kCrossing ? cross(straight.heading, unit(jet.first)) : 0, gap});
  };
  const Polynomial<4> height = bezier.heightAlong(leftOf(straight.heading), straight.origin);
  const Polynomial<3> slope = height.derivative();
  height.forEachRoot([&](double u) { report(u, Contact::kCrossing); });
  slope.forEachRoot([&](double u) { report(u, Contact::kTangency); });
  // Where it touches at an inflection, the slope has no change of sign to be found by.
  const auto [bendAtStart, bendAtEnd] = slope.derivative().terms;
  if (sameSign(bendAtStart, bendAtEnd)) return;
  const double inflection = bendAtStart / (bendAtStart - bendAtEnd);
  if (std::abs(slope(inflection).value) <= kRoundingNoise) report(inflection, Contact::kFlatTangency);
}

/// Whether the Béziers coincide between two points that lie on both, for longer than a tangency could feign.
bool coincideBetween(const Bezier& first, const Bezier& second, Vec2 start, Vec2 end) {
  constexpr double kLeastShare = 0.05;
  if (distance(start, end) <= kLeastShare * std::max(first.size(), second.size())) return false;
  const double from = first.closest(start).param;
  const double to = first.closest(end).param;
  const auto togetherAt = [&](double share) {
    return second.closest(first.at(std::lerp(from, to, share)).point).distance <= kRoundingNoise;
  };
  return togetherAt(0.19) && togetherAt(0.47) && togetherAt(0.77);
}

}  // namespace

void findContacts(const Straight& straight, const Bezier& bezier, Contacts& contacts) {
  const Box hull = hullAlong(bezier, straight.origin, straight.heading);
  if (!hull.meets(Box{{straight.from, 0}, {straight.to, 0}}.grown(kEqualPoint))) return;

  for (const double limit : {straight.from, straight.to}) {
    if (std::isfinite(limit)) addEndOn(bezier, straight.point(limit), straight.heading, contacts);
  }
  for (const double u : {0.0, 1.0}) {
    const Vec2 end = u == 0 ? bezier.start() : bezier.end();
    const double gap = std::abs(straight.beside(end));
    if (gap <= kEqualPoint && straight.holds(end))
      contacts.addEnd(end, gap, cross(straight.heading, bezier.tangent(u)));
  }
  if (hull.min.y >= -kRoundingNoise && hull.max.y <= kRoundingNoise) {
    const double from = std::max(hull.min.x, straight.from);
    const double to = std::min(hull.max.x, straight.to);
    if (to - from > kEqualPoint) contacts.add({straight.point((from + to) / 2), Contact::kOverlap});
    return;
  }

  addInnerContacts(straight, bezier, contacts);
}

void findContacts(const Arc& arc, const Bezier& bezier, Contacts& contacts) {
  for (const Bezier& piece : Bezier::conic(arc.frame(), arc.angles())) findContacts(piece, bezier, contacts);
}

void findContacts(const Bezier& first, const Bezier& second, Contacts& contacts) {
  if (!first.hull().grown(kEqualPoint).meets(second.hull()) || !std::isfinite(first.size() + second.size())) return;
  std::vector<Vec2> commonEnds;
  const auto addEnds = [&](const Bezier& piece, const Bezier& other) {
    for (const double u : {0.0, 1.0}) {
      const Vec2 end = piece.at(u).point;
      if (addEndOn(other, end, piece.tangent(u), contacts) <= kRoundingNoise) commonEnds.push_back(end);
    }
  };
  addEnds(first, second);
  addEnds(second, first);
  for (auto start = commonEnds.begin(); start != commonEnds.end(); ++start) {
    for (auto end = start + 1; end != commonEnds.end(); ++end) {
      if (!coincideBetween(first, second, *start, *end)) continue;
      contacts.add({*start, Contact::kOverlap});
      contacts.add({*end, Contact::kOverlap});
      return;
    }
  }
  Search(first, second, contacts).run();
}

}  // namespace zynhost::geo
