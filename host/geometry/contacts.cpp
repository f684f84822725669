#include "host/geometry/contacts.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace zynhost::geo {

void Contacts::add(const Contact& contact) {
  if (isFinite(contact.point) && contact.gap <= kEqualPoint) found_.push_back(contact);
}

void Contacts::addEnd(Vec2 end, double gap, double slope) {
  const Contact::Kind exact = std::abs(slope) <= kRoundingNoise ? Contact::kTangentEnd : Contact::kEnd;
  add({end, gap <= kRoundingNoise ? exact : Contact::kEndNearby, slope, gap});
}

std::vector<Vec2> Contacts::points() {
  std::sort(found_.begin(), found_.end(), [](const Contact& a, const Contact& b) {
    return std::tie(a.kind, a.gap, a.point.x) < std::tie(b.kind, b.gap, b.point.x);
  });
  std::vector<Vec2> points;
  points.reserve(found_.size());
  auto keptEnd = found_.begin();
  for (const Contact& contact : found_) {
    if (std::any_of(found_.begin(), keptEnd, [&](const Contact& kept) { return oneMeeting(kept, contact); })) continue;
    if (contact.kind != Contact::kOverlap) points.push_back(contact.point);
    *keptEnd++ = contact;
  }
  return points;
}

bool Contacts::oneMeeting(const Contact& better, const Contact& other) const {
  // Curves that meet at an angle have parted after this many tolerances, divided by the sine of the angle.
  constexpr double kParted = 16 * kEqualPoint;
  const double slope = std::max(std::abs(better.slope), std::abs(other.slope));
  if (std::abs(better.point.x - other.point.x) * slope > kParted) return false;
  const double apart = distance(better.point, other.point);
  if (apart <= kEqualPoint) return true;
  if (other.kind == Contact::kClosedForm || apart * slope > kParted) return false;

  // Either curve may be the one that runs between the two points: where they cross steeply, a point that lies on one
  // curve beside the crossing has its foot on the other at the crossing itself.
  const auto togetherAt = [&](const Curve& along, const Curve& beside, double share) {
    const Vec2 foot = footOn(along, lerp(better.point, other.point, share)).point;
    const bool between = std::min(distance(foot, better.point), distance(foot, other.point)) > apart / 10;
    return between && footOn(beside, foot).distance <= kEqualPoint;
  };
  const auto togetherAlong = [&](const Curve& along, const Curve& beside) {
    // Odd shares, which a regular pattern of meetings does not hit.
    return togetherAt(along, beside, 0.382) && togetherAt(along, beside, 0.707);
  };
  return togetherAlong(first_, second_) || togetherAlong(second_, first_);
}

Closest Contacts::footOn(const Curve& curve, Vec2 target) const {
  if (extension_ == Extension::kNone) return curve.closest(target);
  // No way round an arc to the target is longer than this.
  return curve.extended(kTwoPi * (distance(curve.start(), target) + distance(curve.end(), target) + curve.length()))
      ->closest(target);
}

}  // namespace zynhost::geo
