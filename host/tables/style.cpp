#include "host/tables/style.h"

#include "host/objects/database.h"

namespace zynhost {

void Style::enteredDrawing() {
  if (!textStyle()) textStyle() = {drawing()->table(TableId::kTextStyles)->current()};
}

}  // namespace zynhost
