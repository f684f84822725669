#include <platform/interfaces/collections.h>
#include <platform/interfaces/database.h>
#include <zyndb/block_table.h>
#include <zyndb/database.h>
#include <zyndb/layer_table.h>
#include <zyndb/linetype_table.h>

#include "src/core/access.h"

namespace {

using Plenk::ErrorStatus;
using ZynDb::OpenMode;

/// One table of a drawing: its wrapper class, and the way to its implementation.
template <class Table, auto kGetter>
struct TableOfDrawing {
  static Ref<IKwDbContainer> find(const ZynDbDatabase& database) {
    return unchecked<IKwDatabase>(database).object(kGetter);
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

ErrorStatus ZynDbDatabase::getBlockTable(ZynDbSymbolTable*& table, OpenMode mode) {
  return Blocks::open(*this, table, mode);
}
ErrorStatus ZynDbDatabase::getLayerTable(ZynDbSymbolTable*& table, OpenMode mode) {
  return Layers::open(*this, table, mode);
}
ErrorStatus ZynDbDatabase::getLinetypeTable(ZynDbSymbolTable*& table, OpenMode mode) {
  return Linetypes::open(*this, table, mode);
}

ErrorStatus ZynDbDatabase::getSymbolTable(ZynDbBlockTable*& table, OpenMode mode) { return getBlockTable(table, mode); }
ErrorStatus ZynDbDatabase::getSymbolTable(ZynDbLayerTable*& table, OpenMode mode) { return getLayerTable(table, mode); }
ErrorStatus ZynDbDatabase::getSymbolTable(ZynDbLinetypeTable*& table, OpenMode mode) {
  return getLinetypeTable(table, mode);
}

ZynDbObjectId ZynDbDatabase::blockTableId() const { return idOf(Blocks::find(*this)); }
ZynDbObjectId ZynDbDatabase::layerTableId() const { return idOf(Layers::find(*this)); }
ZynDbObjectId ZynDbDatabase::linetypeTableId() const { return idOf(Linetypes::find(*this)); }
