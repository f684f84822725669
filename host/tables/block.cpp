#include "host/tables/block.h"

#include <platform/interfaces/entity.h>

namespace zynhost {

void Block::fields(Archive& archive) {
  Record::fields(archive);
  archive(origin_);
}

bool Block::accepts(Object& object) const { return static_cast<bool>(query<IKwDbEntity>(&object)); }

}  // namespace zynhost
