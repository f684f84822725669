#include <zyndb/block_table.h>
#include <zyndb/layer_table.h>
#include <zyndb/linetype_table.h>

#include "host/binding/classes.h"
#include "host/tables/block.h"
#include "host/tables/layer.h"
#include "host/tables/linetype.h"
#include "host/tables/ucs.h"

namespace zynhost {

void addTableClasses(Classes& classes) {
  classes.add<Table, ZynDbBlockTable>(ClassIndex::kBlockTable);
  classes.add<Block, ZynDbBlockTableRecord>(ClassIndex::kBlockRecord);
  classes.add<LayerTable, ZynDbLayerTable>(ClassIndex::kLayerTable);
  classes.add<Layer, ZynDbLayerTableRecord>(ClassIndex::kLayerRecord);
  classes.add<LinetypeTable, ZynDbLinetypeTable>(ClassIndex::kLinetypeTable);
  classes.add<Linetype, ZynDbLinetypeTableRecord>(ClassIndex::kLinetypeRecord);
  classes.addUnwrapped<Table>("ZynDbUCSTable", ClassIndex::kPlainTable);
  classes.addUnwrapped<Ucs>("ZynDbUCSTableRecord", ClassIndex::kUcsRecord);
}

}  // namespace zynhost
