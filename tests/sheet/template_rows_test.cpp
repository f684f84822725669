/*
 * Checks that a sheet's parts list is read as rows and written back, under templates whose rows
 * are either block references with attributes or plain texts in cells measured on paper. A test
 * draws rows, takes a list object from the sheet, edits it and hands it to setBomInfo, then reads
 * again to see what the drawing says. The fixtures fix the geometry that the positions in the
 * tests count on.
 */
#include <cstddef>
#include <string>
#include <vector>

#include <zyndb/line.h>
#include <zyndb/polyline.h>
#include <zyndb/text.h>

#include "tests/support/parts_list.h"
#include "tests/support/sheet_test.h"

namespace {

using namespace Plenk;

class RowBlocksTest : public SheetTest {
 protected:
  // The member below is initialised before this body runs, so the block Row exists when the
  // template that names it is loaded.
  RowBlocksTest() { useTemplate("parts.block = Row\nparts.tag = No\nparts.tag = Name\n", kBlockTemplate); }

  const ZynDbObjectId block = addBox(L"Row", {-100, 0, 0}, {0, 7, 0});
};

TEST_F(RowBlocksTest, AreReadAndWrittenFromRightToLeftAndUpwards) {
  // The columns count before the heights. 0.05 is taken as level with 0, or row 3 would lead the
  // list; -0.2 already begins a column further left, or row 4 with its y of -50 would.
  place(block, {-0.2, -50, 0}, {{L"No", L"4"}});
  place(block, {0.05, 14, 0}, {{L"NAME", L"nut"}, {L"no", L"3"}});
  erase(place(block, {0, 3, 0}, {{L"No", L"erased"}}));
  place(addBlock(L"Other"), {0, 5, 0}, {{L"No", L"other"}});
  place(block, {0, 7, 0});
  place(block, {0, 0, 0}, {{L"No", L"1"}, {L"Name", L"bolt"}});

  const List list = listOf(sheet());
  EXPECT_EQ(headersOf(list), (Texts{L"No", L"Name"}));
  // Rows that are block references can be neither added nor removed: the answer is -1 and the
  // deletion changes nothing.
  EXPECT_EQ(list->addBomRow(), -1);
  list->delBomRowAt(0);
  EXPECT_EQ(rowsOf(list, 2), (Rows{{L"1", L"bolt"}, {}, {L"3", L"nut"}, {L"4", L""}}));

  // A change of letter case alone is not written, so the drawing keeps bolt.
  list->setBomItemAt(0, 1, L"BOLT");
  list->setBomItemAt(2, 1, L"washer");
  list->setBomItemAt(3, 0, L"40");
  ASSERT_EQ(sheet().setBomInfo(list.get()), kOk);
  EXPECT_EQ(rowsOf(listOf(sheet()), 2), (Rows{{L"1", L"bolt"}, {}, {L"3", L"washer"}, {L"40", L""}}));
}

TEST_F(RowBlocksTest, GiveWayToADataTableWithRowsAndNeedABlockName) {
  place(block, {}, {{L"No", L"drawn"}});
  auto& table = open<ZynDbDataTable>(GetZynDbDataTable(nullptr), kOpenForWrite);
  // One stored row is enough for the drawn one to be ignored.
  table.AddItem(newRow({L"stored"}));
  const List list = listOf(sheet());
  EXPECT_EQ(rowsOf(list, 1), Rows{{L"stored"}});

  // With the table empty the blocks count again, and for them a list with an added row is refused.
  table.RemoveAllItems();
  list->addBomRow();
  EXPECT_EQ(sheet().setBomInfo(list.get()), kInvalidInput);
  useTemplate("parts.tag = No\n", kBlockTemplate);
  EXPECT_EQ(listOf(sheet())->getColCount(), 0);
  EXPECT_EQ(sheet().setBomInfo(list.get()), kEmptyBlockName);
}

/// At 1:2, with the title block's lower right corner at the origin. Places are given in millimetres of paper: the title
/// block is 120 by 40, the list 100 wide, its header 10 high and its rows 8.
class TextCellsTest : public SheetTest {
 protected:
  static constexpr double kScale = 2;

  TextCellsTest() { place(addBox(L"Frame", {-800, 0, 0}, {0, 560, 0}), {}); }

  void load(bool repeatHeader = false) {
    useTemplate(std::string("scale = 2\ntitle.size = 120, 40\ntitle.offset = 0, 0\nparts.heights = 10, 8\n"
                            "parts.column = 20, No\nparts.column = 80, Name\nparts.repeat-header = ") +
                    (repeatHeader ? "yes" : "no"),
                kTextCellTemplate);
  }
  Rows reloaded(bool repeatHeader = false) {
    load(repeatHeader);
    return rowsOf(listOf(sheet()), 2);
  }

