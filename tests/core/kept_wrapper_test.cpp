/*
 * Tries to change a drawing through wrappers that were kept after the drawing was read over by
 * readJvrFile() or had ended. Both tests fill and save the working drawing, keep one set of
 * wrappers from a second drawing that then ends and one from the working drawing, and read the
 * saved file over the latter. A table of named writes is then run on both sets. Each write must
 * return kNotAvailable, the wrappers must still read their old values, and the working drawing
 * must hold what the file held.
 */
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <platform/text/paths.h>
#include <zyndb/attribute.h>
#include <zyndb/bom_table.h>
#include <zyndb/data_table.h>
#include <zyndb/datum.h>
#include <zyndb/dictionary.h>
#include <zyndb/extension_record.h>
#include <zyndb/host_services.h>
#include <zyndb/layer_table.h>
#include <zyndb/line.h>
#include <zyndb/linear_dimension.h>
#include <zyndb/ray.h>

#include "tests/support/parts_list.h"
#include "tests/support/result_lists.h"
#include "tests/support/sheet_test.h"

namespace {

/// Wrappers of one drawing, each open for writing, kept by the caller.
struct Kept {
  // keep() fills these members by position, so their order has to match its initialiser list.
  ZynDbLayerTableRecord layer;
  ZynDbBlockTableRecord block;
  ZynDbPaperTable sheets;
  ZynDbPaperTableRecord sheet;
  ZynDbLine line;
  ZynDbRay ray;
  ZynDbDimDatum datum;
  ZynDbRotatedDimension dimension;
  std::unique_ptr<ZynDbBlockTableRecordIterator> walk;
  std::unique_ptr<ZynDbDictionaryIterator> entries;
};

// fill() has to run on a drawing before keep(), which finds the layer, block and sheet by the name
// Kept and takes the entities by their place in the block.
class KeptWrapperTest : public SheetTest {
 protected:
  /// A layer, a sheet and an entry of the named objects named "Kept", and a block "Kept" that holds two lines, a ray,
  /// a datum and a dimension.
  static void fill(ZynDbDatabase& database) {
    ZynDbObjectId entry;
    EXPECT_EQ(namedObjects(database).setAt(L"Kept", new ZynDbXrecord, entry), kOk);
    addLayer(L"Kept", database);
    addSheet(L"Kept", database);
    const ZynDbObjectId block = addBlock(L"Kept", database);
    // keep() counts on this order of appending: place 0 is a line, 2 the ray, 3 the datum and 4
    // the dimension.
    append(new ZynDbLine(kStart, kEnd), block);
    append(new ZynDbLine(kStart, kEnd), block);
    auto* ray = new ZynDbRay;
    ray->setBasePoint(kStart);
    ray->setUnitDir({1, 0, 0});
    append(ray, block);
    append(new ZynDbDimDatum(kStart, 0, 0, L"A"), block);
    append(new ZynDbRotatedDimension(0, kStart, kEnd, {0, 5, 0}), block);
  }

  template <class Record, class Table>
  static Record& record(ZynDbObjectId table) {
    ZynDbObjectId id;
    EXPECT_EQ(open<Table>(table).getAt(L"Kept", id), kOk);
    return open<Record>(id, kOpenForWrite);
  }

  // The wrapper members are copies of opened wrappers. Such a copy shares the object of its source
  // instead of cloning it, so a change through the copy would be a change to the drawing.
  static std::unique_ptr<Kept> keep(ZynDbDatabase& database) {
    auto* sheets = &SheetTest::sheets(database);
    ZynDbObjectId sheet;
    EXPECT_EQ(sheets->getAt(L"Kept", sheet), kOk);
    auto kept = std::unique_ptr<Kept>(new Kept{
        record<ZynDbLayerTableRecord, ZynDbLayerTable>(database.layerTableId()),
        record<ZynDbBlockTableRecord, ZynDbBlockTable>(database.blockTableId()),
        *sheets,
        open<ZynDbPaperTableRecord>(sheet, kOpenForWrite),
        open<ZynDbLine>(entitiesOf(blockNamedKept(database))[0], kOpenForWrite),
        open<ZynDbRay>(entitiesOf(blockNamedKept(database))[2]),
        open<ZynDbDimDatum>(entitiesOf(blockNamedKept(database))[3]),
        open<ZynDbRotatedDimension>(entitiesOf(blockNamedKept(database))[4]),
        nullptr,
        std::unique_ptr<ZynDbDictionaryIterator>(namedObjects(database).newIterator()),
    });
    // newIterator() hands over a raw pointer through its argument, so a nullptr holds the walk's
    // place in the initialiser list. It walks kept->block, which therefore has to be filled first.
    ZynDbBlockTableRecordIterator* walk = nullptr;
    EXPECT_EQ(kept->block.newIterator(walk), kOk);
    kept->walk.reset(walk);
    return kept;
  }

