#pragma once

#include "host/entities/entity.h"
#include "host/entities/properties.h"

namespace zynhost {

/// The properties of an entity, live, or a set of its own when it is made without one.
class AttribData final : public Component<IKwAttribData> {
 public:
  explicit AttribData(Entity* entity = nullptr) : entity_(entity) {}

  HRESULT getLayerRecord(IKwDbLayerTableRecord** out) override;
  HRESULT setLayerRecord(IKwDbLayerTableRecord* layer) override;
  HRESULT getLinetypeRecord(IKwDbLinetypeTableRecord** out) override;
  HRESULT setLinetypeRecord(IKwDbLinetypeTableRecord* linetype) override;
  HRESULT getColorObject(IKwColor** out) override;
  HRESULT setColorObject(IKwColor* color) override;
  HRESULT getPackedColor(std::uint32_t* out) override { return answer(properties().color, out); }
  HRESULT setPackedColor(std::uint32_t word) override { return set(&Properties::color, word); }
  HRESULT setColorMethodCode(long code) override { return set(&Properties::colorMethod, code); }
  HRESULT getWeightWidth(float* out) override { return answer(properties().width, out); }
  HRESULT setWeightWidth(float width) override { return set(&Properties::width, width); }
  HRESULT getWeightMode(long* out) override { return answer(properties().weightMode, out); }
  HRESULT setWeightMode(long mode) override { return set(&Properties::weightMode, mode); }
  HRESULT setLinetypeScaleValue(float scale) override { return set(&Properties::linetypeScale, scale); }
  HRESULT copyFrom(IKwAttribData* source) override;
  /// Pens are worked out at every drawing, so there is no state to keep.
  HRESULT setState(long) override { return S_FALSE; }

 private:
  const Properties& properties() const { return entity_ ? entity_->properties() : own_; }
  HRESULT assign(const Properties& properties) {
    return entity_ ? entity_->setProperties(properties) : answer(properties, &own_);
  }
  template <class T, class Value>
  HRESULT set(T Properties::*property, Value value) {
    Properties changed = properties();
    changed.*property = static_cast<T>(value);
    return assign(changed);
  }

  Ref<Entity> entity_;
  Properties own_;
};

}  // namespace zynhost
