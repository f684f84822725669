#include "host/geometry/contacts.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>

#include <platform/geometry/plane_grid.h>

namespace zynhost::geo {
namespace {

/// Curves that meet at an angle have parted after this many tolerances, divided by the sine of the angle.
constexpr double kParted = 16 * kEqualPoint;

/// The contacts that have been kept, laid out so that those which could be of one meeting with a new contact are found
/// without passing all the others. Only those whose reach is wide, as at a tangency, are always looked at.
class KeptContacts {
 public:
  void add(const Contact& contact) {
    // Another contact of the same meeting lies within the tolerance, or within `kParted` over the sine of the angle,
    // and so for a narrow one within half a cell.
    if (kParted / std::abs(contact.slope) <= kCell / 2) {
      narrow_.add(contact.point.x, contact.point.y, contact);
    } else {
      wide_.push_back(contact);
    }
  }

  /// Whether the condition holds for a kept contact near enough to `contact` to be of one meeting with it.
  bool anyNear(const Contact& contact, const std::function<bool(const Contact&)>& holds) const {
    return std::any_of(wide_.begin(), wide_.end(), holds) || narrow_.anyNear(contact.point.x, contact.point.y, holds);
  }

 private:
  // Contacts of curves that meet at less than about a degree are wide.
  static constexpr double kCell = 128 * kParted;

  std::vector<Contact> wide_;
  PlaneGrid<Contact> narrow_{kCell};
};

}  // namespace

void Contacts::add(const Contact& contact) {
  if (isFinite(contact.point) && contact.gap <= kEqualPoint) found_.push_back(contact);
}

void Contacts::addEnd(Vec2 end, double gap, double slope) {
  const Contact::Kind exact = std::abs(slope) <= kRoundingNoise ? Contact::kTangentEnd : Contact::kEnd;
  add({end, gap <= kRoundingNoise ? exact : Contact::kEndNearby, slope, gap});
}

Meetings Contacts::points() {
  std::sort(found_.begin(), found_.end(), [](const Contact& a, const Contact& b) {
    return std::tie(a.kind, a.gap, a.point.x) < std::tie(b.kind, b.gap, b.point.x);
  });
  Meetings points;
  points.reserve(found_.size());
  const auto keep = [&](const Contact& contact) {
    if (contact.kind != Contact::kOverlap) points.push_back(contact.point);
  };
  if (found_.size() <= kUsualCount) {
    auto keptEnd = found_.begin();
    for (const Contact& contact : found_) {
      if (std::any_of(found_.begin(), keptEnd, [&](const Contact& kept) { return oneMeeting(kept, contact); }))
        continue;
      keep(contact);
      *keptEnd++ = contact;
    }
    return points;
  }
  KeptContacts kept;
  for (const Contact& contact : found_) {
    if (kept.anyNear(contact, [&](const Contact& other) { return oneMeeting(other, contact); })) continue;
    keep(contact);
    kept.add(contact);
  }
  return points;
}

bool Contacts::oneMeeting(const Contact& better, const Contact& other) {
  const double slope = std::max(std::abs(better.slope), std::abs(other.slope));
  if (std::abs(better.point.x - other.point.x) * slope > kParted) return false;
  const double apart = distance(better.point, other.point);
  if (apart <= kEqualPoint) return true;
  if (other.kind == Contact::kClosedForm || apart * slope > kParted) return false;

  // Each curve must stay beside the other all the way from one point to the other. A line that crosses a tight bend
  // twice stays near the bend throughout, but the bend turns away from it in between: those are two crossings.
  const Curve& first = whole(first_, firstWhole_);
  const Curve& second = whole(second_, secondWhole_);
  return runsBeside(first, second, better.point, other.point) && runsBeside(second, first, better.point, other.point);
}

bool Contacts::runsBeside(const Curve& along, const Curve& beside, Vec2 from, Vec2 to) {
  const auto [low, high] = std::minmax({along.closest(from).param, along.closest(to).param});
  const auto besideOver = [&](double start, double end, bool throughSeam) {
    // Odd shares, which a regular pattern of meetings does not hit.
    return std::ranges::all_of(kShares, [&](double share) {
      const double t = std::lerp(start, end, share);
      return beside.closest(along.point(throughSeam && t >= 1 ? t - 1 : t)).distance <= kEqualPoint;
    });
  };
  // A closed curve also joins the two points the other way round, through its seam at 0.
  return besideOver(low, high, false) || (along.closed() && besideOver(high, low + 1, true));
}

const Curve& Contacts::whole(const Curve& curve, CurvePtr& extended) {
  if (extension_ == Extension::kNone) return curve;
  if (!extended) {
    double reach = 0;
    for (const Contact& contact : found_) {
      reach = std::max(reach, distance(curve.start(), contact.point) + distance(curve.end(), contact.point));
    }
    // No way round an arc to a contact is longer than this.
    extended = curve.extended(kTwoPi * (reach + curve.length()));
  }
  return *extended;
}

}  // namespace zynhost::geo
