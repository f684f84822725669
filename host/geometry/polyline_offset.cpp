#include "host/geometry/polyline_offset.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <set>
#include <utility>

#include "host/geometry/intersection.h"
#include "host/geometry/roots.h"
#include "host/geometry/untangling.h"

namespace zynhost::geo {
namespace {

using Vertex = Polyline::Vertex;
constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
/// The urgency of a link that is lost whatever becomes of its length.
constexpr double kLost = -1;

/// The parallel of a segment, or the arc round a corner, of which the stretch between two parameters is in use.
struct Link {
  /// Null once it is dropped.
  CurvePtr curve;
  /// The bulge and the widths of the whole curve.
  Vertex shape;
  double from = 0;
  double to = 1;
  std::size_t previous = kNone;
  std::size_t next = kNone;
  /// Its place in the queue of vanishing links.
  double urgency = 0;
  /// Whether nothing has been lost between it and the next.
  bool followedByNeighbour = true;
};

/// The parameter of a point's foot on the whole line or circle of a segment; on a circle, the one nearest to `near`.
double carrierParam(const Curve& curve, Vec2 point, double near) {
  if (const Segment* segment = curve.as<Segment>()) return segment->project(point);
  const Arc& arc = *curve.as<Arc>();
  return near + turnBetween(arc.point(near) - arc.center(), point - arc.center()) / arc.sweep();
}

/// Where two segments meet when both go on without end. Of two such points it is the one that turns as their corner
/// does, if they come from one, and else the one nearer to them and their gap.
std::optional<Vec2> meeting(const Curve& first, const Curve& second, bool fromOneCorner) {
  const Vec2 gap = lerp(first.end(), second.start(), 0.5);
  const double onFirst = carrierParam(first, gap, 1);
  const double onSecond = carrierParam(second, gap, 0);
  const bool runsOn = distance(first.point(onFirst), second.point(onSecond)) <= kRoundingNoise &&
                      dot(first.derivative(onFirst), second.derivative(onSecond)) > 0;
  if (runsOn) return first.point(onFirst);
  const double turn = fromOneCorner ? cross(unit(first.derivative(1)), unit(second.derivative(0))) : 0;
  const auto remoteness = [&](Vec2 point) {
    const double turnThere =
        cross(first.derivative(carrierParam(first, point, 1)), second.derivative(carrierParam(second, point, 0)));
    return std::pair(std::abs(turn) > kEqualPoint && turn * turnThere < 0,
                     distance(point, gap) + std::min(first.closest(point).distance, second.closest(point).distance));
  };
  std::optional<Vec2> nearest;
  for (const Vec2 point : intersections(first, second, Extension::kBoth)) {
    if (!nearest || remoteness(point) < remoteness(*nearest)) nearest = point;
  }
  return nearest;
}

/// The arc round the corner between two segments; null when the offset lies on the corner's inside.
CurvePtr roundCorner(const Curve& before, const Curve& after, double offset) {
  const Vec2 in = unit(before.derivative(1));
  const Vec2 out = unit(after.derivative(0));
  const double turn = distance(in, -out) <= kEqualPoint ? std::copysign(kPi, -offset) : turnBetween(in, out);
  if (!(turn * offset < -kEqualPoint)) return nullptr;
  return shared(Arc(after.start(), std::abs(offset), angleOf(leftOf(in) * offset), turn));
}

/// The parallels of a polyline's segments, each joined to its neighbours and blind to all the others.
class Chain {
 public:
  Chain(const Polyline& source, double distance) : source_(source), distance_(distance) {
    makeLinks();
    for (std::size_t i = 1; i < links_.size(); ++i) connect(i - 1, i);
    if (source_.closed() && !links_.empty()) connect(links_.size() - 1, 0);
    for (std::size_t i = 0; i < links_.size(); ++i) joinToNext(i);
  }

  /// Every link in its whole length, and longer where it has to be to meet its neighbour.
  std::vector<Strand> strands() && {
    std::vector<Strand> result;
    for (const Link& link : links_) {
      const CurvePtr whole = link.curve->between(std::min(link.from, 0.0), std::max(link.to, 1.0));
      if (whole) result.push_back({whole, link.shape.startWidth, link.shape.endWidth});
    }
    return result;
  }

  /// What remains once the vanishing links are dropped.
  std::vector<Vertex> vertices() && {
    while (!vanishing_.empty()) drop(vanishing_.begin()->second);
    if (disturbed_ && !source_.closed()) trimEnds();

    std::vector<Vertex> result;
    Vec2 end;
    for (const Link& link : links_) {
      if (!link.curve) continue;
      result.push_back({link.curve->point(link.from), bulgeOfPart(link.shape.bulge, link.to - link.from),
                        link.shape.startWidth, link.shape.endWidth});
      end = link.curve->point(link.to);
    }
    if (result.empty() || (disturbed_ && !anyLinkClear())) return {};
    if (!source_.closed()) result.push_back({end, 0, result.back().endWidth, result.back().endWidth});
    return result.size() < 2 ? std::vector<Vertex>{} : result;
  }

