#include <zyndb/block_table.h>
#include <zyndb/bom_style_table.h>
#include <zyndb/dim_style_table.h>
#include <zyndb/layer_table.h>
#include <zyndb/line_styles.h>
#include <zyndb/linetype_table.h>
#include <zyndb/reg_app_table.h>
#include <zyndb/symbol_style_tables.h>
#include <zyndb/text_style_table.h>
#include <zyndb/ucs_table.h>

#include "host/binding/classes.h"
#include "host/tables/block.h"
#include "host/tables/bom_style.h"
#include "host/tables/dim_style.h"
#include "host/tables/layer.h"
#include "host/tables/linetype.h"
#include "host/tables/registered_application.h"
#include "host/tables/symbol_styles.h"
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
  classes.add<Table, ZynDbDimStyleTable>();
  classes.add<DimStyle, ZynDbDimStyleTableRecord>(ClassIndex::kDimStyleRecord);
  classes.add<Table, ZynDbBomStyleTable>();
  classes.add<BomStyle, ZynDbBomStyleTableRecord>(MechanicalIndex::kBomStyleRecord);
  classes.add<Table, ZynDbPartnoStyleTable>();
  classes.add<PartnoStyle, ZynDbPartnoStyleTableRecord>(MechanicalIndex::kPartNoStyleRecord);
  classes.add<Table, ZynDbRoughStyleTable>();
  classes.add<DimStyle, ZynDbRoughStyleTableRecord>();
  classes.add<Table, ZynDbDatumStyleTable>();
  classes.add<DatumStyle, ZynDbDatumStyleTableRecord>(MechanicalIndex::kDatumStyleRecord);
  classes.add<Table, ZynDbGeoTolStyleTable>();
  classes.add<GeoTolStyle, ZynDbGeoTolStyleTableRecord>(ClassIndex::kGeoTolStyleRecord);
  classes.add<Table, ZynDbWeldStyleTable>();
  classes.add<WeldStyle, ZynDbWeldStyleTableRecord>(MechanicalIndex::kWeldStyleRecord);
  classes.add<Table, ZynDbCutsStyleTable>();
  classes.add<CutsStyle, ZynDbCutsStyleTableRecord>(MechanicalIndex::kCutsStyleRecord);
  classes.add<Table, ZynDbLeaderStyleTable>();
  classes.add<LeaderStyle, ZynDbLeaderStyleTableRecord>(ClassIndex::kLeaderStyleRecord);
  classes.add<LooseStyle, ZynDbMlineStyle>(ClassIndex::kMultilineStyle);
  classes.add<LooseStyle, ZynDbMLeaderStyle>(ClassIndex::kMultileaderStyle);
}

}  // namespace zynhost
