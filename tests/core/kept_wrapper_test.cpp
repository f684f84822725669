#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <zyndb/layer_table.h>
#include <zyndb/line.h>

#include "tests/support/sheet_test.h"

namespace {

/// Wrappers of one drawing, each open for writing, kept by the caller.
struct Kept {
  ZynDbLayerTableRecord layer;
  ZynDbBlockTableRecord block;
  ZynDbPaperTable sheets;
  ZynDbPaperTableRecord sheet;
  ZynDbLine line;
  std::unique_ptr<ZynDbBlockTableRecordIterator> walk;
};

class KeptWrapperTest : public SheetTest {
 protected:
  /// A layer and a sheet named "Kept", and a block "Kept" that holds two lines.
  static void fill(ZynDbDatabase& database) {
    addLayer(L"Kept", database);
    addSheet(L"Kept", database);
    const ZynDbObjectId block = addBlock(L"Kept", database);
    append(new ZynDbLine(kStart, kEnd), block);
    append(new ZynDbLine(kStart, kEnd), block);
  }

  template <class Record, class Table>
  static Record& record(ZynDbObjectId table) {
    ZynDbObjectId id;
    EXPECT_EQ(open<Table>(table).getAt(L"Kept", id), kOk);
    return open<Record>(id, kOpenForWrite);
  }

  static std::unique_ptr<Kept> keep(ZynDbDatabase& database) {
    auto* sheets = &SheetTest::sheets(database);
    ZynDbObjectId sheet;
    EXPECT_EQ(sheets->getAt(L"Kept", sheet), kOk);
    auto kept = std::unique_ptr<Kept>(new Kept{
        record<ZynDbLayerTableRecord, ZynDbLayerTable>(database.layerTableId()),
        record<ZynDbBlockTableRecord, ZynDbBlockTable>(database.blockTableId()),
        *sheets,
        open<ZynDbPaperTableRecord>(sheet, kOpenForWrite),
        open<ZynDbLine>(entitiesOf(blockNamedKept(database)).front(), kOpenForWrite),
        nullptr,
    });
    ZynDbBlockTableRecordIterator* walk = nullptr;
    EXPECT_EQ(kept->block.newIterator(walk), kOk);
    kept->walk.reset(walk);
    return kept;
  }

  static ZynDbObjectId blockNamedKept(ZynDbDatabase& database) {
    ZynDbObjectId id;
    EXPECT_EQ(open<ZynDbBlockTable>(database.blockTableId()).getAt(L"Kept", id), kOk);
    return id;
  }

  static constexpr ZynGePoint3d kStart{1, 2, 0};
  static constexpr ZynGePoint3d kEnd{3, 4, 0};
};

TEST_F(KeptWrapperTest, WrappersOfADrawingThatHasBeenReadOverOrHasEndedTakeNoChange) {
  fill(drawing());
  const std::wstring file = fileNamed(L"drawing.jvr");
  ASSERT_EQ(drawing().saveAs(file.c_str(), false, ZynDb::kJvrCurrent), kOk);
  std::unique_ptr<Kept> ofEndedDrawing;
  {
    ZynDbDatabase side(/*buildDefaultContents=*/true, /*aside=*/true);
    fill(side);
    ofEndedDrawing = keep(side);
  }
  std::unique_ptr<Kept> readOver = keep(drawing());
  const ZynDbObjectId modelSheet = sheets().CurrentPaperId();
  ASSERT_EQ(drawing().readJvrFile(file.c_str()), kOk);

  ZynDbLine* spare = nullptr;
  const std::vector<std::pair<const char*, std::function<Plenk::ErrorStatus(Kept&)>>> writes{
      {"naming a layer", [](Kept& kept) { return kept.layer.setName(L"Renamed"); }},
      {"freezing a layer", [](Kept& kept) { return kept.layer.setIsFrozen(true); }},
      {"erasing a layer", [](Kept& kept) { return kept.layer.erase(); }},
      {"naming a block", [](Kept& kept) { return kept.block.setName(L"Renamed"); }},
      {"moving a block's origin",
       [](Kept& kept) {
         return kept.block.setOrigin({5, 5, 0});
       }},
      {"naming a sheet", [](Kept& kept) { return kept.sheet.setName(L"Renamed"); }},
      {"making a sheet current", [](Kept& kept) { return kept.sheets.setCurrentPaper(&kept.sheet); }},
      {"making it current in the working drawing", [](Kept& kept) { return sheets().setCurrentPaper(&kept.sheet); }},
      {"moving a line's end",
       [](Kept& kept) {
         return kept.line.setEndPoint({7, 7, 0});
       }},
      {"erasing a line", [](Kept& kept) { return kept.line.erase(); }},
      {"opening it again", [](Kept& kept) { return kept.line.upgradeOpen(); }},
      {"opening the walk's entity",
       [](Kept& kept) {
         ZynDbEntity* entity = nullptr;
         const Plenk::ErrorStatus status = kept.walk->getEntity(entity, kOpenForWrite);
         EXPECT_EQ(entity, nullptr);
         return status;
       }},
      {"appending to a sheet",
       [&](Kept& kept) {
         spare = new ZynDbLine(kStart, kEnd);
         return kept.sheet.appendZynDbEntity(spare);
       }},
  };
  for (Kept* kept : {readOver.get(), ofEndedDrawing.get()}) {
    const char* which = kept == readOver.get() ? "read over" : "ended";
    for (const auto& [name, write] : writes) {
      EXPECT_EQ(write(*kept), Plenk::kNotAvailable) << name << ", " << which;
    }
    // What the wrappers read is as it was, and the line that the sheet refused is still the caller's.
    EXPECT_EQ(nameOf(kept->layer), L"Kept") << which;
    EXPECT_FALSE(kept->layer.isFrozen()) << which;
    EXPECT_EQ(kept->line.endPoint(), kEnd) << which;
    EXPECT_TRUE(spare->ownerId().isNull()) << which;
    EXPECT_EQ(spare->database(), nullptr) << which;
    delete spare;
  }

  EXPECT_TRUE(open<ZynDbLayerTable>(drawing().layerTableId()).has(L"Kept"));
  EXPECT_FALSE(open<ZynDbLayerTable>(drawing().layerTableId()).has(L"Renamed"));
  EXPECT_FALSE(open<ZynDbBlockTable>(drawing().blockTableId()).has(L"Renamed"));
  EXPECT_TRUE(sheets().has(L"Kept"));
  EXPECT_EQ(sheets().CurrentPaperId(), sameHandle(modelSheet));
  EXPECT_TRUE(entitiesOf(drawing().currentSpaceId()).empty());
  for (const ZynDbObjectId line : entitiesOf(blockNamedKept(drawing()))) {
    EXPECT_EQ(open<ZynDbLine>(line).endPoint(), kEnd);
  }
}

}  // namespace
