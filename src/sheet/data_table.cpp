/*
 * Passes the calls on a data table and its rows on to the host's interfaces for them. The methods
 * open one of a few kinds of access to the host object, to read, to change under read access or to
 * write, and make their host call through it. Rows cross the border in both directions: a row that
 * the caller gives is unwrapped before the table is called, and a row that the host gives back is
 * wrapped before it is handed out.
 */
#include <platform/interfaces/bom_style.h>
#include <platform/interfaces/parts_list.h>
#include <zyndb/data_table.h>

#include "src/core/access.h"
#include "src/core/creation.h"

ZYN_DEFINE_CLASS(ZynDbDataItem, ZynDbObject, "38C95F9B-4CCF-44BB-AD94-FAD4B5944AE9"_guid)
ZYN_DEFINE_CLASS(ZynDbDataTable, ZynDbObject, "38C95F9B-4CCF-44BB-AD94-FAD4B5944AE9"_guid)

namespace {

using Plenk::kNotApplicable;
using Row = IKwDbDataItem;
using Table = IKwDbDataTable;

Access<Row> read(const ZynDbDataItem& row) { return reading<Row>(row, kNotApplicable); }

Access<Table> read(const ZynDbDataTable& table) { return reading<Table>(table, kNotApplicable); }

// The setters that read access allows.

Access<Row> change(const ZynDbDataItem& row) { return readingToChange<Row>(row, kNotApplicable); }

Access<Table> change(const ZynDbDataTable& table) { return readingToChange<Table>(table, kNotApplicable); }

// Takes the table without const, unlike the helpers above, so that a const method of the table
// cannot ask for write access.
Access<Table> write(ZynDbDataTable& table) { return writing<Table>(table, kNotApplicable); }

/// For the operations whose first argument is a row.
Plenk::ErrorStatus callWithRow(const Access<Table>& table, auto operation, const ZynDbDataItem* given, auto... rest) {
  // A missing row is reported only when the table itself can be used. With a usable table and a
  // wrapper that yields no host row, the answer is kNotApplicable and the operation is not called.
  // With an unusable table the call still goes to the access object, so that its answer is
  // returned and not one about the row.
  const auto row = implementationAs<Row>(given);
  return table && !row ? kNotApplicable : table.call(operation, row.get(), rest...);
}

// The table's own failure comes first. The getter's status is not looked at: what counts is
// whether the reference it filled leads to a wrapper, and if not, the answer is kNotApplicable.
// The out parameter is set only on success, so after a failure it still holds what the caller had
// in it.
Plenk::ErrorStatus getRow(const Access<Table>& table, auto getter, unsigned long key, ZynDbDataItem*& out) {
  if (!table) return table.failure();
  Ref<Row> row;
  table.call(getter, key, row.put());
  auto* wrapper = wrapperOf<ZynDbDataItem>(row);
  if (!wrapper) return kNotApplicable;
  out = wrapper;
  return Plenk::kOk;
}

}  // namespace

// The row

ZynDbDataItem::ZynDbDataItem(IKwZynObject* implementation) { bindOrCreate(implementation, MechanicalIndex::kDataItem); }

unsigned long ZynDbDataItem::GetIndex() const { return read(*this).value(&Row::getIndex); }

Plenk::ErrorStatus ZynDbDataItem::SetIndex(unsigned long index) { return change(*this).call(&Row::setIndex, index); }

long ZynDbDataItem::GetHideItemFlag() const { return read(*this).value(&Row::getHideItemFlag); }

Plenk::ErrorStatus ZynDbDataItem::SetHideItemFlag(long flag) { return change(*this).call(&Row::setHideItemFlag, flag); }

long ZynDbDataItem::GetMergeItemFlag() const { return read(*this).value(&Row::getMergeItemFlag); }

Plenk::ErrorStatus ZynDbDataItem::SetMergeItemFlag(long flag) {
  return change(*this).call(&Row::setMergeItemFlag, flag);
}

unsigned long ZynDbDataItem::GetSize() const { return read(*this).value(&Row::getSize); }

Plenk::ErrorStatus ZynDbDataItem::ResetSize(unsigned long size) { return change(*this).call(&Row::resetSize, size); }

// The string is detached, so that the end of this method does not free it and the caller takes it
// over. The status of the call is dropped, which leaves the caller only the returned pointer to go
// by.
wchar_t* ZynDbDataItem::GetAt(unsigned long column) const {
  Bstr text;
  read(*this).call(&Row::getAt, column, text.put());
  return text.detach();
}

Plenk::ErrorStatus ZynDbDataItem::SetAt(unsigned long column, const wchar_t* text) {
  // The one row setter that asks for write access; the others change the row under read access.
  return writing<Row>(*this).call(&Row::setAt, column, Bstr(text).get());
}