  static ZynDbDictionary& namedObjects(ZynDbDatabase& database) {
    ZynDbDictionary* dictionary = nullptr;
    EXPECT_EQ(database.getNamedObjectsDictionary(dictionary, kOpenForWrite), kOk);
    return *dictionary;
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
  // Declared outside the block below so that the wrappers outlive the side drawing.
  std::unique_ptr<Kept> ofEndedDrawing;
  {
    // With aside true, the fixture's drawing stays the working one, and side ends with the block.
    ZynDbDatabase side(/*buildDefaultContents=*/true, /*aside=*/true);
    fill(side);
    ofEndedDrawing = keep(side);
  }
  std::unique_ptr<Kept> readOver = keep(drawing());
  const ZynDbObjectId modelSheet = sheets().CurrentPaperId();
  ASSERT_EQ(drawing().readJvrFile(file.c_str()), kOk);

  ZynDbLine* spare = nullptr;
  // The name goes into the failure message, and each function returns the status of one change.
  // std::function also has room for the last entry, a lambda that captures spare by reference.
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
      {"styling a datum's frame", [](Kept& kept) { return kept.datum.setSymbolFrmStyle(2); }},
      {"scaling a dimension for its paper", [](Kept& kept) { return kept.dimension.setPaperScale(2); }},
      {"giving a dimension a prefix", [](Kept& kept) { return kept.dimension.setDimensionPrefix(L"2x"); }},
      {"giving a line extension data",
       [](Kept& kept) { return setXData(kept.line, zynutBuildList(1001, L"App", 1070, 1, 0)); }},
      {"copying another line into a line",
       [](Kept& kept) {
         // The source is a fresh line of its own, so the refusal comes from the kept target. Had
         // the copy been made, the end point would read (8, 8, 0) below.
         const ZynDbLine other({7, 7, 0}, {8, 8, 0});
         return kept.line.copyFrom(&other);
       }},
      {"opening the dictionary walk's entry",
       [](Kept& kept) {
         ZynDbObject* entry = nullptr;
         const Plenk::ErrorStatus status = kept.entries->getObject(entry, kOpenForWrite);
         EXPECT_EQ(entry, nullptr);
         return status;
       }},
      {"appending to a sheet",
       [&](Kept& kept) {
         // Each set of wrappers needs a new line, since the loop below deletes it after its
         // checks.
         spare = new ZynDbLine(kStart, kEnd);
         return kept.sheet.appendZynDbEntity(spare);
       }},
  };
  for (Kept* kept : {readOver.get(), ofEndedDrawing.get()}) {
    const char* which = kept == readOver.get() ? "read over" : "ended";
    for (const auto& [name, write] : writes) {
      EXPECT_EQ(write(*kept), Plenk::kNotAvailable) << name << ", " << which;
    }
    const short frame = kept->datum.symbolFrmStyle();
    // The effect of these two calls is judged by reading the ray back: it must still start at (1,
    // 2, 0) and point along (1, 0, 0).
    kept->ray.setBasePoint(kEnd);
    kept->ray.setUnitDir({0, 1, 0});
    // What the wrappers read is as it was, and the line that the sheet refused is still the caller's.
    EXPECT_EQ(nameOf(kept->layer), L"Kept") << which;
    EXPECT_FALSE(kept->layer.isFrozen()) << which;
    EXPECT_EQ(kept->line.endPoint(), kEnd) << which;
    EXPECT_EQ(xDataOf(kept->line), "") << which;
    EXPECT_EQ(kept->ray.basePoint(), kStart) << which;
    EXPECT_EQ(kept->ray.unitDir(), ZynGeVector3d(1, 0, 0)) << which;
    EXPECT_EQ(kept->datum.symbolFrmStyle(), frame) << which;
    EXPECT_TRUE(spare->ownerId().isNull()) << which;
    EXPECT_EQ(spare->database(), nullptr) << which;
    delete spare;
  }

