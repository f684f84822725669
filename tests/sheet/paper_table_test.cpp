/*
 * Checks the table that holds a drawing's sheets: counting and finding them, choosing the current
 * one, and adding new ones. Making a sheet current also makes its block the drawing's current
 * space, so the tests compare the two from both sides. An erased sheet drops out of the count and
 * the names, yet a lookup that asks for erased records still reaches it.
 */
#include <zyndb/line.h>
#include <zyndb/paper_table.h>

#include "tests/support/sheet_test.h"

namespace {

class PaperTableTest : public SheetTest {
 protected:
  static std::vector<std::wstring> names() {
    std::vector<std::wstring> found;
    // The number of names found so far is the next index, so the loop ends at the first index the
    // table refuses.
    for (wchar_t* name = nullptr; sheets().getPaperNameByIndex(std::ssize(found), name) == kOk;) {
      found.push_back(take(name));
    }
    return found;
  }
};

TEST_F(PaperTableTest, CountsNamesAndFindsItsLiveSheets) {
  const ZynDbObjectId model = sheets().CurrentPaperId();
  const ZynDbObjectId detail = addSheet(L"Detail");
  addSheet(L"Assembly");
  auto& erased = open<ZynDbPaperTableRecord>(model, kOpenForWrite);
  erased.erase();
  erased.close();

  EXPECT_EQ(sheets().getPaperCount(), 2);
  EXPECT_EQ(names(), (std::vector<std::wstring>{L"Detail", L"Assembly"}));
  wchar_t* name = nullptr;
  EXPECT_EQ(sheets().getPaperNameByIndex(-1, name), Plenk::kIndexOutOfRange);

  ZynDbObjectId id;
  EXPECT_EQ(sheets().getAt(L"MODEL", id), kOk);
  EXPECT_EQ(id, detail) << "the first live sheet stands in for the model sheet";
  EXPECT_FALSE(sheets().has(L"Model"));
  EXPECT_EQ(sheets().getAt(L"model", id, /*openErased=*/true), kOk);
  EXPECT_EQ(id, model);
  // Starts out non-null so that the check below can tell that a failed lookup clears it.
  ZynDbPaperTableRecord* record = &erased;
  EXPECT_EQ(sheets().getAt(L"Other", record, kOpenForRead), Plenk::kNotAvailable);
  EXPECT_EQ(record, nullptr);
}

TEST_F(PaperTableTest, TheCurrentSheetsBlockIsTheCurrentSpace) {
  const ZynDbObjectId modelSpace = drawing().currentSpaceId();
  auto& sheet = open<ZynDbPaperTableRecord>(addSheet(L"Detail"), kOpenForWrite);
  // The line goes into the sheet's block before the sheet is current, so finding it in the current
  // space later proves that the block itself was switched.
  const ZynDbObjectId line = append(new ZynDbLine({0, 0, 0}, {1, 1, 0}), sheet.objectId());

  EXPECT_EQ(sheets().setCurrentPaper(nullptr), Plenk::kNullArgument);
  // A valid id of an object that is no sheet is refused, and the current space stays put.
  EXPECT_EQ(sheets().setCurrentPaperId(line), Plenk::kNotAvailable);
  EXPECT_EQ(drawing().currentSpaceId(), modelSpace);
  ASSERT_EQ(sheets().setCurrentPaper(&sheet), kOk);

  EXPECT_EQ(sheets().CurrentPaper(), &sheet);
  EXPECT_TRUE(open<ZynDbBlockTableRecord>(drawing().currentSpaceId()).isLayout());
  EXPECT_EQ(entitiesOf(drawing().currentSpaceId()), std::vector{line});
  EXPECT_EQ(entitiesOf(sheet.objectId()), std::vector{line});
  EXPECT_TRUE(entitiesOf(modelSpace).empty());
}

TEST_F(PaperTableTest, NewWorkDoesNotGoToACurrentSheetThatIsErased) {
  const ZynDbObjectId model = sheets().CurrentPaperId();
  const ZynDbObjectId detail = addSheet(L"Detail");
  ASSERT_EQ(sheets().setCurrentPaperId(detail), kOk);
  auto& sheet = open<ZynDbPaperTableRecord>(detail, kOpenForWrite);
  sheet.erase();

  const ZynDbObjectId line = append(new ZynDbLine({0, 0, 0}, {1, 1, 0}), drawing().currentSpaceId());
  EXPECT_EQ(sheets().CurrentPaperId(), model);
  EXPECT_EQ(entitiesOf(model), std::vector{line});

  // The choice of this sheet outlasts its erasure: bringing it back makes it current again without
  // another call to set it.
  sheet.erase(false);
  EXPECT_EQ(sheets().CurrentPaperId(), detail);
}

TEST_F(PaperTableTest, ASheetsBlockGoesIntoTheTablesOwnDrawing) {
  ZynDbDatabase other(/*buildDefaultContents=*/true, /*aside=*/true);
  addSheet(L"One", other);
  addSheet(L"Two", other);
  EXPECT_TRUE(open<ZynDbBlockTable>(other.blockTableId()).has(L"*SpaceBlock1"));
  EXPECT_TRUE(open<ZynDbBlockTable>(other.blockTableId()).has(L"*SpaceBlock2"));
  EXPECT_FALSE(open<ZynDbBlockTable>(drawing().blockTableId()).has(L"*SpaceBlock1"));

  ZynDbObjectId id;
  EXPECT_EQ(sheets().add(nullptr), Plenk::kNullArgument);
  EXPECT_EQ(sheets().add(id, nullptr), Plenk::kNotAvailable);
  EXPECT_EQ(sheets().add(new ZynDbPaperTableRecord), kOk);
  EXPECT_EQ(sheets().getPaperCount(), 1) << "not before it is closed";
}

}  // namespace
