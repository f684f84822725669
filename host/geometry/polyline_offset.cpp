#include "host/geometry/polyline_offset.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <set>
#include <utility>

#include "host/geometry/intersection.h"
#include "host/geometry/roots.h"

namespace zynhost::geo {
namespace {

using Vertex = Polyline::Vertex;
constexpr std::size_t kNone = -1;

/// The parameter of a point's foot on the whole line or circle of a segment; on a circle, the one nearest to `near`.
double carrierParam(const Curve& curve, Vec2 point, double near) {
  if (const Segment* segment = curve.as<Segment>()) return segment->project(point);
  const Arc& arc = *curve.as<Arc>();
  return near + turnBetween(arc.point(near) - arc.center(), point - arc.center()) / arc.sweep();
}

/// The parallel of one segment, of which the stretch between two parameters is in use.
struct Link {
  std::size_t segment;
  CurvePtr curve;
  /// Whether it still follows the segment that it followed in the source.
  bool keepsNeighbour;
  double from = 0;
  double to = 1;
  /// The turn of the arc that leads on to the next link, where the two cannot meet.
  double bridge = 0;
  std::size_t previous = kNone;
  std::size_t next = kNone;
  /// Its place in the queue of vanishing links.
  double urgency = 0;
};

class Chain {
 public:
  Chain(const Polyline& source, double distance) : source_(source), distance_(distance) {
    makeLinks();
    for (std::size_t i = 0; i < links_.size(); ++i) joinToNext(i);
    while (!vanishing_.empty()) drop(vanishing_.begin()->second);
    if (disturbed_ && !source_.closed()) trimEnds();
  }

  std::vector<Vertex> vertices() const {
    std::vector<Vertex> result;
    const Link* last = nullptr;
    for (const Link& link : links_) {
      if (!link.curve) continue;
      const Vertex& shape = source_.vertices()[link.segment];
      result.push_back({link.curve->point(link.from), bulgeOfPart(shape.bulge, link.to - link.from), shape.startWidth,
                        shape.endWidth});
      if (link.bridge != 0) {
        result.push_back({link.curve->end(), std::tan(link.bridge / 4), shape.endWidth, shape.endWidth});
      }
      last = &link;
    }
    if (!last || (disturbed_ && !anyLinkClear())) return {};
    const double width = result.back().endWidth;
    if (!source_.closed()) result.push_back({last->curve->point(last->to), 0, width, width});
    return result.size() < 2 ? std::vector<Vertex>{} : result;
  }

 private:
  void makeLinks() {
    bool unbroken = true;
    for (std::size_t i = 0; i < source_.segmentCount(); ++i) {
      if (source_.segment(i).length() <= kRoundingNoise) continue;
      CurvePtr curve = source_.segment(i).offset(distance_);
      const bool exists = curve != nullptr;
      if (exists) links_.push_back({i, std::move(curve), unbroken});
      unbroken = exists;
      disturbed_ = disturbed_ || !exists;
    }
    if (links_.empty()) return;
    links_.front().keepsNeighbour = links_.front().keepsNeighbour && unbroken;
    for (std::size_t i = 1; i < links_.size(); ++i) connect(i - 1, i);
    if (source_.closed()) connect(links_.size() - 1, 0);
  }

  void connect(std::size_t previous, std::size_t next) {
    if (previous != kNone) links_[previous].next = next;
    if (next != kNone) links_[next].previous = previous;
  }

  /// Where two links meet when both go on without end; of two such points, the one nearer to the gap.
  static std::optional<Vec2> meeting(const Curve& first, const Curve& second) {
    const Vec2 gap = lerp(first.end(), second.start(), 0.5);
    const double onFirst = carrierParam(first, gap, 1);
    const double onSecond = carrierParam(second, gap, 0);
    if (distance(first.point(onFirst), second.point(onSecond)) <= kRoundingNoise &&
        dot(first.derivative(onFirst), second.derivative(onSecond)) > 0) {
      return first.point(onFirst);
    }
    std::optional<Vec2> nearest;
    for (const Vec2 point : intersections(first, second, Extension::kBoth)) {
      if (!nearest || distance(point, gap) < distance(*nearest, gap)) nearest = point;
    }
    return nearest;
  }

  void joinToNext(std::size_t index) {
    Link& link = links_[index];
    if (link.next == kNone) return;
    Link& next = links_[link.next];
    const std::optional<Vec2> point = meeting(*link.curve, *next.curve);
    link.to = point ? carrierParam(*link.curve, *point, 1) : 1;
    next.from = point ? carrierParam(*next.curve, *point, 0) : 0;
    link.bridge = point || !next.keepsNeighbour ? 0 : outsideTurn(link, next);
    review(index);
    review(link.next);
    // Two links that neither meet nor go round a corner have passed each other, and the shorter one is lost.
    if (!point && link.bridge == 0) enqueue(link.curve->length() < next.curve->length() ? index : link.next, kPassed);
  }

  /// The turn at the corner between two links when the offset lies on its outside, else 0.
  double outsideTurn(const Link& link, const Link& next) const {
    const Vec2 in = unit(link.curve->derivative(1));
    const Vec2 out = unit(next.curve->derivative(0));
    if (distance(in, -out) <= kEqualPoint) return std::copysign(kPi, -distance_);
    const double turn = turnBetween(in, out);
    return turn * distance_ < 0 ? turn : 0;
  }

  /// Links go in the order in which a growing distance would use them up, since each loss changes the neighbours.
  void review(std::size_t index) {
    Link& link = links_[index];
    if (link.urgency == kPassed) return;
    vanishing_.erase({link.urgency, index});
    const double rest = link.curve->lengthBetween(link.from, link.to);
    const double whole = source_.segment(link.segment).length();
    if (!(rest > kEqualPoint)) enqueue(index, rest < 0 ? whole / (whole - rest) : 1);
  }

  void enqueue(std::size_t index, double urgency) {
    vanishing_.erase({links_[index].urgency, index});
    links_[index].urgency = std::isfinite(urgency) ? urgency : 1;
    vanishing_.emplace(links_[index].urgency, index);
  }

  void drop(std::size_t index) {
    Link& link = links_[index];
    vanishing_.erase({link.urgency, index});
    link.curve = nullptr;
    disturbed_ = true;
    if (link.next == index) return;
    connect(link.previous, link.next);
    if (link.next != kNone) {
      links_[link.next].keepsNeighbour = false;
      links_[link.next].from = 0;
      review(link.next);
    }
    if (link.previous != kNone) {
      links_[link.previous].to = 1;
      links_[link.previous].bridge = 0;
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
    const auto trim = [&](Link& link, double& outer, double inner) {
      if (!link.curve) return false;
      if (clear(link, outer)) return true;
      if (!clear(link, inner)) {
        link.curve = nullptr;
        return false;
      }
      outer = lastWhere([&](double t) { return clear(link, t); }, inner, outer);
      return true;
    };
    for (auto link = links_.begin(); link != links_.end() && !trim(*link, link->from, link->to);) ++link;
    for (auto link = links_.rbegin(); link != links_.rend(); ++link) {
      link->bridge = 0;
      if (trim(*link, link->to, link->from)) break;
    }
  }

  static constexpr double kPassed = -1;

  const Polyline& source_;
  double distance_;
  std::vector<Link> links_;
  std::set<std::pair<double, std::size_t>> vanishing_;
  /// Whether any segment was dropped.
  bool disturbed_ = false;
};

}  // namespace

std::vector<Vertex> polylineOffset(const Polyline& source, double distance) {
  return Chain(source, distance).vertices();
}

}  // namespace zynhost::geo