  // Finding Kept shows that the layers of the file are there, so the missing Renamed below cannot
  // be put down to an empty table.
  EXPECT_TRUE(open<ZynDbLayerTable>(drawing().layerTableId()).has(L"Kept"));
  EXPECT_FALSE(open<ZynDbLayerTable>(drawing().layerTableId()).has(L"Renamed"));
  EXPECT_FALSE(open<ZynDbBlockTable>(drawing().blockTableId()).has(L"Renamed"));
  EXPECT_TRUE(sheets().has(L"Kept"));
  // modelSheet was taken before the file was read, so it is compared by its handle.
  EXPECT_EQ(sheets().CurrentPaperId(), sameHandle(modelSheet));
  // fill() puts its entities into the block Kept, so an entity found here would have come from a
  // write that should have been refused.
  EXPECT_TRUE(entitiesOf(drawing().currentSpaceId()).empty());
  for (const ZynDbObjectId id : entitiesOf(blockNamedKept(drawing()))) {
    // The cast gives null for the ray, the datum and the dimension, which leaves the two lines.
    if (const auto* line = ZynDbLine::cast(&open(id))) {
      EXPECT_EQ(line->endPoint(), kEnd);
    }
  }
}

/// Wrappers of a sheet and of what hangs on it, with the values that were read from it and changed, kept by the caller.
struct KeptSheet {
  // These are three wrappers of the same sheet. keep() gives blocks a block template and cells a
  // text cell template, while own gets none, so the title block is written in three ways. The
  // members are filled by position, so their order matters.
  ZynDbPaperTableRecord own;
  ZynDbPaperTableRecord blocks;
  ZynDbPaperTableRecord cells;
  Info frame, title, table, blockTitle, cellTitle;
  List list;
  ZynDbDataTable rows;
  ZynDbDataItem row;
  ZynDbBomTable partsList;
  ZynDbAttribute attribute;
};

// Unlike the fixture above, fill() and keep() take no drawing: they act on the current sheet of
// whichever drawing is the working one when they are called.
class KeptSheetTest : public SheetTest {
 protected:
  /// On the current sheet: a frame, a title block, a parameter table, a parts list of one row "1" and its balloon.
  static void fill() {
    addFrame({}, {{L"Zone", L"A"}});
    addTitle({}, {{L"Name", L"Shaft"}});
    addTable(addBox(L"Gear", {-30, 0, 0}, {0, 20, 0}), {9, 9, 0}, {{L"Teeth", L"17"}});
    const List list = listOf(sheet());
    list->setBomItemAt(list->addBomRow(), 0, L"1");
    ASSERT_EQ(sheet().setBomInfo(list.get()), kOk);
    ASSERT_EQ(sheet().genPartNoByCurrentStyle(L"1", {}, {30, 40, 0}), kOk);
  }

