#include "src/sheet/balloons.h"

#include <platform/interfaces/point_list.h>
#include <platform/interfaces/ref_point.h>
#include <platform/interfaces/symbol_styles.h>

#include "src/core/creation.h"
#include "src/core/host_values.h"
#include "src/core/lookup.h"
#include "src/core/point_lists.h"
#include "src/core/walk.h"
#include "src/sheet/data_rows.h"
#include "src/sheet/sheet_objects.h"

namespace {

using Table = IKwDbDataTable;

DataRow rowNumbered(const Ref<Table>& table, std::wstring_view partNumber) {
  const long column = fetchValue(table, &Table::getIndexColumn);
  for (unsigned long i = 0, count = fetchValue(table, &Table::getItemCount); i < count; ++i) {
    DataRow row = fetchRow(*table, &Table::getItemAt, i);
    if (row && cellOf(row, column) == partNumber) return row;
  }
  return nullptr;
}

/// In the usual form, and as yet without numbers or a place.
Ref<IKwDbPartNo> makeBalloon(const Ref<IKwDbPaperTableRecord>& sheet, IKwDbPartnoStyleTableRecord* style) {
  auto balloon = createPartNoImpl();
  if (!balloon) return nullptr;
  balloon->setScale(fetchValue(sheet, &IKwDbPaperTableRecord::getScale, 1));
  balloon->setFirstOption(0);
  balloon->setSecondOption(0);
  balloon->setThirdOption(0);
  balloon->setStyle(style);
  balloon->setDataTable(dataTableOf(sheet).get());
  balloon->setFourthOption(1);
  if (const auto properties = fetch(query<IKwDbEntity>(balloon), &IKwDbEntity::getAttribData)) {
    properties->setLayerRecord(fetch(drawingOf(sheet), &IKwDatabase::getCurrentLayer).get());
  }
  return balloon;
}

}  // namespace

Plenk::ErrorStatus addBalloon(const Ref<IKwDbPaperTableRecord>& sheet, std::wstring_view partNumber,
                              const ZynGePoint3d& leaderPoint, const ZynGePoint3d& position) {
  const DataRow row = rowNumbered(dataTableOf(sheet), partNumber);
  if (!row) return Plenk::kInvalidInput;
  const auto entities = query<IKwDbContainer>(blockOf(sheet));
  if (!entities) return Plenk::kNoSheetData;

  const auto style = currentRecord<IKwDbPartnoStyleTableRecord>(drawingOf(sheet), &IKwDatabase::partnoStyleTable);
  const auto balloon = makeBalloon(sheet, style.get());
  const auto number = createMechObject11();
  if (!balloon || !number) return Plenk::kNotAvailable;
  number->setStyle(style.get());
  number->setRowIndex(fetchValue(row, &IKwDbDataItem::getIndex));
  number->setText(Bstr(partNumber).get());
  balloon->addItem(number.get());

  ZynArray<ZynGePoint3d> locations;
  locations.append(position);
  balloon->setLeaderStart(makeRefPoint(leaderPoint).get());
  balloon->setLocationPoints(makePointCollection(locations).get());
  return succeeded(entities->append(query<IKwDbObject>(balloon).get(), 0)) ? Plenk::kOk : Plenk::kNotAvailable;
}

void renumberBalloons(const Ref<IKwDbPaperTableRecord>& sheet) {
  const auto table = dataTableOf(sheet);
  if (!table) return;
  const long column = fetchValue(table, &Table::getIndexColumn);
  for (const auto& balloon : liveItems<IKwDbPartNo>(blockOf(sheet))) {
    if (!sameObject(fetch(balloon, &IKwDbPartNo::getDataTable), table)) continue;
    for (unsigned long i = 0, count = fetchValue(balloon, &IKwDbPartNo::getItemCount); i < count; ++i) {
      Ref<IKwDbPartNoItem> number;
      balloon->getItem(i, number.put());
      if (!number) continue;
      const DataRow row = fetchRow(*table, &Table::getItemByIndex, fetchValue(number, &IKwDbPartNoItem::getRowIndex));
      if (row) number->setText(Bstr(cellOf(row, column)).get());
    }
  }
}
