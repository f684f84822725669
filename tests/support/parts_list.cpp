/*
 * Turns data tables and a sheet's parts list into plain vectors of strings that tests can compare.
 * Each string handed out by the library passes through `take`, which frees it, and the list itself
 * is owned by a smart pointer with its own deleter.
 */
#include "tests/support/parts_list.h"

#include <cstddef>

ZynDbDataItem* newRow(const Texts& cells) {
  auto* row = new ZynDbDataItem;
  for (std::size_t column = 0; column < cells.size(); ++column) row->SetAt(column, cells[column].c_str());
  return row;
}

ZynDbDataItem& rowAt(const ZynDbDataTable& table, unsigned long position) {
  ZynDbDataItem* row = nullptr;
  EXPECT_EQ(table.GetItemAt(position, row), kOk);
  // A missing row becomes a null id, so the opening throws and no null row is dereferenced.
  return open<ZynDbDataItem>(row ? row->objectId() : ZynDbObjectId());
}

Texts columnOf(const ZynDbDataTable& table, unsigned long column) {
  Texts texts;
  for (unsigned long i = 0; i < table.GetItemCount(); ++i) texts.push_back(take(rowAt(table, i).GetAt(column)));
  return texts;
}

List listOf(ZynDbPaperTableRecord& sheet) {
  ZynTableInfoObject* list = nullptr;
  sheet.getBomInfo(&list);
  return List(list);
}

Texts headersOf(const List& list) {
  Texts headers;
  for (int column = 0; column < list->getColCount(); ++column) {
    wchar_t* header = nullptr;
    list->getBomHeaderAt(column, header);
    headers.push_back(take(header));
  }
  return headers;
}

Rows rowsOf(const List& list, int columns) {
  Rows rows(list->getRowCount());
  for (int row = 0; row < list->getRowCount(); ++row) {
    for (int column = 0; column < columns; ++column) {
      wchar_t* text = nullptr;
      list->getBomItemAt(row, column, text);
      // Cells left null are skipped, which moves later ones forward: "a", null, "c" gives a row of
      // two, "a" and "c".
      if (text) rows[row].push_back(take(text));
    }
  }
  return rows;
}
