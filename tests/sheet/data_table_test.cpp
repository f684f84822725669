/*
 * Checks a table of rows and the parts list drawn from it: row order, index numbers, hidden and
 * erased rows, access rights, part numbers, undo, layout and saving. The fixture puts one empty
 * table into the drawing, and its helpers open that table by id on each call. A list refers to the
 * table by the same id and draws the rows that are not hidden.
 */
#include <tuple>
#include <vector>

#include <zyndb/bom_style_table.h>
#include <zyndb/bom_table.h>
#include <zyndb/transactions.h>

#include "tests/support/parts_list.h"

namespace {

class DataTableTest : public DrawingTest {
 protected:
  DataTableTest() {
    auto* made = new ZynDbDataTable;
    drawing().addZynDbObject(tableId, made);
    made->close();
  }

  ZynDbDataTable& table() const { return open<ZynDbDataTable>(tableId, kOpenForWrite); }
  void addRows(const Texts& numbers) const {
    for (const std::wstring& number : numbers) EXPECT_EQ(table().AddItem(newRow({number})), kOk);
  }
  std::vector<unsigned long> indexes() const {
    std::vector<unsigned long> all;
    for (unsigned long i = 0; i < table().GetItemCount(); ++i) all.push_back(rowAt(table(), i).GetIndex());
    return all;
  }
  std::wstring numberOfIndex(unsigned long index) const {
    ZynDbDataItem* row = nullptr;
    if (table().GetItemByIndex(index, row) != kOk) return L"none";
    return take(open<ZynDbDataItem>(row->objectId()).GetAt(0));
  }
  ZynDbBomTable& addList() const {
    auto* list = new ZynDbBomTable;
    list->SetReltnDataTable(tableId);
    return open<ZynDbBomTable>(append(list), kOpenForWrite);
  }

