#include "host/binding/classes.h"
#include "host/sheet/sheet.h"

namespace zynhost {

void addSheetClasses(Classes& classes) {
  classes.addUnwrapped<Table>("ZynDbPaperTable", ClassIndex::kPaperTable);
  classes.addUnwrapped<Sheet>("ZynDbPaperTableRecord", ClassIndex::kSheetRecord);
}

}  // namespace zynhost
