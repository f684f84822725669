/*
 * Checks the way of a parts list from an info object into a sheet's data table, and from there to
 * the drawn list and the numbered balloons. A test reads an info object, edits it by row keys and
 * writes it back with `setBomInfo`. The drawn list and balloons then have to show the table's
 * rows, also after aborts, cloning, insertion, saving and changes of scale. The closing model test
 * repeats this with random edits against a plain vector of rows.
 */
#include "tests/support/parts_list.h"

#include <cstddef>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <platform/interfaces/locator.h>
#include <platform/runtime/host_context.h>
#include <zyndb/bom_table.h>
#include <zyndb/id_mapping.h>
#include <zyndb/plain_entities.h>
#include <zyndb/transactions.h>

#include "tests/support/sheet_test.h"

namespace {

using namespace Plenk;

class PartsListTest : public SheetTest {
 protected:
  static ZynDbDataTable& table() { return open<ZynDbDataTable>(GetZynDbDataTable(nullptr), kOpenForWrite); }
  // Reads the present rows first and writes them back with the new ones, so repeated calls add to
  // the table. A failed ASSERT leaves just this helper, not the calling test.
  static void addRows(const Texts& numbers) {
    const List list = listOf(sheet());
    for (const std::wstring& number : numbers) list->setBomItemAt(list->addBomRow(), 0, number.c_str());
    ASSERT_EQ(sheet().setBomInfo(list.get()), kOk);
  }
  static ZynDbObjectId addBalloon(const std::wstring& number, const ZynGePoint3d& position = {30, 40, 0}) {
    // EXPECT and not ASSERT, because ASSERT can't be used in a function that returns a value.
    EXPECT_EQ(sheet().genPartNoByCurrentStyle(number.c_str(), {}, position), kOk);
    // Relies on the new balloon being appended as the last entity of the current space.
    return entitiesOf(drawing().currentSpaceId()).back();
  }
  // The objects come from another database, while the owner lies in the working one, on which the
  // cloning is called.
  static void cloneInto(ZynDbObjectId owner, const std::vector<ZynDbObjectId>& objects) {
    ZynArray<ZynDbObjectId> ids;
    for (const ZynDbObjectId id : objects) ids.append(id);
    ZynDbIdMapping mapping;
    ASSERT_EQ(drawing().wblockCloneObjects(ids, owner, mapping), kOk);
  }
};

TEST_F(PartsListTest, TheInfoObjectPadsRowsAndNeverGivesAKeyTwice) {
  const List list = listOf(sheet());
  EXPECT_EQ(headersOf(list).at(2), L"Name");
  EXPECT_EQ(list->addBomRow(), 0);
  list->setBomItemAt(0, 2, L"c");
  // A column or a row key that does not exist is ignored, so the row is padded just up to column
  // 2.
  list->setBomItemAt(0, -1, L"x");
  list->setBomItemAt(1, 0, L"x");
  EXPECT_EQ(rowsOf(list, 8), (Rows{{L"", L"", L"c"}}));

  EXPECT_EQ(list->addBomRow(), 1);
  list->delBomRowAt(0);
  // Key 0 is free again but is not given out a second time.
  EXPECT_EQ(list->addBomRow(), 2);
  list->delBomRowAt(2);
  // Key 3 has not been given out yet. Deleting it does nothing and does not use it up, so the next
  // row gets it.
  list->delBomRowAt(3);
  EXPECT_EQ(list->addBomRow(), 3);
  ASSERT_EQ(sheet().setBomInfo(list.get()), kOk);
  EXPECT_EQ(table().GetItemCount(), 2U);
}

TEST_F(PartsListTest, AWriteIsRefusedWhenThereIsNothingOrNowhereToWrite) {
  addRows({L"1"});
  const List list = listOf(sheet());
  const ZynTableInfoObject foreign;
  // A list that has not been edited since it was read has nothing to write.
  EXPECT_EQ(sheet().setBomInfo(list.get()), kInvalidInput);
  EXPECT_EQ(sheet().setBomInfo(&foreign), kInvalidInput);
  EXPECT_EQ(sheet().setBomInfo(nullptr), kInvalidInput);
  // Takes away the one row. An empty list is refused too, so the table can't be emptied this way.
  list->delBomRowAt(0);
  EXPECT_EQ(sheet().setBomInfo(list.get()), kInvalidInput);
  EXPECT_EQ(columnOf(table()), Texts{L"1"});

  // Makes the list worth writing again, so the refusals below are due to the records and not to
  // the list.
  list->addBomRow();
  ZynDbPaperTableRecord noSheet(table().implementation());
  EXPECT_EQ(noSheet.setBomInfo(list.get()), kNoSheetData);
  EXPECT_EQ(noSheet.genPartNoByCurrentStyle(L"1", {}, {}), kNoSheetData);
  EXPECT_EQ(listOf(noSheet)->getColCount(), 0);

  Ref<IUnknown> locator;
  Ref<IUnknown> uninitialized;
  CKwGlobalData::GetQFAB(locator.put());
  // Creates a bare sheet record that has not been given a data table. It differs from `noSheet`,
  // which wraps an object that is no sheet at all, and a balloon is refused with another code.
  query<IKwComponentFactoryLocator>(locator)->CreateByIndex(static_cast<int>(ClassIndex::kSheetRecord), 0,
                                                            uninitialized.put());
  ASSERT_TRUE(uninitialized);
  ZynDbPaperTableRecord noTable(query<IKwZynObject>(uninitialized).get());
  EXPECT_EQ(noTable.setBomInfo(list.get()), kNoSheetData);
  EXPECT_EQ(noTable.genPartNoByCurrentStyle(L"1", {}, {}), kInvalidInput);
}

TEST_F(PartsListTest, AWriteFindsItsRowsInATableThatHasChangedSinceTheRead) {
  for (const wchar_t* number : {L"a", L"b", L"c"}) table().AddItem(newRow({number}));
  const List list = listOf(sheet());
  // Moves a, b and c down by one after the read. A write that went by position would now hit the
  // wrong rows.
  table().InsertItem(0, newRow({L"other"}));
  list->delBomRowAt(0);
  // The row was made with a single cell and has to grow to hold column 3.
  list->setBomItemAt(1, 3, L"beyond the row's one cell");

  ASSERT_EQ(sheet().setBomInfo(list.get()), kOk);
  EXPECT_EQ(columnOf(table()), (Texts{L"other", L"b", L"c"}));
  EXPECT_EQ(take(rowAt(table(), 1).GetAt(3)), L"beyond the row's one cell");
}

TEST_F(PartsListTest, ATableWithoutAStyleLosesNoText) {
  addRows({L"1", L"2"});
  table().SetReltnBomStyle({});
  addRows({L"3"});
  EXPECT_EQ(columnOf(table()), (Texts{L"1", L"2", L"3"}));
}

TEST_F(PartsListTest, InAnotherSheetAKeyIsAPosition) {
  addRows({L"a", L"b", L"c"});
  const List list = listOf(sheet());
  list->delBomRowAt(0);
  sheets().setCurrentPaperId(addSheet(L"Second"));
  addRows({L"x", L"y"});

  // The list holds keys 1 and 2 for b and c. In this sheet key 1 means the second row, so y
  // becomes b and keeps its index 2. Key 2 has no row and c is added, while x goes with the
  // deleted key 0. The second write must find the same rows and not add c again.
  for (int write = 0; write < 2; ++write) {
    ASSERT_EQ(sheet().setBomInfo(list.get()), kOk);
    EXPECT_EQ(columnOf(table()), (Texts{L"b", L"c"}));
    EXPECT_EQ(rowAt(table(), 0).GetIndex(), 2U);
  }
}

TEST_F(PartsListTest, AnAbortTakesBackRowsListAndBalloonsAndTheWriteCanBeRepeated) {
  const List list = listOf(sheet());
  list->setBomItemAt(list->addBomRow(), 0, L"1");
  zynTransactionManagerPtr()->startTransaction();
  sheet().setBomInfo(list.get());
  addBalloon(L"1");
  zynTransactionManagerPtr()->abortTransaction();
  EXPECT_EQ(table().GetItemCount(), 0U);
  EXPECT_TRUE(GetZynDbBomTable(nullptr).isNull());
  EXPECT_TRUE(entitiesOf(drawing().currentSpaceId()).empty());

  addRows({L"2"});
  // The list has written its row once, but the abort took that row away. It must be added again,
  // behind 2, and not overwrite the row that now stands first.
  ASSERT_EQ(sheet().setBomInfo(list.get()), kOk);
  EXPECT_EQ(columnOf(table()), (Texts{L"2", L"1"}));
  EXPECT_EQ(entitiesOf(drawing().currentSpaceId()), std::vector{GetZynDbBomTable(nullptr)});
}

TEST_F(PartsListTest, AnInsertedDrawingShowsItsListFromATableOfItsOwn) {
  addRows({L"1", L"2"});
  // Puts the same row into the table a second time, so the inserted copy has to cope with a row
  // that occurs twice.
  table().InsertItem(0, &rowAt(table(), 1));
  addBalloon(L"1");
  const Texts shown = textsShownBy(GetZynDbBomTable(nullptr));
  ZynDbDatabase other(/*buildDefaultContents=*/true, /*aside=*/true);
  ZynDbObjectId block;
  ASSERT_EQ(other.insert(block, L"Assembly", &drawing()), kOk);
  // Emptying the source shows that the inserted list and balloon do not read from it.
  table().RemoveAllItems();

  EXPECT_EQ(textsShownBy(entitiesOf(block).at(0)), shown);
  EXPECT_EQ(textsShownBy(entitiesOf(block).at(1)), Texts{L"1"});
  EXPECT_EQ(open<ZynDbDataTable>(GetZynDbDataTable(&other)).GetItemCount(), 0U);
}

TEST_F(PartsListTest, AListAndABalloonClonedOntoAnotherSheetStayWithTheirOwnRows) {
  addRows({L"7"});
  addBalloon(L"7");
  const Texts shown = textsShownBy(GetZynDbBomTable(nullptr));
  const std::vector<ZynDbObjectId> originals = entitiesOf(drawing().currentSpaceId());
  // Becomes the working database, so `sheet()` and `addRows` below refer to it. The texts and ids
  // of the source therefore had to be collected before.
  ZynDbDatabase other(/*buildDefaultContents=*/true, /*aside=*/false);

  cloneInto(sheet().objectId(), originals);
  // This row belongs to the target sheet's own table and must not turn up in the cloned list.
  addRows({L"1"});

  const std::vector<ZynDbObjectId> clones = entitiesOf(other.currentSpaceId());
  EXPECT_EQ(textsShownBy(clones.at(0)), shown);
  EXPECT_EQ(textsShownBy(clones.at(1)), Texts{L"7"});
}

TEST_F(PartsListTest, AClonedSheetHasItsOwnFrameRowsAndBalloons) {
  addFrame();
  addRows({L"7"});
  addBalloon(L"7");
  // Has to be taken before the next database becomes the working one.
  ZynDbDatabase& source = drawing();
  const ZynDbObjectId original = sheet().objectId();
  ZynDbDatabase other(/*buildDefaultContents=*/true, /*aside=*/false);
  // Frees the name Model for the sheet that is about to be cloned in.
  open<ZynDbPaperTableRecord>(sheet().objectId(), kOpenForWrite).setName(L"First");

  cloneInto(sheets().objectId(), {original});
  EXPECT_TRUE(entitiesOf(other.currentSpaceId()).empty());
  ZynDbObjectId clone;
  ASSERT_EQ(sheets().getAt(L"Model", clone), kOk);
  sheets().setCurrentPaperId(clone);
  saveAndReadBack();

  const List list = listOf(sheet());
  list->setBomItemAt(0, 0, L"8");
  ASSERT_EQ(sheet().setBomInfo(list.get()), kOk);
  const std::vector<ZynDbObjectId> entities = entitiesOf(drawing().currentSpaceId());
  EXPECT_EQ(GetZynDbFrameBlk(nullptr), entities.at(0));
  EXPECT_EQ(GetZynDbBomTable(nullptr), entities.at(1));
  EXPECT_EQ(textsShownBy(entities.at(2)), Texts{L"8"});
  // The edit to 8 went to the clone's table, and the source still has its 7.
  EXPECT_EQ(columnOf(open<ZynDbDataTable>(GetZynDbDataTable(&source))), Texts{L"7"});
}

TEST_F(PartsListTest, ABalloonNeedsARowOfExactlyItsNumberAndTakesTheFirst) {
  addRows({L"A", L"A"});
  // Numbers are compared with regard to case.
  EXPECT_EQ(sheet().genPartNoByCurrentStyle(L"a", {}, {}), kInvalidInput);
  drawing().setClayer(addLayer(L"Numbers"));
  const ZynDbObjectId balloon = addBalloon(L"A");
  EXPECT_EQ(open<ZynDbPartNo>(balloon).layerId(), drawing().clayer());

  const List list = listOf(sheet());
  // Renaming one of the two rows numbered A shows which of them the balloon hangs on.
  list->setBomItemAt(0, 0, L"first");
  sheet().setBomInfo(list.get());
  EXPECT_EQ(textsShownBy(balloon), Texts{L"first"});
}

TEST_F(PartsListTest, ListAndBalloonsFollowTheScaleAndComeBack) {
  addFrame();
  addTitle({200, -140, 0});
  addRows({L"1", L"2"});
  const ZynDbObjectId balloon = addBalloon(L"1");
  const auto& list = open<ZynDbBomTable>(GetZynDbBomTable(nullptr));

  // Ends at the scale it began with, so a change that is not fully undone would show.
  for (const double s : {1.0, 2.0, 0.5, 1.0}) {
    sheet().setPaperScale(s);
    // The list stands on the title block, whose top is at -140 + 40 = -100, and is 14 plus 7 for
    // each of the two rows high. At a scale of 2 it reaches from (40, -200) to (400, -144).
    EXPECT_TRUE(hasExtents(list, {s * 20, s * -100, 0}, {s * 200, s * (-100 + 14 + 2 * 7), 0})) << s;
    EXPECT_TRUE(isNear(list.getBreakPoint(), {s * 20, s * -140, 0})) << s;
    for (const ZynDbObjectId id : {balloon, addBalloon(L"2")}) {
      // The balloon's place at (30, 40) stays put and just its size follows the scale. An older
      // balloon and one made at this scale must come out alike.
      EXPECT_TRUE(hasExtents(open(id), {s * -0.75, s * -0.75, 0}, {30 + s * 6, 40 + s * 6, 0})) << s;
    }
  }
}

/// Random edits, held against a plain list of rows.
class PartsListModelTest : public PartsListTest, public ::testing::WithParamInterface<unsigned> {
 protected:
  static constexpr int kColumns = 3;

