#include "host/entities/pieces.h"

#include <variant>

#include "host/entities/line.h"
#include "host/entities/pen.h"
#include "host/entities/solid.h"
#include "host/entities/text.h"
#include "host/geometry/segment.h"
#include "host/objects/session.h"
#include "host/tables/layer.h"

namespace zynhost {
namespace {

/// The drawing whose records the entity uses. A copy is in none, but still has that drawing's layer.
const Database* homeOf(const Entity& entity) {
  if (entity.drawing()) return entity.drawing();
  if (const Layer* layer = entity.properties().layer.get()) return layer->drawing();
  return Session::current() ? Session::current()->workingDrawing() : nullptr;
}

Ref<Entity> entityFor(const gfx::Shape& shape, const Entity& source) {
  if (const auto* stroke = std::get_if<gfx::Stroke>(&shape)) return curveFor(*stroke->curve);
  if (const auto* fill = std::get_if<gfx::Fill>(&shape)) return Solid::showing(*fill);
  return Text::showing(std::get<gfx::TextRun>(shape), homeOf(source));
}

Properties propertiesFor(const gfx::Pen& pen, const Entity& source) {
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
  if (!shape.as<geo::Segment>()) return nullptr;
  const Ref<Curve> curve = make<Line>();
  curve->setShape(shape, height);
  return curve;
}

std::vector<Ref<Entity>> piecesOf(const gfx::DisplayList& graphics, const Entity& source) {
  std::vector<Ref<Entity>> pieces;
  for (const gfx::Primitive& primitive : graphics.primitives()) {
    const Ref<Entity> piece = entityFor(primitive.shape, source);
    if (!piece) continue;
    piece->setProperties(propertiesFor(primitive.pen, source));
    pieces.push_back(piece);
  }
  return pieces;
}

}  // namespace zynhost
