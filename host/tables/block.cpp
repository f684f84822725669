/*
 * Stores a block's origin after the fields of its record, limits its contents to entities, and
 * picks the attribute definitions out of its live items afresh for each request.
 */
#include "host/tables/block.h"

#include <platform/interfaces/attributes.h>

#include "host/objects/lists.h"

namespace zynhost {

void Block::fields(Archive& archive) {
  Record::fields(archive);
  archive(origin_);
}

HRESULT Block::getAttributeDefinitions(IKwDbObjColl** out) {
  const auto definitions = makeComponent<ObjectCollection>();
  for (Object* item : liveItems<Object>()) {
    if (query<IKwDbAttributeDefinition>(item)) definitions->add(item);
  }
  return handOut(definitions, out);
}

// Only an entity answers `IKwDbEntity`.
bool Block::accepts(Object& object) const { return object.asEntity() != nullptr; }

}  // namespace zynhost
