#include "host/entities/attribute.h"

namespace zynhost {

void TaggedText::fields(Archive& archive) {
  Text::fields(archive);
  archive(tag_, lockPosition_);
}

void AttributeDefinition::fields(Archive& archive) {
  TaggedText::fields(archive);
  archive(prompt_);
}

}  // namespace zynhost
