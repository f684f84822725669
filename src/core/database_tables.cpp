#include <platform/interfaces/collections.h>
#include <platform/interfaces/database.h>
#include <platform/interfaces/sheet.h>
#include <zyndb/block_table.h>
#include <zyndb/bom_style_table.h>
#include <zyndb/database.h>
#include <zyndb/dim_style_table.h>
#include <zyndb/layer_table.h>
#include <zyndb/linetype_table.h>
#include <zyndb/paper_table.h>
#include <zyndb/reg_app_table.h>
#include <zyndb/symbol_style_tables.h>
#include <zyndb/text_style_table.h>
#include <zyndb/ucs_table.h>

#include "src/core/access.h"

namespace {

using Plenk::ErrorStatus;
using ZynDb::OpenMode;

Ref<IKwDbContainer> follow(Ref<IKwDbContainer> table) { return table; }

template <class I>
Ref<IKwDbContainer> follow(const Ref<I>& holder, auto getter, auto... furtherGetters) {
  return follow(fetch(holder, getter), furtherGetters...);
}

/// One table of a drawing: its wrapper class, and the way to its implementation.
template <class Table, auto... kGetters>
struct TableOfDrawing {
  static Ref<IKwDbContainer> find(const ZynDbDatabase& database) {
    return follow(implementationAs<IKwDatabase>(database), kGetters...);
  }

  /// `out` points to a `Table` or to one of its bases.
  template <class Out>
  static ErrorStatus open(const ZynDbDatabase& database, Out*& out, OpenMode mode) {
    if (!database.implementation()) return Plenk::kNotAvailable;
    const auto table = query<IKwZynObject>(find(database));
    if (!table) return Plenk::kNotApplicable;

    auto* wrapper = wrapperOf<Table>(table);
    if (!wrapper) {
      wrapper = new Table(table.get());
      table->attachWrapper(wrapper);
    }
    if (const auto core = query<IKwDbObject>(table)) recordOpenMode(*core, mode);
    out = wrapper;
    return Plenk::kOk;
  }
};

using Blocks = TableOfDrawing<ZynDbBlockTable, &IKwDatabase::blockTable>;
using Layers = TableOfDrawing<ZynDbLayerTable, &IKwDatabase::layerTable>;
using Linetypes = TableOfDrawing<ZynDbLinetypeTable, &IKwDatabase::linetypeTable>;
using TextStyles = TableOfDrawing<ZynDbTextStyleTable, &IKwDatabase::textStyleTable>;
using CoordinateSystems =
    TableOfDrawing<ZynDbUCSTable, &IKwDatabase::currentSheet, &IKwDbPaperTableRecord::getUcsTable>;
using Applications = TableOfDrawing<ZynDbRegAppTable, &IKwDatabase::regAppTable>;
using DimStyles = TableOfDrawing<ZynDbDimStyleTable, &IKwDatabase::dimStyleTable>;
using BomStyles = TableOfDrawing<ZynDbBomStyleTable, &IKwDatabase::bomStyleTable>;
using PartnoStyles = TableOfDrawing<ZynDbPartnoStyleTable, &IKwDatabase::partnoStyleTable>;
using RoughStyles = TableOfDrawing<ZynDbRoughStyleTable, &IKwDatabase::roughStyleTable>;
using DatumStyles = TableOfDrawing<ZynDbDatumStyleTable, &IKwDatabase::datumStyleTable>;
using GeoTolStyles = TableOfDrawing<ZynDbGeoTolStyleTable, &IKwDatabase::geoTolStyleTable>;
using WeldStyles = TableOfDrawing<ZynDbWeldStyleTable, &IKwDatabase::weldStyleTable>;
using CutsStyles = TableOfDrawing<ZynDbCutsStyleTable, &IKwDatabase::cutsStyleTable>;
using LeaderStyles = TableOfDrawing<ZynDbLeaderStyleTable, &IKwDatabase::leaderStyleTable>;
using Sheets = TableOfDrawing<ZynDbPaperTable, &IKwDatabase::sheetTable>;

}  // namespace

