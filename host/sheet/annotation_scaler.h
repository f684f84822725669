#pragma once

#include <vector>

#include <platform/component/implements.h>
#include <platform/interfaces/sheet.h>

#include "host/entities/entity.h"
#include "host/objects/database.h"

namespace zynhost {

/// An `Annotation` takes the scale as its own. Texts and block references have no scale of their own to be reset to,
/// so they grow by the factor where they stand, and only while their sheet's annotations follow the scale.
class AnnotationScaler final : public Component<IKwAnnotationScaler> {
 public:
  HRESULT setDatabase(IKwDatabase* database) override { return answer(as<Database>(database), &drawing_); }
  HRESULT setFactor(double factor) override { return answer(factor, &factor_); }
  HRESULT setScale(double scale) override { return answer(scale, &scale_); }
  HRESULT add(IKwDbObject* annotation) override;
  HRESULT apply() override;

 private:
  bool followsScale(const Entity& entity) const;
  void rescale(Entity& entity) const;

  Ref<Database> drawing_;
  double factor_ = 1;
  double scale_ = 1;
  std::vector<Ref<Entity>> entities_;
};

}  // namespace zynhost
