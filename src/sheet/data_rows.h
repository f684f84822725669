#pragma once

#include <string>

#include <platform/component/ref.h>
#include <platform/interfaces/parts_list.h>

#include "src/sheet/bom_info.h"

// The parts list in a data table.

using DataRow = Ref<IKwDbDataItem>;

/// The row at a position, or of an index number, as one of the table's getters gives it; or null.
inline DataRow fetchRow(IKwDbDataTable& table, HRESULT (IKwDbDataTable::*getter)(unsigned long, IKwDbDataItem**),
                        unsigned long key) {
  DataRow row;
  (table.*getter)(key, row.put());
  return row;
}

/// Empty beyond the row's last cell.
std::wstring cellOf(const DataRow& row, long column);

/// The captions of the table's style, and as many cells of each fill-in row.
void readDataRows(const Ref<IKwDbDataTable>& table, ZynBomInfoObject& info);

/// Removes the rows that the object has deleted, gives the others their cells, and appends those that the table lacks.
/// Rows of which the object knows nothing stay. False when the host cannot make a row.
bool writeDataRows(const Ref<IKwDbDataTable>& table, const ZynBomInfoObject& info);
