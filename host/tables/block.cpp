#include "host/tables/block.h"

#include <platform/interfaces/attributes.h>
#include <platform/interfaces/entity.h>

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

bool Block::accepts(Object& object) const { return static_cast<bool>(query<IKwDbEntity>(&object)); }

}  // namespace zynhost