  /// The current sheet with each source, and a value of each kind changed.
  std::unique_ptr<KeptSheet> keep() {
    ZynDbPaperTableRecord& live = sheet();
    const std::wstring blocks = fileNamed(L"blocks");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before setTemplateFile() is given its name. The same goes for the cells below.
    std::ofstream(*zyn::toPath(blocks)) << "title.block = Title\ntitle.tag = Name\n";
    const std::wstring cells = fileNamed(L"cells");
    std::ofstream(*zyn::toPath(cells)) << "scale = 1\ntitle.size = 100, 40\ntitle.cell = 0, 0, 50, 20, Name\n";
    const std::unique_ptr<ZynDbObjectIterator> attributes(
        open<ZynDbBlockReference>(GetZynDbTitleBlk(nullptr)).attributeIterator_RealTime());
    auto kept = std::unique_ptr<KeptSheet>(new KeptSheet{
        live,
        live,
        live,
        {},
        {},
        {},
        {},
        {},
        listOf(live),
        open<ZynDbDataTable>(GetZynDbDataTable(nullptr)),
        ZynDbDataItem(),
        open<ZynDbBomTable>(GetZynDbBomTable(nullptr)),
        open<ZynDbAttribute>(attributes->objectId()),
    });
    // The templates have to be set before the title values are read through these two wrappers
    // further down.
    kept->blocks.setTemplateFile(blocks.c_str(), Plenk::kBlockTemplate);
    kept->cells.setTemplateFile(cells.c_str(), Plenk::kTextCellTemplate);
    // Lets read fetch a set of values, hands the raw pointer to info, which then owns it, and
    // changes the value at index 0. The changed value makes sure that a write which got through
    // would leave a trace in the sheet.
    const auto changed = [](Info& info, ZynDbPaperTableRecord& sheet, auto read) {
      ZynAttCollInfoObject* values = nullptr;
      read(sheet, &values);
      info.reset(values);
      info->setAttributeValue(L"changed", 0);
    };
    changed(kept->frame, kept->own, std::mem_fn(&ZynDbPaperTableRecord::getFrameInfo));
    changed(kept->title, kept->own, std::mem_fn(&ZynDbPaperTableRecord::getTitleInfo));
    changed(kept->blockTitle, kept->blocks, std::mem_fn(&ZynDbPaperTableRecord::getTitleInfo));
    changed(kept->cellTitle, kept->cells, std::mem_fn(&ZynDbPaperTableRecord::getTitleInfo));
    EXPECT_EQ(kept->own.getParaTableCount(), 1);
    // This getter takes an index before the output argument, so a lambda fits it to the form that
    // changed() calls, where std::mem_fn is enough for the others.
    changed(kept->table, kept->own,
            [](ZynDbPaperTableRecord& sheet, ZynAttCollInfoObject** info) { sheet.getParaTableInfoAt(0, info); });
    // With a second row, the kept list differs from the sheet's, so writing it would show.
    kept->list->setBomItemAt(kept->list->addBomRow(), 0, L"2");
    ZynDbDataItem* row = nullptr;
    EXPECT_EQ(kept->rows.GetItemAt(0, row), kOk);
    // The row is copied out of the table, yet the copy still belongs to the drawing: its setters
    // have to be refused as well.
    kept->row = *row;
    return kept;
  }

