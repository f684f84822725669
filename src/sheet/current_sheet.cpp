#include <zyndb/current_sheet.h>
#include <zyndb/database.h>

#include "src/core/host.h"
#include "src/core/host_objects.h"
#include "src/sheet/sheet_objects.h"

namespace {

/// What `SetCurPaperSizeAndScale` answers for success.
constexpr Plenk::ErrorStatus kWritten = Plenk::kNotImplemented;

Ref<IKwDbPaperTableRecord> currentSheetOf(const ZynDbDatabase* database) {
  return fetch(implementationAs<IKwDatabase>(database ? database : workingDatabaseWrapper()),
               &IKwDatabase::currentSheet);
}

}  // namespace

ZynDbObjectId GetZynDbDataTable(ZynDbDatabase* database) { return idOf(dataTableOf(currentSheetOf(database))); }

ZynDbObjectId GetZynDbBomTable(ZynDbDatabase* database) { return idOf(partsListOf(currentSheetOf(database))); }

ZynDbObjectId GetZynDbTitleBlk(ZynDbDatabase* database) { return idOf(titleOf(paperInfoOf(currentSheetOf(database)))); }

ZynDbObjectId GetZynDbFrameBlk(ZynDbDatabase* database) { return idOf(frameOf(paperInfoOf(currentSheetOf(database)))); }

Plenk::ErrorStatus SetCurPaperSizeAndScale(ZynDbDatabase* database, double width, double height, double scale) {
  const auto sheet = currentSheetOf(database);
  const auto paper = paperInfoOf(sheet);
  if (!paper) return Plenk::kNoSheetData;
  paper->setWidth(width);
  paper->setHeight(height);
  sheet->setScale(scale);
  return kWritten;
}