ErrorStatus ZynDbDatabase::getBlockTable(ZynDbBlockTable*& table, OpenMode mode) {
  return Blocks::open(*this, table, mode);
}
ErrorStatus ZynDbDatabase::getLayerTable(ZynDbLayerTable*& table, OpenMode mode) {
  return Layers::open(*this, table, mode);
}
ErrorStatus ZynDbDatabase::getLinetypeTable(ZynDbLinetypeTable*& table, OpenMode mode) {
  return Linetypes::open(*this, table, mode);
}
ErrorStatus ZynDbDatabase::getTextStyleTable(ZynDbTextStyleTable*& table, OpenMode mode) {
  return TextStyles::open(*this, table, mode);
}
ErrorStatus ZynDbDatabase::getUCSTable(ZynDbUCSTable*& table, OpenMode mode) {
  return CoordinateSystems::open(*this, table, mode);
}
ErrorStatus ZynDbDatabase::getRegAppTable(ZynDbRegAppTable*& table, OpenMode mode) {
  return Applications::open(*this, table, mode);
}
ErrorStatus ZynDbDatabase::getDimStyleTable(ZynDbDimStyleTable*& table, OpenMode mode) {
  return DimStyles::open(*this, table, mode);
}
ErrorStatus ZynDbDatabase::getBomStyleTable(ZynDbBomStyleTable*& table, OpenMode mode) {
  return BomStyles::open(*this, table, mode);
}
ErrorStatus ZynDbDatabase::getPartnoStyleTable(ZynDbPartnoStyleTable*& table, OpenMode mode) {
  return PartnoStyles::open(*this, table, mode);
}
ErrorStatus ZynDbDatabase::getRoughStyleTable(ZynDbRoughStyleTable*& table, OpenMode mode) {
  return RoughStyles::open(*this, table, mode);
}
ErrorStatus ZynDbDatabase::getDatumStyleTable(ZynDbDatumStyleTable*& table, OpenMode mode) {
  return DatumStyles::open(*this, table, mode);
}
ErrorStatus ZynDbDatabase::getGeoTolStyleTable(ZynDbGeoTolStyleTable*& table, OpenMode mode) {
  return GeoTolStyles::open(*this, table, mode);
}
ErrorStatus ZynDbDatabase::getWeldStyleTable(ZynDbWeldStyleTable*& table, OpenMode mode) {
  return WeldStyles::open(*this, table, mode);
}
ErrorStatus ZynDbDatabase::getCutsStyleTable(ZynDbCutsStyleTable*& table, OpenMode mode) {
  return CutsStyles::open(*this, table, mode);
}
ErrorStatus ZynDbDatabase::getLeaderStyleTable(ZynDbLeaderStyleTable*& table, OpenMode mode) {
  return LeaderStyles::open(*this, table, mode);
}
ErrorStatus ZynDbDatabase::getPaperTable(ZynDbPaperTable*& table, OpenMode mode) {
  return Sheets::open(*this, table, mode);
}

