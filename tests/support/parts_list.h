#pragma once

#include <string>
#include <vector>

#include <zyndb/data_table.h>

#include "tests/support/drawing_test.h"

using Texts = std::vector<std::wstring>;

ZynDbDataItem* newRow(const Texts& cells);
/// Opened for reading.
ZynDbDataItem& rowAt(const ZynDbDataTable& table, unsigned long position);
/// One column of all rows.
Texts columnOf(const ZynDbDataTable& table, unsigned long column = 0);
/// What the entity's picture says, in the order of drawing.
Texts textsShownBy(ZynDbObjectId entity);
