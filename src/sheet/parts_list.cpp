// A sheet's parts list on its way to and from an info object, and the balloons that point into it.

#include <memory>

#include <zyndb/paper_table_record.h>

#include "src/core/access.h"
#include "src/sheet/balloons.h"
#include "src/sheet/bom_info.h"
#include "src/sheet/paper_info_source.h"
#include "src/sheet/sheet_objects.h"

std::unique_ptr<SheetSource> ZynDbPaperTableRecord::partsListSource() const {
  const auto sheet = getCurrentPaper();
  if (fetchValue(dataTableOf(sheet), &IKwDbDataTable::getFillinItemCount) == 0) return source();
  return std::make_unique<PaperInfoSource>(sheet);
}

void ZynDbPaperTableRecord::getBomInfo(ZynTableInfoObject** info) {
  if (!info) return;
  auto* made = new ZynBomInfoObject;
  *info = made;
  if (getCurrentPaper()) partsListSource()->readRows(*made);
}

Plenk::ErrorStatus ZynDbPaperTableRecord::setBomInfo(const ZynTableInfoObject* info) {
  if (const Plenk::ErrorStatus refused = checkChange(*this); refused != Plenk::kOk) return refused;
  const ZynBomInfoObject* rows = ZynBomInfoObject::ifWritable(info);
  if (!rows) return Plenk::kInvalidInput;
  return getCurrentPaper() ? partsListSource()->writeRows(*rows) : Plenk::kNoSheetData;
}

void ZynDbPaperTableRecord::ReleaseTableInfoObject(ZynTableInfoObject* info) {
  delete dynamic_cast<ZynBomInfoObject*>(info);
}

Plenk::ErrorStatus ZynDbPaperTableRecord::genPartNoByCurrentStyle(const wchar_t* indexText,
                                                                  const ZynGePoint3d& leaderPoint,
                                                                  const ZynGePoint3d& position) {
  if (const Plenk::ErrorStatus refused = checkChange(*this); refused != Plenk::kOk) return refused;
  const auto sheet = getCurrentPaper();
  return sheet ? addBalloon(sheet, orEmpty(indexText), leaderPoint, position) : Plenk::kNoSheetData;
}
