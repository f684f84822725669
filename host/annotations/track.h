#pragma once

#include "host/geometry/angles.h"
#include "host/geometry/curve.h"
#include "host/geometry/vec.h"

namespace zynhost {

/// The straight line or the circle on which a dimension line lies. A place on it is a length from the dimension line's
/// first end, and may lie before that or beyond the second.
class Track {
 public:
  /// Between two points that coincide it runs along x.
  static Track line(geo::Vec2 first, geo::Vec2 second);
  /// The radius is positive.
  static Track arc(geo::Vec2 center, double radius, geo::AngleRange angles);

  /// The place of the second end.
  double length() const { return length_; }
  geo::Vec2 point(double place) const;
  geo::Vec2 tangent(double place) const;
  /// The place that is nearest to the point.
  double placeOf(geo::Vec2 point) const;
  /// How far the track bends towards a side, within that distance of a place.
  double bend(double place, double distance, geo::Vec2 side) const;
  /// Null unless `to` lies beyond `from`.
  geo::CurvePtr part(double from, double to) const;

 private:
  bool isStraight() const { return turnRate_ == 0; }
  double angleAt(double place) const { return startAngle_ + place * turnRate_; }

  geo::Vec2 origin_;  // the first end, or the centre
  geo::Vec2 direction_;
  double length_ = 0;
  double radius_ = 0;
  double startAngle_ = 0;
  double turnRate_ = 0;
};

}  // namespace zynhost