  struct Row {
    // Valid for the info object in `list`. After a new read it is the row's position.
    int key;
    Texts cells = Texts(kColumns);
    /// Both are known once the row has been written.
    unsigned long index = 0;
    ZynDbObjectId balloon;
  };

  std::size_t below(std::size_t limit) { return random() % limit; }

  void read() {
    list = listOf(sheet());
    for (std::size_t i = 0; i < model.size(); ++i) model[i].key = static_cast<int>(i);
  }
  void setCell(Row& row, int column) {
    // Each text is used once, so a balloon's number can mean one row at most.
    row.cells[column] = std::to_wstring(++serial);
    list->setBomItemAt(row.key, column, row.cells[column].c_str());
  }
  void edit() {
    const std::size_t choice = below(3);
    // Adds a row when fewer than two are left, so a deletion can't empty the list, which
    // `setBomInfo` would refuse. A new row gets its number at once because its balloon needs one.
    if (choice == 0 || model.size() < 2) return setCell(model.emplace_back(Row{list->addBomRow()}), 0);
    const auto row = model.begin() + static_cast<std::ptrdiff_t>(below(model.size()));
    if (choice == 1) return setCell(*row, static_cast<int>(below(kColumns)));
    list->delBomRowAt(row->key);
    model.erase(row);
  }