ErrorStatus ZynDbDatabase::getBlockTable(ZynDbSymbolTable*& table, OpenMode mode) {
  return Blocks::open(*this, table, mode);
}
ErrorStatus ZynDbDatabase::getLayerTable(ZynDbSymbolTable*& table, OpenMode mode) {
  return Layers::open(*this, table, mode);
}
ErrorStatus ZynDbDatabase::getLinetypeTable(ZynDbSymbolTable*& table, OpenMode mode) {
  return Linetypes::open(*this, table, mode);
}
ErrorStatus ZynDbDatabase::getTextStyleTable(ZynDbSymbolTable*& table, OpenMode mode) {
  return TextStyles::open(*this, table, mode);
}
ErrorStatus ZynDbDatabase::getUCSTable(ZynDbSymbolTable*& table, OpenMode mode) {
  return CoordinateSystems::open(*this, table, mode);
}
ErrorStatus ZynDbDatabase::getRegAppTable(ZynDbSymbolTable*& table, OpenMode mode) {
  return Applications::open(*this, table, mode);
}
ErrorStatus ZynDbDatabase::getDimStyleTable(ZynDbSymbolTable*& table, OpenMode mode) {
  return DimStyles::open(*this, table, mode);
}
ErrorStatus ZynDbDatabase::getBomStyleTable(ZynDbSymbolTable*& table, OpenMode mode) {
  return BomStyles::open(*this, table, mode);
}
ErrorStatus ZynDbDatabase::getPartnoStyleTable(ZynDbSymbolTable*& table, OpenMode mode) {
  return PartnoStyles::open(*this, table, mode);
}
ErrorStatus ZynDbDatabase::getRoughStyleTable(ZynDbSymbolTable*& table, OpenMode mode) {
  return RoughStyles::open(*this, table, mode);
}
ErrorStatus ZynDbDatabase::getDatumStyleTable(ZynDbSymbolTable*& table, OpenMode mode) {
  return DatumStyles::open(*this, table, mode);
}
ErrorStatus ZynDbDatabase::getGeoTolStyleTable(ZynDbSymbolTable*& table, OpenMode mode) {
  return GeoTolStyles::open(*this, table, mode);
}
ErrorStatus ZynDbDatabase::getWeldStyleTable(ZynDbSymbolTable*& table, OpenMode mode) {
  return WeldStyles::open(*this, table, mode);
}
ErrorStatus ZynDbDatabase::getCutsStyleTable(ZynDbSymbolTable*& table, OpenMode mode) {
  return CutsStyles::open(*this, table, mode);
}
ErrorStatus ZynDbDatabase::getLeaderStyleTable(ZynDbSymbolTable*& table, OpenMode mode) {
  return LeaderStyles::open(*this, table, mode);
}
ErrorStatus ZynDbDatabase::getPaperTable(ZynDbSymbolTable*& table, OpenMode mode) {
  return Sheets::open(*this, table, mode);
}

ErrorStatus ZynDbDatabase::getSymbolTable(ZynDbBlockTable*& table, OpenMode mode) { return getBlockTable(table, mode); }
ErrorStatus ZynDbDatabase::getSymbolTable(ZynDbLayerTable*& table, OpenMode mode) { return getLayerTable(table, mode); }
ErrorStatus ZynDbDatabase::getSymbolTable(ZynDbLinetypeTable*& table, OpenMode mode) {
  return getLinetypeTable(table, mode);
}
ErrorStatus ZynDbDatabase::getSymbolTable(ZynDbTextStyleTable*& table, OpenMode mode) {
  return getTextStyleTable(table, mode);
}
ErrorStatus ZynDbDatabase::getSymbolTable(ZynDbUCSTable*& table, OpenMode mode) { return getUCSTable(table, mode); }
ErrorStatus ZynDbDatabase::getSymbolTable(ZynDbRegAppTable*& table, OpenMode mode) {
  return getRegAppTable(table, mode);
}
ErrorStatus ZynDbDatabase::getSymbolTable(ZynDbPaperTable*& table, OpenMode mode) { return getPaperTable(table, mode); }

ZynDbObjectId ZynDbDatabase::blockTableId() const { return idOf(Blocks::find(*this)); }
ZynDbObjectId ZynDbDatabase::layerTableId() const { return idOf(Layers::find(*this)); }
ZynDbObjectId ZynDbDatabase::linetypeTableId() const { return idOf(Linetypes::find(*this)); }
ZynDbObjectId ZynDbDatabase::textStyleTableId() const { return idOf(TextStyles::find(*this)); }
ZynDbObjectId ZynDbDatabase::UCSTableId() const { return idOf(CoordinateSystems::find(*this)); }
ZynDbObjectId ZynDbDatabase::regAppTableId() const { return idOf(Applications::find(*this)); }
ZynDbObjectId ZynDbDatabase::dimStyleTableId() const { return idOf(DimStyles::find(*this)); }
