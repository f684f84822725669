/*
 * Loads a well-formed template and then the input into the same layout object, to show that a
 * refused file leaves no cells of the earlier one behind. The input is also loaded as a template
 * of blocks, which has to be taken or refused alike. If it is taken, a sheet of the working
 * drawing is given the same file, and its title cells are read and written.
 */
#include <initializer_list>

#include <platform/component/class_factory.h>
#include <platform/interfaces/sheet_template.h>
#include <zyndb/database.h>
#include <zyndb/host_services.h>
#include <zyndb/line.h>
#include <zyndb/paper_table.h>
#include <zyndb/text.h>
#include <zynhost/application.h>

#include "fuzz/memory_files.h"
#include "fuzz/targets.h"

namespace fuzz {
namespace {

/// The library looks for the name on the disk before the host reads it from memory, and this one is always there.
constexpr const wchar_t* kFileName = L".";

ZynDbPaperTableRecord& drawSheet() {
  ZynDbDatabase* drawing = zyndbHostApplicationServices()->workingDatabase();
  for (ZynDbEntity* entity : std::initializer_list<ZynDbEntity*>{new ZynDbLine({0, 0, 0}, {420, 297, 0}),
                                                                 new ZynDbText({380, 10, 0}, L"1:2")}) {
    drawing->addZynDbObject(entity);
    // Closed and not deleted, as the drawing has taken the entity over.
    entity->close();
  }
  ZynDbPaperTable* sheets = nullptr;
  drawing->getPaperTable(sheets, ZynDb::kOpenForRead);
  return *sheets->CurrentPaper();
}

void fillTitleCells(ZynDbPaperTableRecord& sheet, long cellCount) {
  sheet.setTemplateFile(kFileName, Plenk::kTextCellTemplate);
  ZynAttCollInfoObject* info = nullptr;
  sheet.getTitleInfo(&info);
  // The sheet got its cells through its own template setting, so this compares its count with the
  // layout's.
  expect(info->getAttributesCount() == cellCount, "each cell has a value");
  for (int i = 0; i < cellCount; ++i) info->setAttributeValue(L"new", i);
  // With no cells setTitleInfo is not called at all, and nothing is asked of it.
  expect(cellCount == 0 || sheet.setTitleInfo(info) == Plenk::kOk, "cells can be written");
  ZynDbPaperTableRecord::ReleaseAttCollInfoObject(info);
}

}  // namespace

bool templateFile(std::string_view bytes) {
  MemoryFiles files;
  zynhost::Application host;
  host.setFileSystem(files);
  Ref<IKwSheetTemplate> layout;
  createInstance(sheetTemplateClassId(), layout.put());

  // The cell named here would show in the count below if a refused load left it in place.
  files.contents[kFileName] = "title.size = 1, 1\ntitle.cell = 0, 0, 1, 1, Earlier";
  layout->load(kFileName, kTemplateOfTextCells);
  files.contents[kFileName] = bytes;
  const bool taken = succeeded(layout->load(kFileName, kTemplateOfTextCells));
  // Read before the load as a template of blocks, which works on the same object.
  const long cellCount = fetchValue(layout, &IKwSheetTemplate::getTitleCellCount);
  expect(taken || cellCount == 0, "a malformed file leaves nothing");
  expect(succeeded(layout->load(kFileName, kTemplateOfBlocks)) == taken, "both kinds take the same files");

  if (taken) fillTitleCells(drawSheet(), cellCount);
  return taken;
}

}  // namespace fuzz
