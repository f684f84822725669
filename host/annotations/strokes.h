#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "host/annotations/label.h"
#include "host/annotations/look.h"
#include "host/geometry/angles.h"
#include "host/geometry/vec.h"
#include "host/graphics/display_list.h"

namespace zynhost {

/// The strokes from which annotations are drawn. What has no length or no direction is left out.
class Strokes {
 public:
  enum End { kFirst, kSecond };
  enum class Tip { kArrowhead, kDot, kNone };

  Strokes(gfx::DisplayList& list, Look look);

  const Look& look() const { return look_; }
  /// For shapes of an annotation's own. It has the pen of the dimension line.
  gfx::DisplayList& list() { return list_; }

  /// Points at `tip` from the side of `from`.
  void arrowhead(geo::Vec2 tip, geo::Vec2 from);
  /// From a measured point to an end of the dimension line.
  void extensionLine(End end, geo::Vec2 from, geo::Vec2 to);

  /// The line between two ends, with its arrowheads and its label. Whatever finds no room between the ends goes
  /// outside.
  void dimensionLine(geo::Vec2 first, geo::Vec2 second, const Label& label);
  void dimensionArc(geo::Vec2 center, double radius, geo::AngleRange angles, const Label& label);
  /// The line from a circle's centre, or from its far side, to `tip` on the circle. A positive `reach` carries it that
  /// far outside, to where the label begins.
  void radiusLine(geo::Vec2 center, geo::Vec2 tip, double reach, const Label& label);
  void diameterLine(geo::Vec2 farSide, geo::Vec2 tip, double reach, const Label& label);

  void polyline(const std::vector<geo::Vec2>& points);
  /// A line through the points, with its tip at the first.
  void leader(const std::vector<geo::Vec2>& points, Tip tip = Tip::kArrowhead);
  /// A level line with the label on it, which carries on a leader that comes to the knee from `from`.
  void shoulder(geo::Vec2 knee, geo::Vec2 from, const Label& label);

  /// A label by itself, around a centre and along a direction, whichever way round that is read.
  void text(const Label& label, geo::Vec2 center, geo::Vec2 direction = {1, 0});
  geo::Vec2 sizeOf(const Label& label) const { return layoutOf(label).size; }
  /// How long and how wide a strip in that direction has to be to hold the label as `text` would turn it.
  geo::Vec2 sizeAlong(const Label& label, geo::Vec2 direction) const;
  /// Where the last label went.
  geo::Vec2 labelCenter() const { return labelCenter_; }

 private:
  class DimensionLine;

  gfx::Pen penIn(std::optional<std::uint32_t> color) const;
  void line(geo::Vec2 from, geo::Vec2 to);
  LabelLayout layoutOf(const Label& label) const { return layOut(label, look_, penIn(look_.textColor)); }
  double angleOf(const Label& label, geo::Vec2 direction) const;
  void place(const LabelLayout& layout, geo::Vec2 center, double angle);
  void radialLine(geo::Vec2 inner, geo::Vec2 tip, bool innerArrow, double reach, const Label& label);

  gfx::DisplayList& list_;
  Look look_;
  gfx::Pen pen_;
  geo::Vec2 labelCenter_;
};

}  // namespace zynhost