  void expectAsModelled() {
    Rows rows;
    for (const Row& row : model) rows.push_back(row.cells);
    ASSERT_EQ(rowsOf(listOf(sheet()), kColumns), rows);
    for (std::size_t i = 0; i < model.size(); ++i) {
      Row& row = model[i];
      // A row seen for the first time after a write gets its balloon here. From then on its index
      // must stay the same, whatever happens to the rows around it.
      if (row.balloon.isNull()) {
        row.index = rowAt(table(), i).GetIndex();
        row.balloon = addBalloon(row.cells[0]);
      }
      EXPECT_EQ(rowAt(table(), i).GetIndex(), row.index);
      shown[row.balloon] = row.cells[0];
    }
    // A balloon whose row was deleted is expected to go on showing the last number. The handles
    // are needed because the ids are from before a possible saving and reading back.
    for (const auto& [balloon, number] : shown) EXPECT_EQ(textsShownBy(sameHandle(balloon)), Texts{number});
  }

  void writeAndAbort() {
    const List other = listOf(sheet());
    other->delBomRowAt(0);
    other->setBomItemAt(1, 0, L"changed");
    // Keeps the list from being empty when the model has a single row, in which case key 1 does
    // not exist and the change above is ignored.
    other->addBomRow();
    zynTransactionManagerPtr()->startTransaction();
    EXPECT_EQ(sheet().setBomInfo(other.get()), kOk);
    zynTransactionManagerPtr()->abortTransaction();
  }

