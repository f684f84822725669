/*
 * Puts lines, arrowheads, leaders and labels into a display list, with sizes and colours taken
 * from the look. The list normally carries the line pen; code that needs another one sets it and
 * then puts the line pen back. Labels are laid out first and placed through place(), which also
 * remembers the last centre.
 */
#include "host/annotations/strokes.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace zynhost {

using geo::Vec2;

// The list's pen is kept before it is changed, because penIn() builds each later pen from it.
Strokes::Strokes(gfx::DisplayList& list, Look look) : list_(list), look_(std::move(look)), pen_(list.pen()) {
  list_.setPen(penIn(look_.lineColor));
}

gfx::Pen Strokes::penIn(std::optional<std::uint32_t> color) const {
  gfx::Pen pen = pen_;
  // Without a colour of its own, a part keeps the one the list came with.
  pen.rgb = color.value_or(pen.rgb);
  return pen;
}

void Strokes::line(Vec2 from, Vec2 to) {
  if (distance(from, to) > geo::kEqualPoint) list_.addLine(from, to);
}

void Strokes::arrowhead(Vec2 tip, Vec2 from) {
  constexpr double kHalfWidth = 1.0 / 6;
  const Vec2 back = unit(from - tip) * look_.arrowSize;
  // Written as a negation so that a length that is no number is turned away too, along with an
  // arrow size of zero.
  if (!(norm(back) > geo::kEqualPoint)) return;
  list_.addFilledPolygon({tip, tip + back + leftOf(back) * kHalfWidth, tip + back - leftOf(back) * kHalfWidth});
}

void Strokes::extensionLine(End end, Vec2 from, Vec2 to) {
  const double length = distance(from, to);
  if (!look_.showsExtension[end] || !(length > geo::kEqualPoint)) return;
  const Vec2 along = unit(to - from);
  list_.setPen(penIn(look_.extensionColor));
  // The gap at the measured point is at most the whole length. With length 5, offset 1 and
  // overshoot 2 the line runs from 1 to 7; with offset 8 it runs from 5 to 7.
  line(from + along * std::min(look_.extensionOffset, length), to + along * look_.extensionOvershoot);
  list_.setPen(penIn(look_.lineColor));
}

void Strokes::polyline(const std::vector<Vec2>& points) {
  for (std::size_t i = 1; i < points.size(); ++i) line(points[i - 1], points[i]);
}

void Strokes::leader(const std::vector<Vec2>& points, Tip tip) {
  constexpr double kDotRadius = 3.0 / 14;
  polyline(points);
  const auto next =
      std::ranges::find_if(points, [&](Vec2 point) { return distance(point, points.front()) > geo::kEqualPoint; });
  if (tip == Tip::kArrowhead && next != points.end()) arrowhead(points.front(), *next);
  if (tip == Tip::kDot && !points.empty() && look_.arrowSize > 0) {
    list_.addFilledCircle(points.front(), kDotRadius * look_.arrowSize);
  }
}

void Strokes::shoulder(Vec2 knee, Vec2 from, const Label& label) {
  const LabelLayout layout = layoutOf(label);
  // Carries on away from `from`; a knee right above or below it goes to the right.
  const Vec2 onwards{knee.x < from.x - geo::kEqualPoint ? -1.0 : 1.0, 0};
  const Vec2 middle = knee + onwards * (layout.size.x / 2 + look_.gap);
  // Twice the way to the middle is the far end: a label 6 wide with a gap of 1 has its middle at 4
  // and the line ends at 8.
  if (!layout.graphics.empty()) line(knee, lerp(knee, middle, 2));
  place(layout, label.center.value_or(middle + Vec2{0, look_.gap + layout.size.y / 2}), label.angle.value_or(0));
}

void Strokes::text(const Label& label, Vec2 center, Vec2 direction) {
  place(layoutOf(label), label.center.value_or(center), angleOf(label, unit(direction)));
}

Vec2 Strokes::sizeAlong(const Label& label, Vec2 direction) const {
  const LabelLayout layout = layoutOf(label);
  const double angle = angleOf(label, direction);
  return Vec2{layout.reach(direction, angle), layout.reach(leftOf(direction), angle)} * 2;
}

double Strokes::angleOf(const Label& label, Vec2 direction) const {
  // The label's own angle comes first, then the look's horizontal setting, and last the direction
  // turned to be readable.
  return label.angle.value_or(look_.textHorizontal ? 0 : readableAngle(direction));
}

void Strokes::place(const LabelLayout& layout, Vec2 center, double angle) {
  // Turned around its own origin before it is moved, so that the rotation does not shift the
  // centre.
  list_.append(layout.graphics, geo::Affine::translation(center) * geo::Affine::rotation(angle));
  labelCenter_ = center;
}

}  // namespace zynhost
