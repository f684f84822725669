#include "host/objects/dictionary.h"

#include "host/tables/table.h"

namespace zynhost {

// A table cannot spare a record that entities and settings refer to.
bool Dictionary::accepts(Object& object) const { return Container::accepts(object) && !as<Table>(object.holder()); }

}  // namespace zynhost
