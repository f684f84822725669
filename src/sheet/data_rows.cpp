#include "src/sheet/data_rows.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include <platform/interfaces/bom_style.h>

#include "src/core/creation.h"
#include "src/core/host_objects.h"

namespace {

using Table = IKwDbDataTable;
using Style = IKwDbBomStyleTableRecord;

int columnCountOf(const Ref<Table>& table) {
  return fetchValue(fetch(table, &Table::getBomStyle), &Style::getTableCellNum);
}

std::vector<DataRow> fillinRowsOf(const Ref<Table>& table) {
  std::vector<DataRow> rows;
  for (unsigned long i = 0, count = fetchValue(table, &Table::getFillinItemCount); i < count; ++i) {
    if (const DataRow row = fetchRow(*table, &Table::getFillinItemAt, i)) rows.push_back(row);
  }
  return rows;
}

/// One write of an info object. A key stands for a row's id, which unlike its position or its index number never
/// comes to mean another row.
class Reconciliation {
 public:
  Reconciliation(const Ref<Table>& table, const ZynBomInfoObject& info) : table_(table), info_(info) {
    const std::vector<DataRow> rows = fillinRowsOf(table);
    for (const DataRow& row : rows) present_.emplace(idOf(row), row);

    const auto [known, isNew] = info.knownTables.try_emplace(idOf(table));
    ids_ = &known->second;
    // In a table that it was not read from, the object's rows stand for those at the positions that they had.
    for (int key = 0; isNew && key < std::ssize(rows); ++key) {
      if (info.wasRead(key)) ids_->emplace(key, idOf(rows[key]));
    }
  }

  bool run() {
    for (const int key : info_.goneRows()) {
      if (const DataRow row = rowOf(key)) table_->removeItem(row.get(), -1, 0, nullptr);
    }
    for (const auto& entry : info_.rows()) {
      const int key = entry.first;
      DataRow row = rowOf(key);
      if (!row) row = appendRow(key);
      if (!row) return false;
      overwrite(row, key);
    }
    return true;
  }

 private:
  DataRow rowOf(int key) const {
    const auto id = ids_->find(key);
    const auto row = id != ids_->end() ? present_.find(id->second) : present_.end();
    return row != present_.end() ? row->second : nullptr;
  }

  DataRow appendRow(int key) {
    DataRow row = createDataItemImpl();
    if (!row) return nullptr;
    row->setHideItemFlag(0);
    row->resetSize(columnCount_);
    unsigned long end = 0;
    table_->getFillinItemCount(&end);
    if (failed(table_->insertItem(end, row.get()))) return nullptr;
    (*ids_)[key] = idOf(row);
    return row;
  }

  /// A row that is shorter than the list is wide grows for the texts that it has no cell for. A table without a style
  /// has no width, and shows the object none of its cells: it takes every text, and empties no cell.
  void overwrite(const DataRow& row, int key) const {
    const int size = static_cast<int>(fetchValue(row, &IKwDbDataItem::getSize));
    const bool hasWidth = columnCount_ > 0;
    const int width = hasWidth ? std::max(size, columnCount_) : static_cast<int>(info_.rows().at(key).size());
    for (int column = 0; column < width; ++column) {
      const std::wstring text = info_.cell(key, column);
      if (text.empty() && (column >= size || !hasWidth)) continue;
      if (column >= size) row->resetSize(column + 1);
      row->setAt(column, Bstr(text).get());
    }
  }

  const Ref<Table> table_;
  const ZynBomInfoObject& info_;
  const int columnCount_ = columnCountOf(table_);
  std::unordered_map<const ZynDbStub*, DataRow> present_;
  ZynBomInfoObject::RowsByKey* ids_;
};

}  // namespace

std::wstring cellOf(const DataRow& row, long column) {
  Bstr text;
  row->getAt(column, text.put());
  return text.str();
}

void readDataRows(const Ref<Table>& table, ZynBomInfoObject& info) {
  const auto style = fetch(table, &Table::getBomStyle);
  const int columnCount = columnCountOf(table);
  for (int column = 0; column < columnCount; ++column) {
    Ref<IKwBomStyleCell> head;
    style->getTableCell(column, head.put());
    info.appendHeader(column, fetchText(head, &IKwBomStyleCell::getCaption).get());
  }

  ZynBomInfoObject::RowsByKey& ids = info.knownTables[idOf(table)];
  ZynBomInfoObject::Cells cells(columnCount);
  for (const DataRow& row : fillinRowsOf(table)) {
    for (int column = 0; column < columnCount; ++column) cells[column] = cellOf(row, column);
    ids.emplace(info.fillRow(cells), idOf(row));
  }
}

bool writeDataRows(const Ref<Table>& table, const ZynBomInfoObject& info) { return Reconciliation(table, info).run(); }
