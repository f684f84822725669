#pragma once

#include <optional>
#include <vector>

#include <platform/interfaces/wrapper_data.h>

#include "host/entities/entity.h"
#include "host/objects/wrapper_record.h"

class ZynDbDimElevation;

namespace zynhost {

/// The elevation mark, whose data lives in its attached wrapper for as long as there is one.
///
/// The wrapper's stream record is this object's field. It is pulled from the wrapper whenever the fields are looked at
/// and before the wrapper goes, and pushed whenever they have been changed and into every new wrapper. So nothing else
/// in the host has to know that the mark differs from other entities.
class Elevation final : public Implements<Entity, IKwWrapperDataKeeper> {
 public:
  void fields(Archive& archive) override;
  bool isSound() const override;

  HRESULT setProperties(Properties properties) override;
  bool transform(const Transform& map) override;
  std::vector<Ref<Entity>> pieces() const override;
  /// The wrapper that asks goes on to move its points itself.
  HRESULT transformByMatrix(IKwGeMatrix3d* matrix) override { return valueOf(matrix).keepsPlane ? S_OK : E_INVALIDARG; }

  HRESULT supplyData(ZynDbObject* wrapper) override;
  HRESULT dataWillChange(ZynDbObject* wrapper) override;
  HRESULT takeData(ZynDbObject* wrapper) override;
  HRESULT wrapperWillGo(ZynDbObject* wrapper) override;

 protected:
  void describe(gfx::DisplayList& list, const Nesting& here) const override;
  void enteredDrawing() override;

 private:
  class CallBack;

  ZynDbDimElevation* attachedMark() const;
  std::optional<WrapperRecord> recordOf(ZynDbObject& wrapper);
  void pull();
  void push();
  /// Tells the wrapper that links have been replaced.
  void relate(const std::vector<Link<Object>>& before);
  /// Has the wrapper build the graphics unless they are there. False when it built none.
  bool ensureGraphics() const;

  /// Without bytes until the mark has had a wrapper.
  WrapperRecord record_;
  /// What the wrapper does while the host is calling it is no news to the host.
  bool callingBack_ = false;
};

}  // namespace zynhost
