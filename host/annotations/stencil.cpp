/*
 * Turns shapes given in text heights into strokes on the drawing through a single map, which
 * under() extends for nested parts. Shapes and texts are left out when the map is not usable, so
 * callers need not test for that themselves.
 */
#include "host/annotations/stencil.h"

#include <algorithm>

#include "host/annotations/annotation.h"

namespace zynhost {

using geo::Affine;
using geo::Vec2;

Stencil::Stencil(Strokes& strokes, Vec2 origin, double angle)
    : strokes_(&strokes),
      map_(Affine::translation(origin) * Affine::rotation(angle) *
           Affine::scaling(strokes.look().textHeight, strokes.look().textHeight)) {}

Stencil Stencil::under(const Affine& map) const {
  Stencil moved = *this;
  // The new map acts first, so it is expressed in this stencil's coordinates.
  moved.map_ = map_ * map;
  return moved;
}

bool Stencil::isUsable() const { return map_.isSimilarity() && isFinite(map_.origin); }

std::vector<Vec2> Stencil::placed(std::vector<Vec2> points) const {
  for (Vec2& point : points) point = toDrawing(point);
  return points;
}

void Stencil::lines(const std::vector<Vec2>& points) const {
  if (isUsable()) strokes_->list().addPolyline(placed(points));
}

void Stencil::polygon(const std::vector<Vec2>& corners) const {
  if (isUsable()) strokes_->list().addPolygon(placed(corners));
}

void Stencil::filled(const std::vector<Vec2>& corners) const {
  if (isUsable()) strokes_->list().addFilledPolygon(placed(corners));
}

void Stencil::arc(Vec2 center, double radius, double startAngle, double sweep) const {
  if (!isUsable()) return;
  // A mirror reverses the sense of rotation, so the sweep changes sign to keep the arc on the same
  // points.
  strokes_->list().addArc(toDrawing(center), radius * map_.scale(), turned(startAngle, map_),
                          map_.mirrors() ? -sweep : sweep);
}

Vec2 Stencil::sizeOf(const std::wstring& text) const {
  // Measured in drawing units and divided back into text heights. The test comes first, so an
  // unusable scale is not divided by.
  return text.empty() || !isUsable() ? Vec2{} : strokes_->sizeOf({.text = text}) / map_.scale();
}

Vec2 Stencil::text(const std::wstring& text, Vec2 position, Vec2 anchor) const {
  const Vec2 size = sizeOf(text);
  // The anchor steps half the box from its centre: a text of 4 by 1 put at (0, 0) by its bottom
  // left has its centre at (2, 0.5).
  const Vec2 center = position - Vec2{anchor.x * size.x, anchor.y * size.y} / 2;
  if (size.x > 0) strokes_->text({.text = text}, toDrawing(center), map_.xAxis);
  return size;
}

gfx::Pen thickened(gfx::Pen pen) {
  constexpr double kThickLine = 0.7;
  // A pen of 0.5 becomes 1, while one of 0.25 is raised to 0.7.
  pen.width = std::max(2 * pen.width, kThickLine);
  return pen;
}

}  // namespace zynhost