  /// By its lower right corner.
  static void drawRow(double right, double bottom, const wchar_t* number, const wchar_t* name = nullptr) {
    // The No column runs from right - 100 to right - 80 and Name from there to right. Each text
    // begins 5 inside its column and 2 above the bottom of the row.
    append(new ZynDbText({kScale * (right - 95), kScale * (bottom + 2), 0}, number));
    if (name) append(new ZynDbText({kScale * (right - 75), kScale * (bottom + 2), 0}, name));
  }
};

TEST_F(TextCellsTest, AListThatWrapsIsReadAndWrittenInAllItsColumnBlocks) {
  // Title block and header put the first row at 40 + 10 = 50. Further blocks of rows stand left of
  // the title block, at -120 and -220; nothing stands at -320, so reading ends before -420.
  drawRow(0, 50, L"1", L"bolt");
  drawRow(0, 58, L"2", L"bolt");
  drawRow(-120, 0, L"3");
  drawRow(-120, 8, L"4", L"pin");
  drawRow(-220, 0, L"5", L"key");
  drawRow(-420, 0, L"too far");
  load();
  const List list = listOf(sheet());
  EXPECT_EQ(headersOf(list), (Texts{L"No", L"Name"}));
  EXPECT_EQ(rowsOf(list, 2), (Rows{{L"1", L"bolt"}, {L"2", L"bolt"}, {L"3", L""}, {L"4", L"pin"}, {L"5", L"key"}}));

  list->setBomItemAt(1, 1, L"nut");
  list->setBomItemAt(2, 1, L"shaft");
  list->delBomRowAt(3);
  // A deletion does not shift the indexes: 4 still means the row that was read as 5.
  list->setBomItemAt(4, 0, L"4");
  const std::size_t entityCount = entitiesOf(drawing().currentSpaceId()).size();
  for (int write = 0; write < 2; ++write) ASSERT_EQ(sheet().setBomInfo(list.get()), kOk);

  EXPECT_EQ(reloaded(), (Rows{{L"1", L"bolt"}, {L"2", L"nut"}, {L"3", L"shaft"}, {L"4", L"key"}}));
  const std::vector<ZynDbObjectId> entities = entitiesOf(drawing().currentSpaceId());
  // The one new text is shaft, in the middle of its cell, x from -200 to -120 and y from 0 to 8.
  // The deleted row takes no entity away, and the second write adds none.
  ASSERT_EQ(entities.size(), entityCount + 1);
  EXPECT_TRUE(isNear(open<ZynDbText>(entities.back()).position(), {kScale * -160, kScale * 4, 0}));
}

TEST_F(TextCellsTest, AFurtherBlockMayHaveAHeaderAndTheListMayBeginBesideTheTitleBlock) {
  drawRow(-120, 0, L"No");
  drawRow(-120, 10, L"beside");
  drawRow(-220, 10, L"further");
  EXPECT_EQ(reloaded(), (Rows{{L"beside", L""}, {L"further", L""}}));
  drawRow(0, 50, L"on top");
  EXPECT_EQ(reloaded(/*repeatHeader=*/true), (Rows{{L"on top", L""}, {L"beside", L""}, {L"further", L""}}));
}

TEST_F(TextCellsTest, AnEmptyRowIsPassedOverWhenItsLineIsDrawn) {
  drawRow(0, 50, L"1");
  drawRow(0, 58, L"2");
  drawRow(0, 74, L"4");
  // One millimetre short of the list's width, so it does not count as the line of the empty row,
  // and reading stops after row 2.
  append(new ZynDbLine({kScale * -99, kScale * 74, 0}, {0, kScale * 74, 0}));
  EXPECT_EQ(reloaded().size(), 2U);

  const ZynDbObjectId grid = addBlock(L"Grid");
  auto* line = new ZynDbPolyline;
  line->addVertexAt(0, {0, 0});
  // The full width of 100 this time, which counts even inside a block and drawn from right to
  // left.
  line->addVertexAt(1, {kScale * -100, 0});
  append(line, grid);
  place(grid, {0, kScale * 74, 0});
  EXPECT_EQ(reloaded(), (Rows{{L"1", L""}, {L"2", L""}, {L"4", L""}}));
}

TEST_F(TextCellsTest, TheRowsAfterADeletedOneCloseUp) {
  const wchar_t* const numbers[] = {L"1", L"2", L"3", L"4", L"5"};
  for (int row = 0; row < 5; ++row) {
    drawRow(0, 50 + 8 * row, numbers[row], L"pin");
    append(new ZynDbLine({kScale * -100, kScale * (58 + 8 * row), 0}, {0, kScale * (58 + 8 * row), 0}));
  }
  load();
  const List list = listOf(sheet());
  list->delBomRowAt(1);
  ASSERT_EQ(sheet().setBomInfo(list.get()), kOk);
  // Five lines are drawn, yet the row left over at the end does not come back as an empty one.
  EXPECT_EQ(reloaded(), (Rows{{L"1", L"pin"}, {L"3", L"pin"}, {L"4", L"pin"}, {L"5", L"pin"}}));
}

TEST_F(TextCellsTest, ALongValueLeavesTheNextCellToItsOwnText) {
  drawRow(0, 50, L"1", L"bolt");
  load();
  // Drawn from its left end, the number would have its centre in the name's cell.
  const std::wstring number(30, L'9');
  List list = listOf(sheet());
  list->setBomItemAt(0, 0, number.c_str());
  ASSERT_EQ(sheet().setBomInfo(list.get()), kOk);
  // Read after the first write, so the long number must by now be known to belong to the No cell
  // alone.
  list = listOf(sheet());
  list->setBomItemAt(0, 1, L"nut");
  ASSERT_EQ(sheet().setBomInfo(list.get()), kOk);
  EXPECT_EQ(reloaded(), (Rows{{number, L"nut"}}));
}

TEST_F(TextCellsTest, AnObjectWithAnAddedRowIsRefusedBeforeAnythingIsWritten) {
  drawRow(0, 50, L"1", L"bolt");
  load();
  const List list = listOf(sheet());
  list->setBomItemAt(0, 1, L"nut");
  // Unlike rows of blocks, these can be added to the object, but the sheet refuses to write it,
  // and the changed name is held back too. Once the added row is deleted, the same object is
  // accepted.
  const int added = list->addBomRow();
  EXPECT_EQ(sheet().setBomInfo(list.get()), kInvalidInput);
  EXPECT_EQ(reloaded(), (Rows{{L"1", L"bolt"}}));
  list->delBomRowAt(added);
  EXPECT_EQ(sheet().setBomInfo(list.get()), kOk);
}

}  // namespace
