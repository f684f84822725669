/*
 * Turns drawn graphics and bare geometry into new entities. piecesOf walks a display list, has an
 * entity made for each shape, and then gives it the source's properties adjusted to the
 * primitive's pen. For curves, an empty entity of the fitting class is made first and takes its
 * geometry through its own setShape, so the class chosen must be one that accepts the shape.
 */
#include "host/entities/pieces.h"

#include <variant>

#include "host/entities/arc.h"
#include "host/entities/ellipse.h"
#include "host/entities/line.h"
#include "host/entities/pen.h"
#include "host/entities/polyline.h"
#include "host/entities/ray.h"
#include "host/entities/solid.h"
#include "host/entities/spline.h"
#include "host/entities/text.h"
#include "host/objects/session.h"
#include "host/tables/layer.h"

namespace zynhost {
namespace {

/// The drawing whose records the entity uses. A copy is in none, but still has that drawing's layer.
const Database* homeOf(const Entity& entity) {
  if (entity.drawing()) return entity.drawing();
  if (const Layer* layer = entity.properties().layer.get()) return layer->drawing();
  // The last resort, for an entity with neither drawing nor layer; null when there is no session.
  return Session::current() ? Session::current()->workingDrawing() : nullptr;
}

Ref<Curve> newCurveFor(const geo::Curve& shape) {
  switch (shape.kind()) {
    case geo::Curve::Kind::kSegment:
      return make<Line>();
    case geo::Curve::Kind::kRay:
      // The first parameter tells the two apart: 0 means the line starts at its base.
      // EndlessLine::setShape makes the same test and refuses the wrong class.
      return shape.as<geo::Ray>()->firstParam() == 0 ? Ref<Curve>(make<Ray>()) : make<Xline>();
    case geo::Curve::Kind::kArc:
      return shape.closed() ? Ref<Curve>(make<Circle>()) : make<Arc>();
    case geo::Curve::Kind::kEllipse:
      return make<Ellipse>();
    case geo::Curve::Kind::kSpline:
      return make<Spline>();
    default:
      return make<Polyline>();
  }
}

Ref<Entity> entityFor(const gfx::Shape& shape, const Entity& source) {
  if (const auto* stroke = std::get_if<gfx::Stroke>(&shape)) return curveFor(*stroke->curve);
  if (const auto* fill = std::get_if<gfx::Fill>(&shape)) return Solid::showing(*fill);
  return Text::showing(std::get<gfx::TextRun>(shape), homeOf(source));
}

Properties propertiesFor(const gfx::Pen& pen, const Entity& source) {
  // The source's pen outside any block serves as the yardstick. If its by-layer colour comes out
  // red, a red primitive stays by layer, while a blue one gets blue as an explicit colour.
  const gfx::Pen own = penOf({source, nullptr});
  Properties properties = source.properties();
  if (pen.rgb != own.rgb) {
    properties.color = pen.rgb;
    properties.colorMethod = kColorCodeExplicit;
  }
  if (pen.width != own.width) {
    properties.width = static_cast<float>(pen.width);
    properties.weightMode = kWeightModeExplicit;
  }
  return properties;
}

}  // namespace

Ref<Curve> curveFor(const geo::Curve& shape, double height) {
  Ref<Curve> curve = newCurveFor(shape);
  return curve->setShape(shape, height) ? curve : nullptr;
}

std::vector<Ref<Entity>> piecesOf(const gfx::DisplayList& graphics, const Entity& source) {
  std::vector<Ref<Entity>> pieces;
  for (const gfx::Primitive& primitive : graphics.primitives()) {
    const Ref<Entity> piece = entityFor(primitive.shape, source);
    // A curve that refused its shape is left out, so there can be fewer pieces than primitives.
    if (!piece) continue;
    piece->setProperties(propertiesFor(primitive.pen, source));
    pieces.push_back(piece);
  }
  return pieces;
}

}  // namespace zynhost
