#pragma once

#include <memory>
#include <vector>

#include <zyndb/data_table.h>
#include <zyndb/paper_table_record.h>

#include "tests/support/drawing_test.h"
#include "tests/support/shapes.h"

ZynDbDataItem* newRow(const Texts& cells);
/// Opened for reading.
ZynDbDataItem& rowAt(const ZynDbDataTable& table, unsigned long position);
/// One column of all rows.
Texts columnOf(const ZynDbDataTable& table, unsigned long column = 0);

struct ReleaseList {
  void operator()(ZynTableInfoObject* list) const { ZynDbPaperTableRecord::ReleaseTableInfoObject(list); }
};
using List = std::unique_ptr<ZynTableInfoObject, ReleaseList>;
using Rows = std::vector<Texts>;

List listOf(ZynDbPaperTableRecord& sheet);
Texts headersOf(const List& list);
/// Of a list that has just been read: the first cells of each row, without those that it lacks.
Rows rowsOf(const List& list, int columns);
