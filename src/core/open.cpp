#include <zyndb/entity.h>
#include <zyndb/open.h>

#include "src/core/host_objects.h"

namespace {

/// `fits` judges the wrapper before the object is opened.
template <class Fits>
Plenk::ErrorStatus open(ZynDbObject*& object, ZynDbObjectId id, ZynDb::OpenMode mode, bool openErased, Fits fits) {
  if (id.isNull()) return Plenk::kNullObjectId;
  IKwDbObject* core = coreOf(id);
  if (!core) return Plenk::kNotAvailable;
  if (!openErased && !hasStateBit(*core, kObjFlagAlive)) return Plenk::kObjectErased;
  // An object whose drawing has gone cannot be opened. Without `openErased`, the host refuses its open mode below.
  if (openErased && hasStateBit(*core, kObjFlagExpired)) return Plenk::kNotAvailable;
  const auto implementation = query<IKwZynObject>(core);
  if (!implementation) return Plenk::kNotAvailable;

  auto* found = static_cast<ZynDbObject*>(fetchValue(implementation, &IKwZynObject::getWrapper));
  if (!fits(found)) {
    object = found;
    return Plenk::kWrongObjectClass;
  }
  if (!openErased && !recordOpenMode(*core, mode)) return Plenk::kNotAvailable;
  object = found;
  return Plenk::kOk;
}

}  // namespace

Plenk::ErrorStatus zyndbOpenZynDbObject(ZynDbObject*& object, ZynDbObjectId id, ZynDb::OpenMode mode, bool openErased) {
  return open(object, id, mode, openErased, [](const ZynDbObject*) { return true; });
}

Plenk::ErrorStatus zyndbOpenZynDbObject(ZynDbObject*& object, ZynDbObjectId id, ZynDb::OpenMode mode,
                                        const ZynClass* requiredClass, bool openErased) {
  return open(object, id, mode, openErased, [&](const ZynDbObject* found) {
    return openErased || !requiredClass || (found && found->isKindOf(requiredClass));
  });
}

Plenk::ErrorStatus zyndbOpenZynDbEntity(ZynDbEntity*& entity, ZynDbObjectId id, ZynDb::OpenMode mode, bool openErased) {
  ZynDbObject* object = nullptr;
  const Plenk::ErrorStatus status = open(object, id, mode, openErased, &ZynDbEntity::cast);
  if (status == Plenk::kOk) entity = static_cast<ZynDbEntity*>(object);
  return status;
}

Plenk::ErrorStatus zyndbOpenObject(ZynDbObject*& object, ZynDbObjectId id, ZynDb::OpenMode mode, bool openErased) {
  return zyndbOpenZynDbObject(object, id, mode, openErased);
}

Plenk::ErrorStatus zyndbOpenObject(ZynDbEntity*& entity, ZynDbObjectId id, ZynDb::OpenMode mode, bool openErased) {
  return zyndbOpenZynDbEntity(entity, id, mode, openErased);
}
