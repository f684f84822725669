// A title block of many cells drawn with texts, with one text far from the sheet. Times are for one cell.

#include <fstream>
#include <string>

#include <zyndb/block_reference.h>
#include <zyndb/block_table.h>
#include <zyndb/paper_table.h>
#include <zyndb/text.h>

#include "bench/drawing.h"
#include "bench/floor.h"
#include "bench/harness.h"

namespace {

constexpr int kManyCells = 20'000;
constexpr int kFewCells = kManyCells / 10;
constexpr int kColumns = 100;
/// Of the cells, in millimetres at 1:1.
constexpr double kWidth = 20;
constexpr double kHeight = 10;
/// At n log n a cell of the large block takes 4/3 of the time, and at n squared ten times.
constexpr double kGrowthLimit = 2;

void append(const BenchDrawing& drawing, ZynDbEntity* entity) {
  check(drawing.space->appendZynDbEntity(entity));
  check(entity->close());
}

/// Reads the current sheet's title through the layout, gives each of its cells a new value, and times writing them
/// back; the time is divided by `count`.
double secondsToWriteTitle(const BenchDrawing& drawing, const ScratchFile& layout, int cells, int count) {
  ZynDbPaperTable* sheets = nullptr;
  check(drawing.database.getPaperTable(sheets, ZynDb::kOpenForRead));
  ZynDbPaperTableRecord* sheet = sheets->CurrentPaper();
  sheet->setTemplateFile(layout.path.wstring().c_str(), Plenk::kTextCellTemplate);
  ZynAttCollInfoObject* info = nullptr;
  sheet->getTitleInfo(&info);
  check(info->getAttributesCount() == cells);
  for (int i = 0; i < cells; ++i) info->setAttributeValue((L"w" + std::to_wstring(i)).c_str(), i);
  const double seconds = secondsEach(count, [&] { check(sheet->setTitleInfo(info)); });
  ZynDbPaperTableRecord::ReleaseAttCollInfoObject(info);
  return seconds;
}

/// Cell i holds the text "v" and i, and the sheet's lower right corner is the title block's.
double writeTitle(int count) {
  const BenchDrawing drawing;
  const int rows = (count + kColumns - 1) / kColumns;
  const double width = kColumns * kWidth;
  append(drawing, new ZynDbLine({0, 0, 0}, {width, rows * kHeight + 100, 0}));
  append(drawing, new ZynDbText({1e7, 1e7, 0}, L"far"));

  const ScratchFile layout;
  std::ofstream file(layout.path);
  file << "scale = 1\ntitle.offset = 0, 0\ntitle.size = " << width << ", " << rows * kHeight << "\n";
  for (int i = 0; i < count; ++i) {
    const double left = (i % kColumns) * kWidth;
    const double bottom = (i / kColumns) * kHeight;
    file << "title.cell = " << left << ", " << bottom << ", " << kWidth << ", " << kHeight << ", c" << i << "\n";
    append(drawing, new ZynDbText({left + 2, bottom + 2, 0}, (L"v" + std::to_wstring(i)).c_str()));
  }
  file.close();
  return secondsToWriteTitle(drawing, layout, count, count);
}

/// A title cell written once on a sheet where a block's one text is shown by many references; the time is for one
/// reference.
double writeBesideShownText(int count) {
  const BenchDrawing drawing;
  append(drawing, new ZynDbLine({0, 0, 0}, {800, 600, 0}));
  append(drawing, new ZynDbText({610, 20, 0}, L"Shaft"));
  ZynDbObject* object = nullptr;
  check(zyndbOpenObject(object, drawing.database.blockTableId(), ZynDb::kOpenForWrite));
  auto* block = new ZynDbBlockTableRecord;
  check(block->setName(L"Mark"));
  ZynDbObjectId mark;
  check(static_cast<ZynDbBlockTable*>(object)->add(mark, block));
  auto* text = new ZynDbText({0, 0, 0}, L"M6");
  check(block->appendZynDbEntity(text));
  check(text->close());
  check(block->close());
  check(object->close());
  for (int i = 0; i < count; ++i) {
    auto* reference = new ZynDbBlockReference;
    check(reference->setBlockTableRecord(mark));
    check(reference->setPosition({10 + (i % 256) * 2.0, 200 + (i / 256) * 1.0, 0}));
    append(drawing, reference);
  }

  const ScratchFile layout;
  std::ofstream file(layout.path);
  file << "scale = 2\ntitle.size = 100, 40\ntitle.cell = 0, 0, 50, 20, Name\n";
  file.close();
  return secondsToWriteTitle(drawing, layout, 1, count);
}

const bool registered = compare("growth/title cells with a far text", [] { return writeTitle(kManyCells); },
                                kGrowthLimit, {"a tenth of the cells", [] { return writeTitle(kFewCells); }});

const bool shownRegistered =
    compare("growth/title cell beside a text shown by many references", [] { return writeBesideShownText(16'384); },
            kGrowthLimit, {"a tenth of the references", [] { return writeBesideShownText(1'638); }});

}  // namespace
