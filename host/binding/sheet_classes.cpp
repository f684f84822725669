#include <zyndb/bom_table.h>
#include <zyndb/data_table.h>
#include <zyndb/paper_table.h>
#include <zyndb/plain_entities.h>

#include "host/binding/classes.h"
#include "host/sheet/annotation_scaler.h"
#include "host/sheet/balloon.h"
#include "host/sheet/clone_fixup.h"
#include "host/sheet/paper_info.h"
#include "host/sheet/sheet.h"

namespace zynhost {

void addSheetClasses(Classes& classes) {
  classes.add<DataItem, ZynDbDataItem>(MechanicalIndex::kDataItem);
  classes.add<DataTable, ZynDbDataTable>(MechanicalIndex::kDataTable);
  classes.add<BomTable, ZynDbBomTable>(MechanicalIndex::kBomTable);
  classes.add<Balloon, ZynDbPartNo>(MechanicalIndex::kPartNo);
  classes.addUnwrapped<BalloonNumber>("BalloonNumber", MechanicalIndex::kPartNoItem);

  classes.add<Table, ZynDbPaperTable>(ClassIndex::kPaperTable);
  classes.add<Sheet, ZynDbPaperTableRecord>(ClassIndex::kSheetRecord);
  classes.addUnwrapped<PaperInfo>("PaperInfo");
  classes.addValue<AnnotationScaler>(ClassIndex::kAnnotationScaler);
  classes.addValue<CloneFixup>(ClassIndex::kCloneFixup);
}

}  // namespace zynhost
