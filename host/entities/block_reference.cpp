#include "host/entities/block_reference.h"

namespace zynhost {

void BlockReference::fields(Archive& archive) {
  Entity::fields(archive);
  archive(block_);
}

}  // namespace zynhost
