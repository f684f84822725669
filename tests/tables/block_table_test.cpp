/*
 * Exercises how block table records are looked up, take entities and refuse them. The tests start
 * from the fixture's current drawing and open records by id, often for writing. They append lines
 * to blocks and compare the resulting id lists, so the order of entities counts as well as their
 * presence. Where an append is refused, the tests also follow who owns the entity afterwards.
 */
#include <optional>
#include <string>
#include <vector>

#include <zyndb/adapters.h>
#include <zyndb/layer_table.h>
#include <zyndb/line.h>

#include "tests/support/drawing_test.h"

namespace {

using BlockTest = DrawingTest;

// The key outlives the name: after the rename, getAt still finds the space under the exact key,
// yet misses it in another case. has answers false for the same string, so the two lookups are not
// interchangeable.
TEST_F(BlockTest, ModelSpaceIsFoundByItsKeyWhateverItIsCalled) {
  open<ZynDbBlockTableRecord>(drawing().currentSpaceId(), kOpenForWrite).setName(L"Renamed");
  const auto& blocks = open<ZynDbBlockTable>(drawing().blockTableId());
  ZynDbObjectId id;
  EXPECT_EQ(blocks.getAt(L"*Model_Space", id), kOk);
  EXPECT_EQ(id, drawing().currentSpaceId());
  EXPECT_EQ(blocks.getAt(L"*MODEL_SPACE", id), Plenk::kNotAvailable);
  EXPECT_FALSE(blocks.has(L"*Model_Space"));
}

// One line enters before the block is in the table and two after it. Of those two, one is closed
// before the block and one after it. The block must list them in the order of appending, whatever
// the order of closing.
TEST_F(BlockTest, EntitiesMayBeClosedBeforeOrAfterTheirNewBlock) {
  auto* block = new ZynDbBlockTableRecord;
  const auto appendLine = [&] {
    auto* line = new ZynDbLine;
    block->appendZynDbEntity(line);
    return line;
  };
  ZynDbLine* beforeAdding = appendLine();
  ZynDbObjectId id;
  open<ZynDbBlockTable>(drawing().blockTableId(), kOpenForWrite).add(id, block);
  ZynDbLine* closedBefore = appendLine();
  ZynDbLine* closedAfter = appendLine();
  closedBefore->close();
  block->close();
  closedAfter->close();

  EXPECT_EQ(entitiesOf(id), (std::vector{beforeAdding->objectId(), closedBefore->objectId(), closedAfter->objectId()}));
  for (const ZynDbObjectId line : entitiesOf(id)) EXPECT_EQ(open(line).layerId(), drawing().layerZero());
}

// An entity has one owner, so appending it elsewhere takes it out of its old block. Moving it back
// puts it at the end: the space goes from moved, stays to stays alone and then to stays, moved.
TEST_F(BlockTest, AppendingAnEntityOfAnotherBlockMovesIt) {
  const ZynDbObjectId block = addBlock(L"Target");
  const ZynDbObjectId moved = append(new ZynDbLine);
  const ZynDbObjectId stays = append(new ZynDbLine);
  append(&open(moved), block);
  EXPECT_EQ(entitiesOf(block), std::vector{moved});
  EXPECT_EQ(entitiesOf(drawing().currentSpaceId()), std::vector{stays});

  append(&open(moved));
  EXPECT_EQ(entitiesOf(drawing().currentSpaceId()), (std::vector{stays, moved}));
}

TEST_F(BlockTest, AnotherDrawingTakesAnEntityAtOnceAndGetsItsOwnLayer) {
  ZynDbDatabase side(true, true);
  open<ZynDbLayerTableRecord>(addLayer(L"Hidden"), kOpenForWrite).setIsLocked(true);
  auto* line = new ZynDbLine;
  line->setLayer(L"Hidden");
  line->setColorIndex(1);
  ZynDbObjectId id;
  open<ZynDbBlockTableRecord>(side.currentSpaceId(), kOpenForWrite).appendZynDbEntity(id, line);

  // Nothing has been closed yet, so the line must be in the other drawing as soon as the append
  // returns.
  EXPECT_EQ(entitiesOf(side.currentSpaceId()), std::vector{id});
  // The index 1 set before the append is not carried over; it reads back as 256.
  EXPECT_EQ(open(id, kOpenForWrite).colorIndex(), 256);
  // The layer now belongs to the side drawing but has the name and the lock of the one in the
  // first drawing. Its linetype must be an id of the side drawing too.
  const auto& layer = open<ZynDbLayerTableRecord>(line->layerId());
  EXPECT_EQ(layer.database(), &side);
  EXPECT_EQ(nameOf(layer), L"Hidden");
  EXPECT_TRUE(layer.isLocked());
  EXPECT_EQ(layer.linetypeObjectId(), side.byLayerLinetype());

  line->setLayer(L"0");
  EXPECT_EQ(line->layerId(), side.layerZero());
}

TEST_F(BlockTest, ABlockWhoseDrawingHasBeenReadOverOrHasEndedTakesNothing) {
  const std::wstring file = fileNamed(L"drawing.jvr");
  const ZynDbObjectId named = addBlock(L"Named");
  ASSERT_EQ(drawing().saveAs(file.c_str(), false, ZynDb::kJvrCurrent), kOk);
  // Holds a copy of the record that outlives its drawing, which ends with the inner scope.
  std::optional<ZynDbBlockTableRecord> ofEndedDrawing;
  {
    ZynDbDatabase side(true, true);
    ofEndedDrawing.emplace(open<ZynDbBlockTableRecord>(side.currentSpaceId(), kOpenForWrite));
  }
  // The order matters: the loop deletes its line for the front element and adds it elsewhere for
  // the others. All three records are obtained before the file is read over the drawing.
  std::vector<ZynDbBlockTableRecord*> kept{&open<ZynDbBlockTableRecord>(drawing().currentSpaceId(), kOpenForWrite),
                                           &open<ZynDbBlockTableRecord>(named, kOpenForWrite), &*ofEndedDrawing};
  ASSERT_EQ(drawing().readJvrFile(file.c_str()), kOk);
  // Appended after the reading, so it lives in the new contents and can serve as an entity that
  // already has an owner.
  const ZynDbObjectId resident = append(new ZynDbLine);

  for (ZynDbBlockTableRecord* block : kept) {
    auto* line = new ZynDbLine;
    ZynDbObjectId id;
    EXPECT_EQ(block->appendZynDbEntity(id, line), Plenk::kNotAvailable);
    EXPECT_TRUE(id.isNull());
    EXPECT_EQ(block->appendZynDbEntity(&open(resident, kOpenForWrite)), Plenk::kNotAvailable);
    EXPECT_TRUE(line->ownerId().isNull());
    EXPECT_EQ(line->database(), nullptr);
    // It is still the caller's to delete, or to add elsewhere.
    if (block == kept.front()) {
      delete line;
    } else {
      const ZynDbObjectId added = append(line);
      EXPECT_EQ(entitiesOf(drawing().currentSpaceId()).back(), added);
    }
  }
  EXPECT_EQ(entitiesOf(drawing().currentSpaceId()).front(), resident);
  // Three blocks refuse a line each. The first line is deleted and the other two are added here,
  // which makes three with the resident.
  EXPECT_EQ(entitiesOf(drawing().currentSpaceId()).size(), 3U);
}

// The status depends on the overload: a null entity is kNullArgument without an id parameter and
// kNotAvailable with one.
TEST_F(BlockTest, RefusesWhatIsNoEntity) {
  auto& space = open<ZynDbBlockTableRecord>(drawing().currentSpaceId(), kOpenForWrite);
  ZynDbEntityAdapter unbound;
  ZynDbObjectId id;
  EXPECT_EQ(space.appendZynDbEntity(&unbound), Plenk::kNotAvailable);
  EXPECT_EQ(space.appendZynDbEntity(nullptr), Plenk::kNullArgument);
  EXPECT_EQ(space.appendZynDbEntity(id, nullptr), Plenk::kNotAvailable);
}

// The name decides by exact case, and a layout's id is that of the block itself.
TEST_F(BlockTest, ALayoutIsKnownByItsName) {
  const ZynDbObjectId layout = addBlock(L"*SpaceBlock2");
  EXPECT_EQ(open<ZynDbBlockTableRecord>(layout).getLayoutId(), layout);
  EXPECT_FALSE(open<ZynDbBlockTableRecord>(addBlock(L"*spaceblock2")).isLayout());
}

}  // namespace
