#include <zyndb/paper_table.h>

#include "host/binding/classes.h"
#include "host/sheet/annotation_scaler.h"
#include "host/sheet/clone_fixup.h"
#include "host/sheet/paper_info.h"
#include "host/sheet/sheet.h"

namespace zynhost {

void addSheetClasses(Classes& classes) {
  classes.add<Table, ZynDbPaperTable>(ClassIndex::kPaperTable);
  classes.add<Sheet, ZynDbPaperTableRecord>(ClassIndex::kSheetRecord);
  classes.addUnwrapped<PaperInfo>("PaperInfo");
  classes.addValue<AnnotationScaler>(ClassIndex::kAnnotationScaler);
  classes.addValue<CloneFixup>(ClassIndex::kCloneFixup);
}

}  // namespace zynhost
