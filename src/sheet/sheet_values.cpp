// The values of a sheet's frame, title block and parameter tables, on their way to and from an info object.

#include <algorithm>
#include <vector>

#include <platform/text/compare.h>
#include <zyndb/paper_table_record.h>

#include "src/core/access.h"
#include "src/entities/graphics.h"
#include "src/sheet/attribute_info.h"
#include "src/sheet/sheet_objects.h"
#include "src/sheet/sheet_source.h"

namespace {

ZynFTPInfoObject& handOutNew(InfoKind kind, ZynAttCollInfoObject** out) {
  auto* info = new ZynFTPInfoObject;
  info->kind = kind;
  *out = info;
  return *info;
}

Plenk::ErrorStatus write(InfoKind kind, const ZynAttCollInfoObject* given, SheetSource& source) {
  const ZynFTPInfoObject* info = ZynFTPInfoObject::ifChanged(given);
  return info && info->kind == kind ? source.writeValues(*info) : Plenk::kInvalidInput;
}

/// Null for an index that is out of range.
Reference tableAt(const std::vector<Reference>& tables, int index) {
  return index >= 0 && index < std::ssize(tables) ? tables[index] : nullptr;
}

Reference tableOfBlock(const std::vector<Reference>& tables, int preferredIndex, const std::wstring& blockName) {
  const auto fits = [&](const Reference& table) {
    return table && zyn::equalsIgnoringCase(blockNameOf(table), blockName);
  };
  if (Reference preferred = tableAt(tables, preferredIndex); fits(preferred)) return preferred;
  const auto first = std::ranges::find_if(tables, fits);
  return first != tables.end() ? *first : nullptr;
}

}  // namespace

void ZynDbPaperTableRecord::getFrameInfo(ZynAttCollInfoObject** info) {
  if (info) source()->readValues(handOutNew(InfoKind::kFrame, info));
}

void ZynDbPaperTableRecord::getTitleInfo(ZynAttCollInfoObject** info) {
  if (info) source()->readValues(handOutNew(InfoKind::kTitle, info));
}

Plenk::ErrorStatus ZynDbPaperTableRecord::setFrameInfo(const ZynAttCollInfoObject* info) {
  if (const Plenk::ErrorStatus refused = checkChange(*this); refused != Plenk::kOk) return refused;
  return write(InfoKind::kFrame, info, *source());
}

Plenk::ErrorStatus ZynDbPaperTableRecord::setTitleInfo(const ZynAttCollInfoObject* info) {
  if (const Plenk::ErrorStatus refused = checkChange(*this); refused != Plenk::kOk) return refused;
  return write(InfoKind::kTitle, info, *source());
}

int ZynDbPaperTableRecord::getParaTableCount() {
  const auto sheet = getCurrentPaper();
  if (!sheet) return -1;
  parameterTableCount_ = static_cast<int>(parameterTablesOf(sheet).size());
  return parameterTableCount_;
}

void ZynDbPaperTableRecord::getParaTableInfoAt(int index, ZynAttCollInfoObject** info) {
  if (!info) return;
  ZynFTPInfoObject& values = handOutNew(InfoKind::kParameterTable, info);
  if (index >= parameterTableCount_) return;
  const Reference table = tableAt(parameterTablesOf(getCurrentPaper()), index);
  values.setBlockName(blockNameOf(table).c_str());
  values.readFrom(table);
}

Plenk::ErrorStatus ZynDbPaperTableRecord::setParaTableInfoAt(int index, const ZynAttCollInfoObject* info) {
  if (const Plenk::ErrorStatus refused = checkChange(*this); refused != Plenk::kOk) return refused;
  const ZynFTPInfoObject* values = ZynFTPInfoObject::ifChanged(info);
  if (index >= parameterTableCount_ || !values) return Plenk::kInvalidInput;
  const auto sheet = getCurrentPaper();
  if (!sheet) return Plenk::kNoSheetData;
  const Reference table = tableOfBlock(parameterTablesOf(sheet), index, values->blockName);
  if (!table) return Plenk::kNullArgument;
  values->writeTo(table);
  updateGraphics(table);
  return Plenk::kOk;
}

void ZynDbPaperTableRecord::ReleaseAttCollInfoObject(ZynAttCollInfoObject* info) {
  delete dynamic_cast<ZynFTPInfoObject*>(info);
}