  // Has to be replaced after the drawing is read back, since the helpers open the table through
  // it.
  ZynDbObjectId tableId;
};

TEST_F(DataTableTest, RowsKeepTheirIndexNumbersWhereverTheyGoAndNoneIsGivenTwice) {
  addRows({L"a", L"b", L"c"});
  // The rows were numbered from 1, so this takes c away. Its number 3 stays used up, and d gets 4.
  table().RemoveItemByIndex(3);
  table().InsertItem(1, newRow({L"d"}));
  // A row that is already in the table is moved, not added twice, and a position past the end
  // means the end.
  table().InsertItem(99, &rowAt(table(), 0));
  EXPECT_EQ(columnOf(table()), (Texts{L"d", L"b", L"a"}));
  EXPECT_EQ(indexes(), (std::vector<unsigned long>{4, 2, 1}));
  EXPECT_EQ(numberOfIndex(3), L"none");

  // A free number is kept, even 0. As 2 belongs to b, the third row gets 21, one above the highest
  // in use.
  for (const unsigned long wanted : {0, 20, 2}) {
    ZynDbDataItem* row = newRow({L"e"});
    row->SetIndex(wanted);
    table().AddItem(row);
  }
  rowAt(table(), 0).SetIndex(7);
  EXPECT_EQ(indexes(), (std::vector<unsigned long>{7, 2, 1, 0, 20, 21}));
  EXPECT_EQ(numberOfIndex(7), L"d");
  EXPECT_EQ(numberOfIndex(4), L"none");
}

TEST_F(DataTableTest, TheViewsFollowRowsThatAreHiddenErasedOrTakenAway) {
  addRows({L"a", L"b", L"c", L"d"});
  rowAt(table(), 0).SetHideItemFlag(1);
  ZynDbDataItem* row = nullptr;
  ASSERT_EQ(table().GetVisualItemAt(0, row), kOk);
  EXPECT_EQ(row, &rowAt(table(), 1));
  // Three rows are visible, so position 3 fails and leaves the pointer as it was.
  EXPECT_EQ(table().GetVisualItemAt(3, row), Plenk::kNotApplicable);
  EXPECT_EQ(row, &rowAt(table(), 1));
  EXPECT_EQ(table().GetFillinItemCount(), 4U);

  open<ZynDbDataItem>(row->objectId(), kOpenForWrite).erase();
  ZynDbDataTable other;
  other.AddItem(&rowAt(table(), 1));
  EXPECT_EQ(columnOf(table()), (Texts{L"a", L"d"}));
  EXPECT_EQ(numberOfIndex(3), L"none");
  row->erase(false);
  EXPECT_EQ(numberOfIndex(2), L"b");

  EXPECT_EQ(table().AddItem(nullptr), Plenk::kNotApplicable);
  table().RemoveAllItems();
  EXPECT_EQ(table().GetItemCount(), 0U);
}

TEST_F(DataTableTest, ReadAccessServesAllButCellsAndThePlainForms) {
  auto& readable = open<ZynDbDataTable>(tableId);
  EXPECT_EQ(readable.AddItem_RealTime(newRow({L"a"})), kOk);
  ZynDbDataItem& row = rowAt(readable, 0);
  EXPECT_EQ(row.ResetSize(3), kOk);
  EXPECT_EQ(row.GetSize(), 3U);
  EXPECT_EQ(row.GetAt(3), nullptr);
  EXPECT_EQ(thrownBy([&] { row.SetAt(0, L"b"); }), kWriteDenied);
  EXPECT_EQ(thrownBy([&] { readable.RemoveAllItems(); }), kWriteDenied);
  EXPECT_EQ(readable.RemoveAllItems_RealTime(), kOk);
  EXPECT_EQ(readable.GetItemCount(), 0U);
}

TEST_F(DataTableTest, PartNumbersAreThoseOfTheIndexColumnThatHaveThePrefix) {
  addRows({L"2", L"B-7", L"10", L"", L"B-30", L"note"});
  using Case = std::tuple<const wchar_t*, long, long>;
  // Without a prefix the plain numbers count, here 2 and 10. No number follows "note", so its
  // range is 0 to 0 and the next number is 1.
  for (const auto& [prefix, least, most] : {Case{nullptr, 2, 10}, Case{L"B-", 7, 30}, Case{L"note", 0, 0}}) {
    long smallest = -1;
    long largest = -1;
    long next = -1;
    table().GetPartMinMaxValue(prefix, 0, smallest, largest);
    table().GetNextPartNoValue(prefix, 0, next);
    EXPECT_EQ(std::tuple(smallest, largest, next), std::tuple(least, most, most + 1));
  }
  // A row goes before the first larger number of its own kind, so 9 lands before 10, while B-31
  // exceeds them all and goes to the end.
  table().InsertItemToDefaultPos(newRow({L"9"}), L"", 0, 0);
  table().InsertItemToDefaultPos(newRow({L"B-31"}), L"B-", 0, 0);
  EXPECT_EQ(columnOf(table()), (Texts{L"2", L"B-7", L"9", L"10", L"", L"B-30", L"note", L"B-31"}));
}

TEST_F(DataTableTest, AnAbortPutsBackTheRowsAndTheirOrder) {
  addRows({L"a", L"b", L"c"});
  zynTransactionManagerPtr()->startTransaction();
  table().InsertItem(0, newRow({L"new"}));
  // The new row has number 4, so this removes b and leaves new, a, c. The next two lines then hide
  // c and renumber a.
  table().RemoveItemByIndex(2);
  rowAt(table(), 2).SetHideItemFlag(1);
  rowAt(table(), 1).SetIndex(9);
  ASSERT_EQ(numberOfIndex(9), L"a");
  zynTransactionManagerPtr()->abortTransaction();

  EXPECT_EQ(columnOf(table()), (Texts{L"a", L"b", L"c"}));
  EXPECT_EQ(table().GetVisualItemCount(), 3U);
  EXPECT_EQ(numberOfIndex(1) + numberOfIndex(2) + numberOfIndex(4), L"abnone");
}

TEST_F(DataTableTest, TheListGrowsUpwardsAndGoesOnAtTheBreakPoint) {
  ZynDbBomTable& list = addList();
  EXPECT_EQ(textsShownBy(list.objectId()), Texts());
  addRows({L"1", L"hidden", L"2", L"3", std::wstring(60, L'4')});
  rowAt(table(), 1).SetHideItemFlag(1);
  list.setScale(2);
  list.setLocPoint({100, 50, 0});
  list.setBreakPoint({-300, 0, 0});
  EXPECT_EQ(list.GetBomItemCount(), 4);
  // Four rows are visible. At scale 2 the heading of 14 and four rows of 7 make 84 upwards, and
  // the width of 180 makes 360 to the left.
  EXPECT_TRUE(hasExtents(list, {100 - 2 * 180, 50, 0}, {100, 50 + 2 * (14 + 4 * 7), 0}));

  // The breaks come unsorted and count visible rows. They make parts of one, two and one rows, the
  // last two starting from the break point; a break after row 4 opens no empty part.
  list.SetBreakLines(3, 0);
  list.SetBreakLines(1, 0);
  list.SetBreakLines(4, 0);
  EXPECT_TRUE(hasExtents(list, {-300 - 2 * 360, 0, 0}, {100, 50 + 2 * (14 + 7), 0}));
  Texts shown = textsShownBy(list.objectId());
  std::erase_if(shown, [](const std::wstring& text) { return text != L"No." && text.size() > 1; });
  EXPECT_EQ(shown, (Texts{L"No.", L"1", L"No.", L"2", L"3", L"No."}));
  // The third part no longer lies to the left of the second, so the left edge comes back by one
  // width, from -1020 to -660.
  list.setBreakDir(1);
  EXPECT_TRUE(hasExtents(list, {-300 - 360, 0, 0}, {100, 50 + 2 * (14 + 7), 0}));
}

TEST_F(DataTableTest, TableRowsAndListSurviveSavingAndReading) {
  auto* style = new ZynDbBomStyleTableRecord;
  style->setName(L"Tall");
  style->setItemHeight(10);
  ZynDbBomStyleTable* styles = nullptr;
  drawing().getBomStyleTable(styles, kOpenForWrite);
  const ZynDbObjectId styleId = addRecord<ZynDbBomStyleTable>(styles->objectId(), style);
  table().SetReltnBomStyle(styleId);
  addRows({L"a", L"b", L"gone"});
  // Number 3 is given up before saving, yet the row added after reading gets 4, so the numbers
  // already used have to survive in the file.
  table().RemoveItemByIndex(3);
  table().InsertItem(0, &rowAt(table(), 1));
  rowAt(table(), 0).SetMergeItemFlag(5);
  rowAt(table(), 1).SetHideItemFlag(6);
  ZynDbBomTable& list = addList();
  list.setScale(3);
  list.setRelLocType(0xFFFF);
  list.setBreakDir(2);
  list.setLocPoint({1, 2, 3});
  list.setBreakPoint({4, 5, 6});
  list.SetBreakLines(8, 0);
  const ZynDbObjectId listId = list.objectId();

  saveAndReadBack();
  tableId = sameHandle(tableId);
  addRows({L"c"});
  EXPECT_EQ(columnOf(table()), (Texts{L"b", L"a", L"c"}));
  EXPECT_EQ(indexes(), (std::vector<unsigned long>{2, 1, 4}));
  EXPECT_EQ(rowAt(table(), 0).GetMergeItemFlag(), 5);
  EXPECT_EQ(rowAt(table(), 1).GetHideItemFlag(), 6);
  const auto& read = open<ZynDbBomTable>(sameHandle(listId));
  EXPECT_EQ(read.GetReltnDataTable(), tableId);
  EXPECT_EQ(read.GetReltnBomStyle(), styleId);
  EXPECT_EQ(std::tuple(read.getRelLocType(), read.getBreakDir(), read.GetBreakLineSize()), std::tuple(-1, 2, 1));
  EXPECT_TRUE(isNear(read.getBreakPoint(), {4, 5, 6}));
  // The visible rows are b and the new c, each 10 high as the table's style says, and the break at
  // 8 lies beyond them.
  EXPECT_TRUE(hasExtents(read, {1 - 3 * 180, 2, 0}, {1, 2 + 3 * (14 + 2 * 10), 0}));
}

}  // namespace
