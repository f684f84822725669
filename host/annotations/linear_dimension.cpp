#include "host/annotations/linear_dimension.h"

#include <cmath>

namespace zynhost {

using geo::Vec2;

void LinearDimension::fields(Archive& archive) {
  WithMovableText::fields(archive);
  archive(first_, second_, isAligned_, rotation_, oblique_, lean_);
}

HRESULT LinearDimension::setOblique(double angle) {
  change(oblique_, angle);
  return change(lean_, angle - lineAngle());
}

HRESULT LinearDimension::setLinearOption(std::int32_t option) {
  change(isAligned_, option != kLinearRotated);
  return setOblique(oblique_);
}

double LinearDimension::lineAngle() const {
  const Vec2 chord = (second_ - first_).xy();
  if (isAligned_ && norm(chord) > geo::kEqualPoint) return geo::angleOf(chord);
  return std::isfinite(rotation_) ? rotation_ : 0;
}

Vec2 LinearDimension::footOf(geo::Vec3 point) const {
  // Extension lines that lie almost along the dimension line would meet it far away, or never.
  constexpr double kLeastSine = 0.01;
  const Vec2 along = geo::direction(lineAngle());
  const Vec2 out = std::abs(std::sin(lean_)) >= kLeastSine ? geo::direction(lineAngle() + lean_) : leftOf(along);
  return point.xy() + out * (cross(along, (position() - point).xy()) / cross(along, out));
}

double LinearDimension::measure() const {
  return isAligned_ ? distance(first_, second_) : std::abs(dot((second_ - first_).xy(), geo::direction(lineAngle())));
}

void LinearDimension::trace(Strokes& strokes, Label label) const {
  strokes.extensionLine(Strokes::kFirst, first_.xy(), footOf(first_));
  strokes.extensionLine(Strokes::kSecond, second_.xy(), footOf(second_));
  strokes.dimensionLine(footOf(first_), footOf(second_), label);
}

void LinearDimension::followPoints(const geo::Affine& map) {
  Dimension::followPoints(map);
  rotation_ = turned(rotation_, map);
  oblique_ = turned(oblique_, map);
  if (map.mirrors()) lean_ = -lean_;
}

}  // namespace zynhost
