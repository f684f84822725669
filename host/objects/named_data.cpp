#include "host/objects/named_data.h"

namespace zynhost {

void NamedItem::fields(Archive& archive) {
  Object::fields(archive);
  archive(name_);
}

void NamedValue::fields(Archive& archive) {
  NamedItem::fields(archive);
  archive(value_);
}

}  // namespace zynhost