// The table

ZynDbDataTable::ZynDbDataTable(IKwZynObject* implementation) {
  bindOrCreate(implementation, MechanicalIndex::kDataTable);
}

ZynDbObjectId ZynDbDataTable::GetReltnBomStyle() const { return read(*this).id(&Table::getBomStyle); }

// The caller names the style by id, but the host's setter takes the object, so the id is resolved
// first. The temporary reference holds the object until the call is over.
Plenk::ErrorStatus ZynDbDataTable::SetReltnBomStyle(ZynDbObjectId style) {
  return write(*this).call(&Table::setBomStyle, objectAs<IKwDbBomStyleTableRecord>(style).get());
}

Plenk::ErrorStatus ZynDbDataTable::AddItem(ZynDbDataItem* row) {
  return callWithRow(write(*this), &Table::addItem, row);
}

Plenk::ErrorStatus ZynDbDataTable::InsertItem(unsigned long position, ZynDbDataItem* row) {
  // Here the row is the host's second argument, after the position, so callWithRow does not fit
  // and its check is repeated: a usable table without a usable row gives kNotApplicable.
  const auto table = write(*this);
  const auto inserted = implementationAs<Row>(row);
  return table && !inserted ? kNotApplicable : table.call(&Table::insertItem, position, inserted.get());
}

Plenk::ErrorStatus ZynDbDataTable::InsertItemToDefaultPos(ZynDbDataItem* row, const wchar_t* prefix, long option,
                                                          short flag) {
  return callWithRow(write(*this), &Table::insertItemToDefaultPos, row, prefix, option, flag);
}

Plenk::ErrorStatus ZynDbDataTable::RemoveItem(ZynDbDataItem* row, short firstFlag, short secondFlag, long* report) {
  return callWithRow(write(*this), &Table::removeItem, row, firstFlag, secondFlag, report);
}

Plenk::ErrorStatus ZynDbDataTable::RemoveItemByIndex(unsigned long index, short firstFlag, short secondFlag,
                                                     long* report) {
  return write(*this).call(&Table::removeItemByIndex, index, firstFlag, secondFlag, report);
}

Plenk::ErrorStatus ZynDbDataTable::RemoveAllItems() { return write(*this).call(&Table::removeAllItems); }

// The same host operation as in AddItem, but on a table that is opened to read and not to write.
Plenk::ErrorStatus ZynDbDataTable::AddItem_RealTime(ZynDbDataItem* row) {
  return callWithRow(change(*this), &Table::addItem, row);
}

Plenk::ErrorStatus ZynDbDataTable::RemoveAllItems_RealTime() { return change(*this).call(&Table::removeAllItems); }

unsigned long ZynDbDataTable::GetItemCount() const { return read(*this).value(&Table::getItemCount); }

Plenk::ErrorStatus ZynDbDataTable::GetItemAt(unsigned long position, ZynDbDataItem*& row) const {
  return getRow(read(*this), &Table::getItemAt, position, row);
}

// The key is a row's index number here, not its position.
Plenk::ErrorStatus ZynDbDataTable::GetItemByIndex(unsigned long index, ZynDbDataItem*& row) const {
  return getRow(read(*this), &Table::getItemByIndex, index, row);
}

unsigned long ZynDbDataTable::GetVisualItemCount() const { return read(*this).value(&Table::getVisualItemCount); }

Plenk::ErrorStatus ZynDbDataTable::GetVisualItemAt(unsigned long position, ZynDbDataItem*& row) const {
  return getRow(read(*this), &Table::getVisualItemAt, position, row);
}

unsigned long ZynDbDataTable::GetFillinItemCount() const { return read(*this).value(&Table::getFillinItemCount); }

Plenk::ErrorStatus ZynDbDataTable::GetFillinItemAt(unsigned long position, ZynDbDataItem*& row) const {
  return getRow(read(*this), &Table::getFillinItemAt, position, row);
}

Plenk::ErrorStatus ZynDbDataTable::GetNextPartNoValue(const wchar_t* prefix, long option, long& next) const {
  // The temporary string lives until the end of the whole call expression, so its pointer holds
  // while the host uses it. The result is not preset: unless the host writes it, it keeps the
  // caller's old value.
  return read(*this).call(&Table::getNextPartNoValue, Bstr(prefix).get(), option, &next);
}

Plenk::ErrorStatus ZynDbDataTable::GetPartMinMaxValue(const wchar_t* prefix, long option, long& smallest,
                                                      long& largest) const {
  return read(*this).call(&Table::getPartMinMaxValue, Bstr(prefix).get(), option, &smallest, &largest);
}
