#pragma once

#include <platform/interfaces/entity.h>

#include "src/core/host_objects.h"

// What the host shows of an entity. None of these makes an open-state check.

/// Null when the implementation is no entity, or the host has no graphics for it.
inline Ref<IKwGrpDispData> displayDataOf(const ZynObject& entity) {
  return query<IKwGrpDispData>(fetch(implementationAs<IKwDbEntity>(entity), &IKwDbEntity::getDisplayData));
}

/// `object` is a pointer or a `Ref` of any interface. Does nothing for what is no entity.
template <class Object>
void updateGraphics(const Object& object) {
  if (const auto entity = query<IKwDbEntity>(object)) entity->updateGraphics();
}

/// True for null.
inline bool isInvisible(const Ref<IKwDbEntity>& entity) {
  return fetchValue(entity, &IKwDbEntity::getInvisibleFlag, VARIANT_TRUE) == VARIANT_TRUE;
}