 private:
  void makeLinks() {
    std::vector<std::pair<std::size_t, CurvePtr>> parallels;
    for (std::size_t i = 0; i < source_.segmentCount(); ++i) {
      if (source_.segment(i).length() > kRoundingNoise) parallels.emplace_back(i, source_.segment(i).offset(distance_));
    }
    for (std::size_t i = 0; i < parallels.size(); ++i) {
      const auto& [index, parallel] = parallels[i];
      const Vertex& shape = source_.vertices()[index];
      if (parallel) links_.push_back({parallel, shape});
      if (!parallel && !links_.empty()) links_.back().followedByNeighbour = false;
      disturbed_ = disturbed_ || !parallel;
      if (i + 1 == parallels.size() && !source_.closed()) break;

      const auto& [nextIndex, nextParallel] = parallels[(i + 1) % parallels.size()];
      if (parallel && nextParallel && meeting(*parallel, *nextParallel, true)) continue;
      if (const CurvePtr round = roundCorner(source_.segment(index), source_.segment(nextIndex), distance_)) {
        links_.push_back({round, {{}, std::tan(round->as<Arc>()->sweep() / 4), shape.endWidth, shape.endWidth}});
      }
    }
    if (!links_.empty() && !parallels.front().second) links_.back().followedByNeighbour = false;
  }

  void connect(std::size_t previous, std::size_t next) {
    if (previous != kNone) links_[previous].next = next;
    if (next != kNone) links_[next].previous = previous;
  }

  void joinToNext(std::size_t index) {
    Link& link = links_[index];
    if (link.next == kNone) return;
    Link& next = links_[link.next];
    const std::optional<Vec2> point = meeting(*link.curve, *next.curve, link.followedByNeighbour);
    link.to = point ? carrierParam(*link.curve, *point, 1) : 1;
    next.from = point ? carrierParam(*next.curve, *point, 0) : 0;
    review(index);
    review(link.next);
    // Two links that do not meet have passed each other, and the shorter one is lost.
    if (!point) enqueue(link.curve->length() < next.curve->length() ? index : link.next, kLost);
  }

  /// Links go in the order in which a growing distance would use them up, since each loss changes the neighbours.
  void review(std::size_t index) {
    const Link& link = links_[index];
    if (link.urgency == kLost) return;
    vanishing_.erase({link.urgency, index});
    if (link.curve->lengthBetween(link.from, link.to) > kEqualPoint) return;
    enqueue(index, link.to < link.from ? 1 / (1 + link.from - link.to) : 1);
  }

  void enqueue(std::size_t index, double urgency) {
    vanishing_.erase({links_[index].urgency, index});
    links_[index].urgency = urgency;
    vanishing_.emplace(urgency, index);
  }

  void drop(std::size_t index) {
    Link& link = links_[index];
    vanishing_.erase({link.urgency, index});
    link.curve = nullptr;
    disturbed_ = true;
    if (link.next == index) return;
    connect(link.previous, link.next);
    if (link.next != kNone) {
      links_[link.next].from = 0;
      review(link.next);
    }
    if (link.previous != kNone) {
      links_[link.previous].to = 1;
      links_[link.previous].followedByNeighbour = false;
      review(link.previous);
      joinToNext(link.previous);
    }
  }

  bool clear(const Link& link, double t) const {
    return source_.closest(link.curve->point(t)).distance >= std::abs(distance_) - kRoundingNoise;
  }

  bool anyLinkClear() const {
    return std::any_of(links_.begin(), links_.end(),
                       [&](const Link& link) { return link.curve && clear(link, (link.from + link.to) / 2); });
  }

  /// An open end whose segment was dropped may reach too near to that segment, and gives way until it is clear.
  void trimEnds() {
    for (Link& link : links_) {
      if (trim(link, link.from, link.to)) break;
    }
    for (auto link = links_.rbegin(); link != links_.rend(); ++link) {
      if (trim(*link, link->to, link->from)) break;
    }
  }

  /// Answers whether anything of the link remains.
  bool trim(Link& link, double& outer, double inner) const {
    if (!link.curve) return false;
    if (clear(link, outer)) return true;
    outer = lastWhere([&](double t) { return clear(link, t); }, inner, outer);
    if (link.curve->lengthBetween(link.from, link.to) <= kEqualPoint) link.curve = nullptr;
    return link.curve != nullptr;
  }

  const Polyline& source_;
  double distance_;
  std::vector<Link> links_;
  std::set<std::pair<double, std::size_t>> vanishing_;
  /// Whether any segment was dropped.
  bool disturbed_ = false;
};

}  // namespace

std::vector<Vertex> polylineOffset(const Polyline& source, double distance) {
  const Polyline joined(Chain(source, distance).vertices(), source.closed());
  const bool liesOnSource = std::abs(distance) <= 2 * kEqualPoint;
  if (liesOnSource || !std::isfinite(distance + source.length())) return joined.vertices();

  // In a neck that is narrower than the distance allows, segments that are no neighbours run into each other.
  const bool isTangled = joined.vertices().empty() || crossesItself(joined) || !intersections(joined, source).empty();
  if (!isTangled || crossesItself(source)) return joined.vertices();
  return untangled(Chain(source, distance).strands(), source, distance);
}

}  // namespace zynhost::geo
