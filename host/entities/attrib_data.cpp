#include "host/entities/attrib_data.h"

#include "host/objects/values.h"
#include "host/tables/layer.h"

namespace zynhost {

HRESULT AttribData::getLayerRecord(IKwDbLayerTableRecord** out) { return handOut(properties().layer, out); }

HRESULT AttribData::setLayerRecord(IKwDbLayerTableRecord* layer) { return set(&Properties::layer, as<Layer>(layer)); }

HRESULT AttribData::getLinetypeRecord(IKwDbLinetypeTableRecord** out) { return handOut(properties().linetype, out); }

HRESULT AttribData::setLinetypeRecord(IKwDbLinetypeTableRecord* linetype) {
  return set(&Properties::linetype, as<Linetype>(linetype));
}

HRESULT AttribData::getColorObject(IKwColor** out) {
  return handOut(makeComponent<ColorValue>(properties().color), out);
}

HRESULT AttribData::setColorObject(IKwColor* color) {
  return color ? setPackedColor(fetchValue(color, &IKwColor::getPackedColor)) : E_POINTER;
}

HRESULT AttribData::copyFrom(IKwAttribData* source) {
  const auto* other = dynamic_cast<AttribData*>(source);
  if (!other) return E_INVALIDARG;
  // Visibility is the entity's own, and no part of its attribute data.
  Properties copied = other->properties();
  copied.invisible = properties().invisible;
  return assign(copied);
}

}  // namespace zynhost
