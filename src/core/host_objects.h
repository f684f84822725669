#pragma once

#include <cstdint>

#include <platform/component/ref.h>
#include <platform/interfaces/db_object.h>
#include <platform/runtime/zyn_object.h>
#include <zyndb/object_id.h>
#include <zyndb/types.h>

// The steps between a wrapper, an id and a host object. Where one of these takes `object`, that is a pointer or a
// `Ref` of any interface; null, or an object that lacks what is needed, gives a null answer.

template <class I>
Ref<I> implementationAs(const ZynObject& wrapper) {
  return query<I>(wrapper.implementation());
}

template <class I>
Ref<I> implementationAs(const ZynObject* wrapper) {
  return wrapper ? implementationAs<I>(*wrapper) : nullptr;
}

template <class... Interfaces, class Object>
bool answersAny(const Object& object) {
  return (false || ... || query<Interfaces>(object));
}

inline IKwDbObject* coreOf(ZynDbObjectId id) { return id.stub().core; }

template <class I>
Ref<I> objectAs(ZynDbObjectId id) {
  return query<I>(coreOf(id));
}

template <class Object>
ZynDbObjectId idOf(const Object& object) {
  return fetchValue(query<IKwDbObject>(object), &IKwDbObject::getObjectIdValue);
}

/// The object's wrapper, which the caller knows to be a `Wrapper`. It is not opened.
template <class Wrapper = ZynObject, class Object>
Wrapper* wrapperOf(const Object& object) {
  return static_cast<Wrapper*>(fetchValue(query<IKwZynObject>(object), &IKwZynObject::getWrapper));
}

/// Whether any bit of the mask is set, in one call.
inline bool hasAnyStateBit(IKwDbObject& core, std::uint32_t mask) {
  VARIANT_BOOL isSet = VARIANT_FALSE;
  core.testStateBits(mask, &isSet);
  return isSet != VARIANT_FALSE;
}

inline bool hasStateBit(IKwDbObject& core, std::uint32_t bit) { return hasAnyStateBit(core, bit); }

/// A number that is no open mode records nothing. False when the host refuses, as for an object whose drawing has
/// ended or has been read over.
inline bool recordOpenMode(IKwDbObject& core, ZynDb::OpenMode mode) {
  if (mode == ZynDb::kOpenForRead) return succeeded(core.setStateBits(kObjFlagOpenRead));
  if (mode == ZynDb::kOpenForWrite) return succeeded(core.setStateBits(kObjFlagOpenWrite));
  if (mode == ZynDb::kOpenForNotify) return succeeded(core.setStateBits(kObjFlagOpenNotify));
  return true;
}

/// Marks an object that is in no database as one that its `close` is to commit. False for one that is in a database.
inline bool markAsNew(IKwDbObject& core) {
  if (hasStateBit(core, kObjFlagInDatabase)) return false;
  core.setStateBits(kObjFlagNewUncommitted);
  core.setStateBits(kObjFlagAlive);
  return true;
}

/// How the forms of adding that also hand out an id end: every failure is `kNotAvailable`.
inline Plenk::ErrorStatus idOfAdded(Plenk::ErrorStatus added, const ZynObject* object, ZynDbObjectId& id) {
  const auto core = added == Plenk::kOk ? implementationAs<IKwDbObject>(object) : nullptr;
  if (!core) return Plenk::kNotAvailable;
  id = fetchValue(core, &IKwDbObject::getObjectIdValue);
  return Plenk::kOk;
}
