#pragma once

#include <array>
#include <cstddef>
#include <memory_resource>
#include <vector>

#include "host/geometry/intersection.h"

namespace zynhost::geo {

/// A place at which a piece of one curve meets a piece of the other.
struct Contact {
  /// How it was found. Where the curves stay together between two contacts, the earlier kind is the better point.
  enum Kind {
    /// On a stretch where the curves coincide: it silences its neighbours, and is no result itself.
    kOverlap,
    kClosedForm,
    /// The end of a piece, exactly on the other curve and along it.
    kTangentEnd,
    /// The curves also bend alike, and cross as they touch.
    kFlatTangency,
    kTangency,
    /// The end of a piece, exactly on the other curve.
    kEnd,
    /// Beside a tangency, rounding alone can make one, far from the true point.
    kCrossing,
    kEndNearby,
  };

  Vec2 point;
  Kind kind;
  /// The sine of the angle between the curves.
  double slope = 0;
  /// How far the point lies from the other curve; of two contacts of one kind, the nearer is the better.
  double gap = 0;
};

/// Gathers what the pieces of two curves report, and boils it down to one point for each meeting.
class Contacts {
 public:
  Contacts(const Curve& first, const Curve& second, Extension extension)
      : first_(first), second_(second), extension_(extension) {
    found_.reserve(kUsualCount);
  }

  /// Both pass over a contact whose gap exceeds the tolerance.
  void add(const Contact& contact);
  void addEnd(Vec2 end, double gap, double slope);
  Meetings points();

 private:
  static constexpr std::size_t kUsualCount = 32;

  static constexpr double kShares[] = {0.382, 0.707};

  bool oneMeeting(const Contact& better, const Contact& other);
  /// Whether the stretch of one curve between two of its points lies within the tolerance of the other curve.
  static bool runsBeside(const Curve& along, const Curve& beside, Vec2 from, Vec2 to);
  /// The curve as far as the contacts may lie on it: where both curves go on, extended far enough to reach each one.
  const Curve& whole(const Curve& curve, CurvePtr& extended);

  const Curve& first_;
  const Curve& second_;
  Extension extension_;
  CurvePtr firstWhole_;
  CurvePtr secondWhole_;
  alignas(Contact) std::array<std::byte, kUsualCount * sizeof(Contact)> buffer_;
  std::pmr::monotonic_buffer_resource memory_{buffer_.data(), buffer_.size(), std::pmr::new_delete_resource()};
  std::pmr::vector<Contact> found_{&memory_};
};

}  // namespace zynhost::geo
