/*
 * Passes the exploded pieces of an entity to the host context one by one. The list is made before
 * the first commit, while the entity is still there to be taken apart.
 */
#include "src/entities/explosion.h"

#include <platform/interfaces/entity.h>
#include <zyndb/entity.h>

#include "src/core/access.h"
#include "src/core/host.h"
#include "src/core/walk.h"

Plenk::ErrorStatus replaceByPieces(const ZynDbEntity& entity, IKwZynObject* erased) {
  CZynContextData* context = hostContext();
  const auto pieces = context ? unchecked<IKwDbEntity>(entity).object(&IKwDbEntity::explodeToList) : nullptr;
  if (!pieces) return Plenk::kNotAvailable;

  for (const auto& piece : listItems<IKwDbObject>(pieces)) context->CommitNew(piece.get(), 0);
  context->CommitErase(query<IKwDbObject>(erased).get());
  return Plenk::kOk;
}
