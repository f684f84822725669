/*
 * Converts between ZynCmColor and the host's colour object by carrying the packed colour word
 * across in either direction.
 */
#include "src/tables/style_color.h"

#include "src/core/creation.h"

Ref<IKwColor> makeColorObject(const ZynCmColor& color) {
  auto object = createColorObject();
  if (object) object->setPackedColor(color.color());
  return object;
}

ZynCmColor colorOf(const Ref<IKwColor>& object) {
  ZynCmColor color;
  color.setColor(fetchValue(object, &IKwColor::getPackedColor, color.color()));
  return color;
}
