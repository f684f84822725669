// A long parts list, with a balloon for each row. Times are for one row.

#include <string>

#include <zyndb/paper_table.h>

#include "bench/drawing.h"
#include "bench/harness.h"

namespace {

constexpr int kManyRows = 10'000;
constexpr int kFewRows = kManyRows / 10;
/// At n log n a row of the long list takes 4/3 of the time, and at n squared ten times. The rest is for the caches.
constexpr double kGrowthLimit = 2;

/// A sheet whose rows are numbered from 0.
struct ListedSheet {
  explicit ListedSheet(int count) {
    ZynDbPaperTable* sheets = nullptr;
    check(drawing.database.getPaperTable(sheets, ZynDb::kOpenForRead));
    sheet = sheets->CurrentPaper();
    edit([&](ZynTableInfoObject& list) {
      for (int i = 0; i < count; ++i) addRow(list, i);
    });
    for (int i = 0; i < count; ++i) {
      check(sheet->genPartNoByCurrentStyle(std::to_wstring(i).c_str(), {1.0 * i, 0, 0}, {1.0 * i, 20, 0}));
    }
  }

  static void addRow(ZynTableInfoObject& list, int number) {
    const int row = list.addBomRow();
    for (int column = 0; column < list.getColCount(); ++column) {
      list.setBomItemAt(row, column, std::to_wstring(number).c_str());
    }
  }

  template <class Edit>
  void edit(Edit change) const {
    ZynTableInfoObject* list = nullptr;
    sheet->getBomInfo(&list);
    change(*list);
    check(sheet->setBomInfo(list));
    ZynDbPaperTableRecord::ReleaseTableInfoObject(list);
  }

  BenchDrawing drawing;
  ZynDbPaperTableRecord* sheet = nullptr;
};

/// Reads the list, replaces every third row with a new one at the end, renumbers the others, and writes it.
double readAndWrite(int count) {
  const ListedSheet listed(count);
  return secondsEach(count, [&] {
    listed.edit([&](ZynTableInfoObject& list) {
      check(list.getRowCount() == count);
      for (int row = 0; row < count; ++row) {
        list.setBomItemAt(row, 0, std::to_wstring(row + 1).c_str());
        if (row % 3 != 0) continue;
        list.delBomRowAt(row);
        ListedSheet::addRow(list, count + row + 1);
      }
    });
  });
}

const bool registered = compare("growth/parts list", [] { return readAndWrite(kManyRows); }, kGrowthLimit,
                                {"a tenth of the rows", [] { return readAndWrite(kFewRows); }});

}  // namespace