  std::mt19937 random{GetParam()};
  int serial = 0;
  List list;
  std::vector<Row> model;
  /// Also for the balloons whose rows are gone.
  std::map<ZynDbObjectId, std::wstring> shown;
};

TEST_P(PartsListModelTest, TheTableAndTheBalloonsMatchAfterEveryWrite) {
  read();
  for (int round = 0; round < 25 && !HasFailure(); ++round) {
    for (std::size_t edits = 1 + below(5); edits > 0; --edits) edit();
    // The same list may be written twice in a row, and the second write must change nothing.
    for (std::size_t writes = 1 + below(2); writes > 0; --writes) ASSERT_EQ(sheet().setBomInfo(list.get()), kOk);
    expectAsModelled();

    const std::size_t choice = below(8);
    if (choice == 0) writeAndAbort();
    if (choice == 1) saveAndReadBack();
    if (choice <= 1) expectAsModelled();
    // Saving and reading back needs a new read. In the other rounds left out here the old info
    // object is used on, so its keys drift away from the positions in the table.
    if (choice >= 1 && choice <= 4) read();
  }
}

// The end of the range is excluded, which gives the seeds 1 to 4.
INSTANTIATE_TEST_SUITE_P(Seeds, PartsListModelTest, ::testing::Range(1U, 5U));

}  // namespace
