#pragma once

#include <platform/runtime/error_status.h>
#include <zyndb/object_id.h>
#include <zyndb/types.h>

class ZynDbEntity;
class ZynDbObject;

/// Opens the object of an id. The wrapper stays the drawing's: close it, and do not delete it.
///
/// `kNullObjectId` for a null id, `kObjectErased` for an erased object, and `kNotAvailable` when the object is gone.
/// With `openErased` the wrapper of any object is handed out, but the object is not opened: `upgradeOpen` does that.
ZYN_API Plenk::ErrorStatus zyndbOpenZynDbObject(ZynDbObject*& object, ZynDbObjectId id, ZynDb::OpenMode mode,
                                                bool openErased = false);

/// For an object of another class the answer is `kWrongObjectClass`, and its wrapper is handed out unopened. A null
/// class, or `openErased`, skips the test.
ZYN_API Plenk::ErrorStatus zyndbOpenZynDbObject(ZynDbObject*& object, ZynDbObjectId id, ZynDb::OpenMode mode,
                                                const ZynClass* requiredClass, bool openErased = false);

/// `kWrongObjectClass` when the id names no entity. `entity` is written only on success.
ZYN_API Plenk::ErrorStatus zyndbOpenZynDbEntity(ZynDbEntity*& entity, ZynDbObjectId id, ZynDb::OpenMode mode,
                                                bool openErased = false);

ZYN_API Plenk::ErrorStatus zyndbOpenObject(ZynDbObject*& object, ZynDbObjectId id, ZynDb::OpenMode mode,
                                           bool openErased = false);
ZYN_API Plenk::ErrorStatus zyndbOpenObject(ZynDbEntity*& entity, ZynDbObjectId id, ZynDb::OpenMode mode,
                                           bool openErased = false);
