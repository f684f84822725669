#include "host/tables/table.h"

#include <array>
#include <vector>

#include <platform/text/compare.h>

namespace zynhost {
namespace {

/// The kind of each table, in the order of `TableId`.
constexpr std::array<std::string_view, kDrawingTableCount + 1> kTableKinds = {
    "ZynDbBlockTable",       "ZynDbLayerTable",      "ZynDbLinetypeTable",    "ZynDbPaperTable",
    "ZynDbRegAppTable",      "ZynDbTextStyleTable",  "ZynDbDimStyleTable",    "ZynDbBomStyleTable",
    "ZynDbPartnoStyleTable", "ZynDbRoughStyleTable", "ZynDbDatumStyleTable",  "ZynDbGeoTolStyleTable",
    "ZynDbWeldStyleTable",   "ZynDbCutsStyleTable",  "ZynDbLeaderStyleTable", "ZynDbUCSTable",
};

KindIndex kindOfTable(TableId id) { return findKind(kTableKinds.at(static_cast<std::size_t>(id))).value(); }

}  // namespace

Ref<Table> Table::makeFor(TableId id) {
  Ref<Table> table = as<Table>(makeObject(kindOfTable(id)).get());
  table->id_ = id;
  return table;
}

void Table::fields(Archive& archive) {
  Container::fields(archive);
  archive(id_);
}

bool Table::serves(TableId id) const { return id_ == id && kind() == kindOfTable(id); }

bool Table::accepts(Object& object) const {
  const Record* record = as<Record>(&object);
  return record && (id_ == TableId::kNone ? kind() == kindOfTable(record->homeTable()) : record->homeTable() == id_);
}

// A drawing's entities and settings refer to its records. Nothing refers to a coordinate system that is not current.
bool Table::spares(const Object& record, const Container& destination) const {
  const bool isUnused = !drawing() || (id_ == TableId::kCoordinateSystems && &record != current());
  return isUnused && as<Table>(&destination);
}

Object* Table::firstLiveOr(Object* fallback) const {
  const std::vector<Object*> live = liveItems<Object>();
  return live.empty() ? fallback : live.front();
}

Record* Table::findLive(std::wstring_view name) const {
  for (Record* record : liveItems<Record>()) {
    if (zyn::equalsIgnoringCase(record->name(), name)) return record;
  }
  return nullptr;
}

std::wstring Table::freeName(const std::wstring& stem) const {
  int number = 1;
  while (findLive(stem + std::to_wstring(number))) ++number;
  return stem + std::to_wstring(number);
}

}  // namespace zynhost
