#pragma once

#include <zyndb/object.h>

/// One row of a parts list: a text for each column.
///
/// Only `SetAt` needs the row open for writing; the other setters are content with read access.
class ZYN_API ZynDbDataItem : public ZynDbObject {
 public:
  ZYN_DECLARE_CLASS(ZynDbDataItem)

  /// A new row has no cells.
  explicit ZynDbDataItem(IKwZynObject* implementation = nullptr);

  /// The number by which balloons refer to the row. It is neither the row's position nor its part number. A table gives
  /// one that it has never given before to a row that comes without one, or with that of another row.
  unsigned long GetIndex() const;
  Plenk::ErrorStatus SetIndex(unsigned long index);

  /// A row whose flag is not 0 is not drawn.
  long GetHideItemFlag() const;
  Plenk::ErrorStatus SetHideItemFlag(long flag);
  /// The bundled host only keeps it.
  long GetMergeItemFlag() const;
  Plenk::ErrorStatus SetMergeItemFlag(long flag);

  /// The number of cells. Those that remain keep their texts. The bundled host allows 4096.
  unsigned long GetSize() const;
  Plenk::ErrorStatus ResetSize(unsigned long size);
  /// The caller frees it with `SysFreeString`. Null beyond the last cell.
  wchar_t* GetAt(unsigned long column) const;
  /// A column beyond the last cell makes the row longer. Balloons are not renumbered.
  Plenk::ErrorStatus SetAt(unsigned long column, const wchar_t* text);
};

/// The rows of a parts list. Every sheet has one, see `GetZynDbDataTable`, and draws it as a `ZynDbBomTable` from its
/// first row on.
///
/// The table owns the rows that it is given and those that it hands out. Neither are open: open one by its `objectId`.
/// Arguments without a name go to the host, and the bundled one has no use for them.
class ZYN_API ZynDbDataTable : public ZynDbObject {
 public:
  ZYN_DECLARE_CLASS(ZynDbDataTable)

  explicit ZynDbDataTable(IKwZynObject* implementation = nullptr);

  /// A table that comes into a drawing without a style takes the current one.
  ZynDbObjectId GetReltnBomStyle() const;
  /// An id that is no parts-list style's leaves the table without one.
  Plenk::ErrorStatus SetReltnBomStyle(ZynDbObjectId style);

  // A row that is in a table already, this one or another, is moved.

  Plenk::ErrorStatus AddItem(ZynDbDataItem* row);
  /// A position beyond the last row is the end.
  Plenk::ErrorStatus InsertItem(unsigned long position, ZynDbDataItem* row);
  /// Before the first row that has a greater part number with the prefix, or else at the end.
  Plenk::ErrorStatus InsertItemToDefaultPos(ZynDbDataItem* row, const wchar_t* prefix, long, short);

  // A row that is removed is erased. Its balloons stay as they are.

  Plenk::ErrorStatus RemoveItem(ZynDbDataItem* row, short = 0, short = 0, long* = nullptr);
  Plenk::ErrorStatus RemoveItemByIndex(unsigned long index, short = 0, short = 0, long* = nullptr);
  Plenk::ErrorStatus RemoveAllItems();

  /// These two need read access only.
  Plenk::ErrorStatus AddItem_RealTime(ZynDbDataItem* row);
  Plenk::ErrorStatus RemoveAllItems_RealTime();

  // Where there is no such row the answer is `kNotApplicable`, and the output is left alone.

  unsigned long GetItemCount() const;
  Plenk::ErrorStatus GetItemAt(unsigned long position, ZynDbDataItem*& row) const;
  Plenk::ErrorStatus GetItemByIndex(unsigned long index, ZynDbDataItem*& row) const;
  /// Without the hidden rows.
  unsigned long GetVisualItemCount() const;
  Plenk::ErrorStatus GetVisualItemAt(unsigned long position, ZynDbDataItem*& row) const;
  /// The rows that `ZynDbPaperTableRecord::getBomInfo` reads. In the bundled host these are all rows.
  unsigned long GetFillinItemCount() const;
  Plenk::ErrorStatus GetFillinItemAt(unsigned long position, ZynDbDataItem*& row) const;

  // A part number is the whole number that follows the prefix in the index column, which is the first. Rows that begin
  // otherwise do not count, and a null prefix is the empty one.

  /// One above the largest.
  Plenk::ErrorStatus GetNextPartNoValue(const wchar_t* prefix, long, long& next) const;
  /// Both are 0 when no row has a number.
  Plenk::ErrorStatus GetPartMinMaxValue(const wchar_t* prefix, long, long& smallest, long& largest) const;
};
