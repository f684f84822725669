#pragma once

#include <functional>
#include <vector>

#include <platform/interfaces/tables.h>

#include "src/sheet/sheet_box.h"

/// Where a template expects a parts list that is drawn with lines and texts. Lengths are drawing units.
struct RowLayout {
  /// The title block's lower right corner.
  ZynGePoint3d basePoint;
  double titleWidth = 0;
  double titleHeight = 0;
  double tableWidth = 0;
  double headerHeight = 0;
  double rowHeight = 0;
  /// From left to right; at least one.
  std::vector<double> columnWidths;
  /// Whether each further column block has a header of its own.
  bool repeatsHeader = false;
};

using RowCells = std::vector<SheetBox>;
/// Answers whether a row is there.
using RowVisitor = std::function<bool(const RowCells&)>;

/// Visits the places where the rows may be: upwards from the title block, or from beside it when nothing stands on it,
/// and on in the next column block to the left when one ends. From the third place on, a row that is not there but has
/// its line in the block is passed over. The walk ends when a column block has no first row.
void walkRows(const RowLayout& layout, const Ref<IKwDbBlockTableRecord>& block, const RowVisitor& visit);
