/*
 * Brings a batch of entities to a new scale: the caller sets the drawing, the factor and the
 * scale, adds the entities and then calls `apply`. Annotations take the absolute scale, while
 * others are multiplied by the factor. The list is kept afterwards, so a second `apply` multiplies
 * those again.
 */
#include "host/sheet/annotation_scaler.h"

#include <platform/interfaces/text.h>

#include "host/annotations/annotation.h"
#include "host/sheet/sheet.h"

namespace zynhost {
namespace {

void grow(Entity& entity, double factor) {
  if (const auto text = query<IKwDbCurveText>(&entity)) {
    text->setTextHeight(fetchValue(text, &IKwDbCurveText::getTextHeight) * factor);
    text->setOffset(fetchValue(text, &IKwDbCurveText::getOffset) * factor);
  } else if (const std::vector<geo::Vec3> grips = entity.grips(); !grips.empty()) {
    using geo::Affine;
    const geo::Vec3 position = grips.front();
    // The shift keeps the first grip in place: with the grip at x = 10 and factor 2 it is -10, so
    // 10 stays 10 and 12 becomes 14.
    entity.transform({.plane = Affine::translation(position.xy() * (1 - factor)) * Affine::scaling(factor, factor),
                      .zScale = factor,
                      .zOffset = position.z * (1 - factor)});
  }
}

}  // namespace

HRESULT AnnotationScaler::add(IKwDbObject* annotation) {
  Entity* entity = as<Entity>(annotation);
  if (!entity) return E_INVALIDARG;
  entities_.emplace_back(entity);
  return S_OK;
}

bool AnnotationScaler::followsScale(const Entity& entity) const {
  const Sheet* sheet = drawing_ ? Sheet::showing(entity, *drawing_) : nullptr;
  // Without a drawing, a sheet or its paper settings, nothing forbids the change and the entity
  // follows.
  return !sheet || !sheet->paperInfo() || sheet->paperInfo()->updatesByScale();
}

void AnnotationScaler::rescale(Entity& entity) const {
  if (auto* annotation = as<Annotation>(&entity)) {
    annotation->changePaperScale(scale_);
  } else if (followsScale(entity)) {
    grow(entity, factor_);
  }
  entity.updateGraphics();
}

HRESULT AnnotationScaler::apply() {
  for (const Ref<Entity>& entity : entities_) rescale(*entity);
  return S_OK;
}

}  // namespace zynhost