  /// What the kept wrappers read of the paper, the scale, the parts list and the title block.
  static auto readings(KeptSheet& kept) {
    // A tuple lets the test compare the readings in one step. Its default constructor sets the
    // numbers to zero, so a getter that writes nothing leaves a fixed value and not a random one.
    std::tuple<Plenk::Paper_Direction, long, Plenk::PaperSizeDescription, double, int, unsigned long, unsigned long,
               long, long, unsigned long, long, std::wstring>
        all;
    auto& [direction, quotient, size, scale, updates, rows, index, hidden, merged, cells, breaks, value] = all;
    kept.own.getPaperDirection(direction);
    kept.own.getPaperLongerQuot(quotient);
    kept.own.getPaperSizeDescription(size);
    kept.own.getPaperScale(scale);
    kept.own.getIsUpdateDimAndTxtByScale(updates);
    rows = kept.rows.GetItemCount();
    index = kept.row.GetIndex();
    hidden = kept.row.GetHideItemFlag();
    merged = kept.row.GetMergeItemFlag();
    cells = kept.row.GetSize();
    breaks = kept.partsList.GetBreakLineSize();
    value = take(kept.attribute.textString());
    return all;
  }
};

TEST_F(KeptSheetTest, ASheetOfADrawingThatHasBeenReadOverOrHasEndedTakesNoChange) {
  fill();
  const std::wstring file = fileNamed(L"drawing.jvr");
  ASSERT_EQ(drawing().saveAs(file.c_str(), false, ZynDb::kJvrCurrent), kOk);
  std::unique_ptr<KeptSheet> ofEndedDrawing;
  {
    ZynDbDatabase* working = &drawing();
    // With aside false, side becomes the working drawing, which is what makes fill() and keep()
    // act on it.
    ZynDbDatabase side(/*buildDefaultContents=*/true, /*aside=*/false);
    fill();
    ofEndedDrawing = keep();
    // A working drawing outlives its wrapper, so without this line side would not end with the
    // block, and the rest of the test would run on it instead of the fixture's drawing.
    zyndbHostApplicationServices()->setWorkingDatabase(working);
  }
  std::unique_ptr<KeptSheet> readOver = keep();
  ASSERT_EQ(drawing().readJvrFile(file.c_str()), kOk);

  ZynDbDataItem* spare = nullptr;
  const std::vector<std::pair<const char*, std::function<Plenk::ErrorStatus(KeptSheet&)>>> writes{
      {"writing the frame's values", [](KeptSheet& kept) { return kept.own.setFrameInfo(kept.frame.get()); }},
      {"writing the title block's values", [](KeptSheet& kept) { return kept.own.setTitleInfo(kept.title.get()); }},
      {"writing them through a block template",
       [](KeptSheet& kept) { return kept.blocks.setTitleInfo(kept.blockTitle.get()); }},
      {"writing them into text cells", [](KeptSheet& kept) { return kept.cells.setTitleInfo(kept.cellTitle.get()); }},
      {"writing a parameter table's values",
       [](KeptSheet& kept) { return kept.own.setParaTableInfoAt(0, kept.table.get()); }},
      {"writing the parts list", [](KeptSheet& kept) { return kept.own.setBomInfo(kept.list.get()); }},
      {"adding a balloon",
       [](KeptSheet& kept) {
         return kept.own.genPartNoByCurrentStyle(L"1", {}, {50, 50, 0});
       }},
      {"taking a frame from a file", [&](KeptSheet& kept) { return kept.own.setFrameByFile(file.c_str()); }},
      {"taking a title block from a file", [&](KeptSheet& kept) { return kept.own.setTitleByFile(file.c_str()); }},
      {"taking a parameter table from a file",
       [&](KeptSheet& kept) { return kept.own.setParaTableByFile({}, file.c_str()); }},
      {"adding a row with read access",
       [&](KeptSheet& kept) {
         spare = newRow({L"9"});
         return kept.rows.AddItem_RealTime(spare);
       }},
      {"removing the rows with read access", [](KeptSheet& kept) { return kept.rows.RemoveAllItems_RealTime(); }},
      {"numbering a row", [](KeptSheet& kept) { return kept.row.SetIndex(7); }},
      {"hiding a row", [](KeptSheet& kept) { return kept.row.SetHideItemFlag(1); }},
      {"merging a row", [](KeptSheet& kept) { return kept.row.SetMergeItemFlag(1); }},
      {"sizing a row", [](KeptSheet& kept) { return kept.row.ResetSize(9); }},
      {"removing the list's break lines", [](KeptSheet& kept) { return kept.partsList.EmptyBreakLines(); }},
      {"writing an attribute with read access",
       [](KeptSheet& kept) { return kept.attribute.setTextString_RealTime(L"changed"); }},
  };
  for (KeptSheet* kept : {readOver.get(), ofEndedDrawing.get()}) {
    const char* which = kept == readOver.get() ? "read over" : "ended";
    // Taken before the table is run, so the comparison below covers the writes that return a
    // status as well as the setters that follow them.
    const auto before = readings(*kept);
    for (const auto& [name, write] : writes) {
      EXPECT_EQ(write(*kept), Plenk::kNotAvailable) << name << ", " << which;
    }
    // Those without a result do nothing.
    kept->own.setPaperDirection(Plenk::kPaperPortrait);
    kept->own.setPaperLongerQuot(2);
    kept->own.setPaperSizeDescription(Plenk::kPaperSizeA1);
    kept->own.setPaperScale(4);
    kept->own.setIsUpdateDimAndTxtByScale(0);
    EXPECT_EQ(readings(*kept), before) << which;
    delete spare;
  }

  // The working drawing is as it was read.
  EXPECT_EQ(valuesOf(frameInfo()), (Values{{L"Zone", L"A"}}));
  EXPECT_EQ(valuesOf(titleInfo()), (Values{{L"Name", L"Shaft"}}));
  ASSERT_EQ(sheet().getParaTableCount(), 1);
  EXPECT_EQ(valuesOf(tableInfo(0)), (Values{{L"Teeth", L"17"}}));
  // The kept list had a row 2 and the kept values had been changed, so finding the row 1 alone,
  // like the old values above, shows that none of it reached the sheet.
  EXPECT_EQ(rowsOf(listOf(sheet()), 1), (Rows{{L"1"}}));
  EXPECT_EQ(paperScale(), 1);
}

}  // namespace
