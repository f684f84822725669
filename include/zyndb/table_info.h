#pragma once

#include <platform/export.h>

/// A parts list as headers and rows of texts. `ZynDbPaperTableRecord::getBomInfo` makes one, `setBomInfo` writes it
/// back, and `ReleaseTableInfoObject` ends it. This base class itself holds nothing.
///
/// A row is named by its key. The rows that were read have the keys 0, 1, 2 and so on, and deleting one renumbers no
/// other. A getter hands out a text that the caller frees with `SysFreeString`, and leaves its output alone when there
/// is no such row or column.
class ZYN_API ZynTableInfoObject {
 public:
  /// Empties the object, which deletes no row of the drawing, and forgets that it was changed.
  virtual void init();
  virtual int getRowCount();
  /// The number of headers. A row may have more cells, or fewer.
  virtual int getColCount();
  virtual void getBomHeaderAt(int column, wchar_t*& header);
  virtual void getBomItemAt(int row, int column, wchar_t*& text);
  /// Marks the object as changed, also when the text is the one that the cell had. The cells before it that the row
  /// lacks become empty ones.
  virtual void setBomItemAt(int row, int column, const wchar_t* text);

  // The rows of a block template can be neither added nor deleted.

  /// Appends a row without cells, and answers a key that no row has had; or -1.
  virtual int addBomRow();
  virtual void delBomRowAt(int row);
};
