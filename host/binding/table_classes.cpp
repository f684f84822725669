#include <zyndb/block_table.h>
#include <zyndb/layer_table.h>
#include <zyndb/linetype_table.h>
#include <zyndb/reg_app_table.h>
#include <zyndb/text_style_table.h>
#include <zyndb/ucs_table.h>

#include "host/binding/classes.h"
#include "host/tables/block.h"
#include "host/tables/layer.h"
#include "host/tables/linetype.h"
#include "host/tables/registered_application.h"
#include "host/tables/text_style.h"
#include "host/tables/ucs.h"

namespace zynhost {

void addTableClasses(Classes& classes) {
  classes.add<Table, ZynDbBlockTable>(ClassIndex::kBlockTable);
  classes.add<Block, ZynDbBlockTableRecord>(ClassIndex::kBlockRecord);
  classes.add<LayerTable, ZynDbLayerTable>(ClassIndex::kLayerTable);
  classes.add<Layer, ZynDbLayerTableRecord>(ClassIndex::kLayerRecord);
  classes.add<LinetypeTable, ZynDbLinetypeTable>(ClassIndex::kLinetypeTable);
  classes.add<Linetype, ZynDbLinetypeTableRecord>(ClassIndex::kLinetypeRecord);
  classes.add<Table, ZynDbUCSTable>(ClassIndex::kPlainTable);
  classes.add<Ucs, ZynDbUCSTableRecord>(ClassIndex::kUcsRecord);
  classes.add<Table, ZynDbRegAppTable>();
  classes.add<RegisteredApplication, ZynDbRegAppTableRecord>(ClassIndex::kRegAppRecord);

  classes.add<Table, ZynDbTextStyleTable>(ClassIndex::kStyleTable);
  classes.add<TextStyle, ZynDbTextStyleTableRecord>(ClassIndex::kTextStyleRecord);
  classes.addUnwrapped<Table>("ZynDbDimStyleTable");
  classes.addUnwrapped<Table>("ZynDbBomStyleTable");
  classes.addUnwrapped<Table>("ZynDbPartnoStyleTable");
  classes.addUnwrapped<Table>("ZynDbRoughStyleTable");
  classes.addUnwrapped<Table>("ZynDbDatumStyleTable");
  classes.addUnwrapped<Table>("ZynDbGeoTolStyleTable");
  classes.addUnwrapped<Table>("ZynDbWeldStyleTable");
  classes.addUnwrapped<Table>("ZynDbCutsStyleTable");
  classes.addUnwrapped<Table>("ZynDbLeaderStyleTable");
}

}  // namespace zynhost
