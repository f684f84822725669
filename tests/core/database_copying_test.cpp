/*
 * Tests copying between drawings: inserting a whole drawing or one block, copying to a new
 * database, cloning objects into an owner, and filtering a purge list. The fixture builds a small
 * source drawing with nested blocks, layers and a linetype, and the tests then compare names,
 * extents and ids in the target. Many tests destroy the source before they look, so that a copy
 * that still leaned on it would fail. Erased objects are placed far away or on layers of their
 * own, so that their return would change the extents or the list of names.
 */
#include <gmock/gmock.h>

#include <platform/interfaces/block_reference.h>
#include <platform/interfaces/collections.h>
#include <platform/interfaces/database.h>
#include <platform/interfaces/db_object.h>
#include <zyndb/attribute.h>
#include <zyndb/block_reference.h>
#include <zyndb/curve_text.h>
#include <zyndb/dictionary.h>
#include <zyndb/id_mapping.h>
#include <zyndb/layer_table.h>
#include <zyndb/line.h>
#include <zyndb/linetype_table.h>
#include <zyndb/transactions.h>

#include "tests/support/bare_component.h"
#include "tests/support/drawing_test.h"

namespace {

using testing::ElementsAre;

/// The source's model space shows a "Bolt" at x = 10, which is a line on "Outline" and a "Head", a line on "Hidden".
class DatabaseCopyingTest : public DrawingTest {
 protected:
  // Runs after the member initializers, so the source, the layer "Hidden" and both blocks exist
  // already.
  DatabaseCopyingTest() {
    source->loadLineTypeFile(L"Dashed", L"linetypes.lin");
    ZynDbObjectId dashed;
    open<ZynDbLinetypeTable>(source->linetypeTableId()).getAt(L"Dashed", dashed);
    // "Dashed" is reachable only by way of the layer "Hidden", so a copy has to follow line, layer
    // and linetype in turn to bring it.
    open<ZynDbLayerTableRecord>(hidden, kOpenForWrite).setLinetypeObjectId(dashed);
    addLine({0, 2, 0}, hidden, head);
    addLine({5, 0, 0}, addLayer(L"Outline", *source), bolt);
    addReference(head, {}, bolt);
    // The bolt's line runs to x = 5 and the head's to y = 2, so the block spans (0, 0) to (5, 2)
    // and this reference spans (10, 0) to (15, 2). The tests below expect those numbers.
    placed = addReference(bolt, {10, 0, 0}, source->currentSpaceId());
  }

  static ZynDbObjectId addLine(const ZynGePoint3d& end, ZynDbObjectId layer, ZynDbObjectId owner = {}) {
    auto* line = new ZynDbLine({}, end);
    line->setLayer(layer);
    return append(line, owner);
  }
  static ZynDbObjectId addReference(ZynDbObjectId block, const ZynGePoint3d& position, ZynDbObjectId owner = {}) {
    auto* reference = new ZynDbBlockReference;
    reference->setBlockTableRecord(block);
    reference->setPosition(position);
    return append(reference, owner);
  }
  /// The names of a table's live records.
  static std::vector<std::wstring> namesIn(ZynDbObjectId table) {
    ZynDbSymbolTableIterator* made = nullptr;
    open<ZynDbSymbolTable>(table).newIterator(made);
    std::vector<std::wstring> names;
    // `newIterator` hands out a raw pointer that the caller has to delete, which the unique
    // pointer does.
    for (const std::unique_ptr<ZynDbSymbolTableIterator> iterator(made); !iterator->done(); iterator->step()) {
      ZynDbSymbolTableRecord* record = nullptr;
      iterator->getRecord(record, kOpenForRead);
      names.push_back(nameOf(*record));
    }
    return names;
  }
  static ZynArray<ZynDbObjectId> arrayOf(std::initializer_list<ZynDbObjectId> elements) {
    ZynArray<ZynDbObjectId> ids;
    for (const ZynDbObjectId id : elements) ids.append(id);
    return ids;
  }
  // The call is always made on the host's drawing, even when the owner or the objects belong to
  // another database.
  static Plenk::ErrorStatus cloneInto(ZynDbObjectId owner, std::initializer_list<ZynDbObjectId> objects) {
    ZynArray<ZynDbObjectId> ids = arrayOf(objects);
    ZynDbIdMapping mapping;
    return drawing().wblockCloneObjects(ids, owner, mapping);
  }
  static int liveSheetCount() {
    int count = 0;
    // Erased sheets are not counted, so a result above 1 means that a sheet came along from the
    // source and stayed alive.
    fetch(query<IKwDatabase>(drawing().implementation()), &IKwDatabase::sheetTable)
        ->countFiltered(kObjFlagAlive, &count);
    return count;
  }

  // Has to be the first of these members: the initializers below add their records to it, and
  // members are initialized in the order of declaration.
  std::unique_ptr<ZynDbDatabase> source = std::make_unique<ZynDbDatabase>(true, /*aside=*/true);
  const ZynDbObjectId hidden = addLayer(L"Hidden", *source);
  const ZynDbObjectId head = addBlock(L"Head", *source);
  const ZynDbObjectId bolt = addBlock(L"Bolt", *source);
  ZynDbObjectId placed;
  ZynDbObjectId inserted;
};

TEST_F(DatabaseCopyingTest, AnInsertedDrawingBringsWhatItNeedsAndOutlivesItsSource) {
  // Differs from the source's "Outline" only in case. Names match without regard to case, so the
  // target's own layer has to serve the inserted line.
  const ZynDbObjectId ownOutline = addLayer(L"OUTLINE");
  const ZynDbObjectId space = drawing().currentSpaceId();
  // Were this line to come back alive in the copy, the extents would reach to (99, 99).
  open<ZynDbObject>(addLine({99, 99, 0}, hidden, bolt), kOpenForWrite).erase();

  ASSERT_EQ(drawing().insert(inserted, L"Assembly", source.get()), kOk);
  // What was inserted must stand on its own from here on.
  source.reset();
  EXPECT_EQ(drawing().currentSpaceId(), space);
  EXPECT_EQ(liveSheetCount(), 1);
  EXPECT_THAT(namesIn(drawing().blockTableId()), ElementsAre(L"*Model_Space", L"Assembly", L"Head", L"Bolt"));
  EXPECT_THAT(namesIn(drawing().layerTableId()), ElementsAre(L"0", L"OUTLINE", L"Hidden"));

  const ZynDbObjectId shown = addReference(inserted, {});
  // After the round trip the objects are looked up by handle, to show that the file holds the
  // inserted structure too.
  saveAndReadBack();
  EXPECT_TRUE(hasExtents(open(sameHandle(shown)), {10, 0, 0}, {15, 2, 0}));
  // The first entity of the inserted block is the reference to the bolt, and the first entity of
  // that block is the line that was on "Outline".
  const auto& boltReference = open<ZynDbBlockReference>(entitiesOf(sameHandle(inserted)).at(0));
  EXPECT_EQ(open(entitiesOf(boltReference.blockTableRecord()).at(0)).layerId(), ownOutline);
  // Dashes in the picture prove that the linetype came along with the layer.
  EXPECT_THAT(picture(), testing::HasSubstr("stroke-dasharray"));
}

TEST_F(DatabaseCopyingTest, AnErasedRecordComesAlongErasedAndALiveNameIsTakenOnce) {
  // A line on an erased "Pipes" beside a live one and one on a live "PIPES" after it, and a reference that places an
  // erased "Nut".
  const ZynDbObjectId erasedPipes = addLayer(L"Pipes", *source);
  addLine({0, 3, 0}, erasedPipes, source->currentSpaceId());
  // The line was put on the layer first, so it now refers to an erased record, and the name is
  // free for the live "Pipes" that follows.
  open<ZynDbObject>(erasedPipes, kOpenForWrite).erase();
  addLine({0, 1, 0}, addLayer(L"Pipes", *source), source->currentSpaceId());
  addLine({0, 2, 0}, addLayer(L"PIPES", *source), source->currentSpaceId());
  const ZynDbObjectId nut = addBlock(L"Nut", *source);
  addLine({0, 4, 0}, hidden, nut);
  addReference(nut, {20, 0, 0}, source->currentSpaceId());
  open<ZynDbObject>(nut, kOpenForWrite).erase();

  ASSERT_EQ(drawing().insert(inserted, L"Assembly", source.get()), kOk);
  source.reset();
  // The list shows live records only: the two live layers have become one "Pipes", and the erased
  // one does not appear.
  EXPECT_THAT(namesIn(drawing().layerTableId()), ElementsAre(L"0", L"Hidden", L"Outline", L"Pipes"));
  EXPECT_THAT(namesIn(drawing().blockTableId()), ElementsAre(L"*Model_Space", L"Assembly", L"Head", L"Bolt"));
  ZynDbObjectId pipes;
  ASSERT_EQ(open<ZynDbLayerTable>(drawing().layerTableId()).getAt(L"Pipes", pipes), kOk);

  std::vector<ZynDbObjectId> layers;
  // The entities keep the source's order: the bolt, the line on the erased layer, the lines on
  // "Pipes" and "PIPES", and the reference to the nut.
  for (const ZynDbObjectId entity : entitiesOf(inserted)) layers.push_back(open(entity).layerId());
  ASSERT_EQ(layers.size(), 5U);
  ZynDbObject* erasedLayer = nullptr;
  // A plain open would refuse the erased record. Neither opening it for writing nor the upgrade
  // after it may bring it back to life.
  ASSERT_EQ(zyndbOpenObject(erasedLayer, layers[1], kOpenForWrite, /*openErased=*/true), kOk);
  erasedLayer->upgradeOpen();
  EXPECT_TRUE(erasedLayer->isErased());
  EXPECT_EQ(nameOf(*ZynDbLayerTableRecord::cast(erasedLayer)), L"Pipes");
  // Entities 2 and 3, from the layers "Pipes" and "PIPES", share the one live record.
  EXPECT_THAT(std::vector(layers.begin() + 2, layers.begin() + 4), testing::Each(pipes));
  // The nut's line would reach to (20, 4). The extents expected below end at (15, 3): x from the
  // bolt and y from the line on the erased layer.
  const auto& nutReference = open<ZynDbBlockReference>(entitiesOf(inserted)[4]);
  EXPECT_TRUE(nutReference.blockTableRecord().isErased());
  // A reference to an erased block shows nothing, here as in the source.
  EXPECT_TRUE(hasExtents(open(addReference(inserted, {})), {0, 0, 0}, {15, 3, 0}));
}

TEST_F(DatabaseCopyingTest, ADrawingCanBeInsertedUnderTheNameOfItsOwnBlockAndIntoItself) {
  // The new block takes the name of a block that it contains. The reference inside must not
  // resolve to the new block, which would then contain itself.
  ASSERT_EQ(drawing().insert(inserted, L"Bolt", source.get()), kOk);
  EXPECT_TRUE(hasExtents(open(addReference(inserted, {0, 20, 0})), {10, 20, 0}, {15, 22, 0}));

  // Here source and target are the same drawing. Its model space holds the reference placed just
  // before, from (10, 20) to (15, 22), and a shift by 1 in x gives the extents below.
  ASSERT_EQ(drawing().insert(inserted, L"Itself", &drawing()), kOk);
  EXPECT_TRUE(hasExtents(open(addReference(inserted, {1, 0, 0})), {11, 20, 0}, {16, 22, 0}));
}

TEST_F(DatabaseCopyingTest, OneBlockIsCopiedUnderItsNewName) {
  addBlock(L"Unrelated", *source);
  // The block is found without regard to case and gets the new name in the target only.
  ASSERT_EQ(drawing().insert(inserted, L"bOLT", L"Screw", source.get()), kOk);
  EXPECT_EQ(nameOf(open<ZynDbBlockTableRecord>(bolt)), L"Bolt");
  source.reset();

  // "Head" comes because the block refers to it; "Unrelated" stays behind, and nothing is left
  // under the name "Bolt".
  EXPECT_THAT(namesIn(drawing().blockTableId()), ElementsAre(L"*Model_Space", L"Screw", L"Head"));
  EXPECT_EQ(entitiesOf(inserted).size(), 2U);
  EXPECT_TRUE(entitiesOf(drawing().currentSpaceId()).empty());
  // The block's own contents were copied, not its placement, so the extents start at 0 and not at
  // x = 10.
  EXPECT_TRUE(hasExtents(open(addReference(inserted, {})), {0, 0, 0}, {5, 2, 0}));
  EXPECT_EQ(liveSheetCount(), 1);
}

TEST_F(DatabaseCopyingTest, AFailedInsertLeavesNothingAlive) {
  const ZynDbObjectId space = drawing().currentSpaceId();
  const auto bare = makeComponent<BareComponent>();
  // A database over a component that is no drawing: the pointer is valid, but there is nothing to
  // copy from.
  ZynDbDatabase noDrawing(bare.get());

  EXPECT_EQ(drawing().insert(inserted, L"New", nullptr), Plenk::kInvalidInput);
  EXPECT_EQ(drawing().insert(inserted, L"Bolt", L"New", nullptr), Plenk::kInvalidInput);
  EXPECT_EQ(drawing().insert(inserted, L"New", &noDrawing), Plenk::kNotAvailable);
  EXPECT_EQ(drawing().insert(inserted, L"Bolt", L"New", &noDrawing), Plenk::kNotAvailable);
  // The source is a proper drawing here, but it has no block named "Nut".
  EXPECT_EQ(drawing().insert(inserted, L"Nut", L"New", source.get()), Plenk::kNotAvailable);
  EXPECT_TRUE(inserted.isNull());
  EXPECT_THAT(namesIn(drawing().blockTableId()), ElementsAre(L"*Model_Space"));
  EXPECT_EQ(liveSheetCount(), 1);
  EXPECT_EQ(drawing().currentSpaceId(), space);
}

TEST_F(DatabaseCopyingTest, ADrawingWithoutSheetsHasNoneAfterAnInsert) {
  // The `false` leaves out the default contents, so there is no model space, and the insert must
  // not create one.
  ZynDbDatabase empty(false, /*aside=*/true);
  ASSERT_EQ(empty.insert(inserted, L"Assembly", source.get()), kOk);
  EXPECT_TRUE(empty.currentSpaceId().isNull());
}

TEST_F(DatabaseCopyingTest, ACopyIsAWholeDrawingWithTheSourcesOwnRecords) {
  // A new drawing has a layer "0" of its own. The lock shows whether the copy carries the source's
  // record instead.
  open<ZynDbLayerTableRecord>(source->layerZero(), kOpenForWrite).setIsLocked(true);
  const ZynDbObjectId erased = addLine({99, 99, 0}, hidden, source->currentSpaceId());
  open<ZynDbObject>(erased, kOpenForWrite).erase();
  // Holds an entity twice, an erased one, a null id and a layer. The copy must end up with a
  // single entity.
  const auto ids = arrayOf({placed, erased, {}, placed, addLayer(L"Spare", *source)});

  ZynDbDatabase* made = nullptr;
  ASSERT_EQ(source->ZynCopy(ids, made), kOk);
  // The caller owns the database that the copy returns.
  std::unique_ptr<ZynDbDatabase> copy(made);
  source.reset();
  ASSERT_EQ(entitiesOf(copy->currentSpaceId()).size(), 1U);
  const ZynDbObjectId copied = entitiesOf(copy->currentSpaceId())[0];
  EXPECT_TRUE(hasExtents(open(copied), {10, 0, 0}, {15, 2, 0}));
  // "Spare" was asked for by id, while "Outline" and "Hidden" come because the copied reference
  // needs them.
  EXPECT_THAT(namesIn(copy->layerTableId()), testing::UnorderedElementsAre(L"0", L"Spare", L"Outline", L"Hidden"));
  EXPECT_TRUE(open<ZynDbLayerTableRecord>(copy->clayer()).isLocked());

  copy.reset();
  ZynDbObject* gone = nullptr;
  // The id outlives its database, but opening it must fail rather than reach freed memory.
  EXPECT_EQ(zyndbOpenObject(gone, copied, kOpenForRead), Plenk::kNotAvailable);
}

TEST_F(DatabaseCopyingTest, AnAbortUndoesAnInsertButLeavesNewDrawingsWhole) {
  addReference(bolt, {}, head);  // a circle of blocks, which the abort has to free too
  const std::wstring file = fileNamed(L"source");
  ASSERT_EQ(source->saveAs(file.c_str()), kOk);

  // The copy and the read both happen inside the transaction, yet they fill drawings of their own,
  // which the abort must leave as they are. Only the insert into the host's drawing is undone.
  zynTransactionManagerPtr()->startTransaction();
  ZynDbDatabase* copy = nullptr;
  ASSERT_EQ(source->ZynCopy(arrayOf({placed}), copy), kOk);
  ZynDbDatabase read(true, /*aside=*/true);
  ASSERT_EQ(read.readJvrFile(file.c_str()), kOk);
  ASSERT_EQ(drawing().insert(inserted, L"Assembly", &read), kOk);
  zynTransactionManagerPtr()->abortTransaction();

  EXPECT_THAT(namesIn(drawing().blockTableId()), ElementsAre(L"*Model_Space"));
  EXPECT_THAT(namesIn(drawing().layerTableId()), ElementsAre(L"0"));
  for (const ZynDbDatabase* whole : {copy, &read}) {
    EXPECT_TRUE(hasExtents(open(entitiesOf(whole->currentSpaceId()).at(0)), {10, 0, 0}, {15, 2, 0}));
  }
}

TEST_F(DatabaseCopyingTest, AnAbortErasesWhatWasTakenFromADrawingThatHasEnded) {
  zynTransactionManagerPtr()->startTransaction();
  // Moves the entity out of the source, so that it survives the end of that drawing.
  open(placed, kOpenForWrite).setOwnerId(drawing().currentSpaceId());
  source.reset();
  ASSERT_FALSE(placed.isErased());
  // Undoing the move would return the entity to an owner that no longer exists, so it ends up
  // erased instead.
  zynTransactionManagerPtr()->abortTransaction();
  EXPECT_TRUE(placed.isErased());
}

TEST_F(DatabaseCopyingTest, AnErasedAttributeDoesNotComeBackInACopy) {
  auto* attribute = new ZynDbAttribute({50, 50, 0}, L"far away", L"TAG");
  const auto reference = query<IKwDbBlockReference>(open(placed).implementation());
  // The attribute is attached through the platform interface and erased only afterwards, so the
  // reference still lists it when the copy is made. Its place at (50, 50) would show in the
  // extents.
  fetch(reference, &IKwDbBlockReference::getAttributeObjects)
      ->append(query<IKwDbObject>(attribute->implementation()).get(), 0);
  attribute->erase();

  ASSERT_EQ(drawing().insert(inserted, L"Assembly", source.get()), kOk);
  EXPECT_TRUE(hasExtents(open(addReference(inserted, {})), {10, 0, 0}, {15, 2, 0}));
}

TEST_F(DatabaseCopyingTest, EntitiesAreClonedIntoABlockAndWhatIsNoneIsPassedOver) {
  const ZynDbObjectId erased = addLine({1, 1, 0}, hidden, bolt);
  open<ZynDbObject>(erased, kOpenForWrite).erase();
  // A layer, an erased line and a null id are passed over without an error, and the reference
  // alone is cloned.
  ASSERT_EQ(cloneInto(drawing().currentSpaceId(), {hidden, erased, {}, placed}), kOk);
  // Cloning must not move the original out of its drawing.
  EXPECT_EQ(entitiesOf(source->currentSpaceId()), std::vector{placed});
  source.reset();

  const std::vector<ZynDbObjectId> clones = entitiesOf(drawing().currentSpaceId());
  ASSERT_EQ(clones.size(), 1U);
  EXPECT_TRUE(hasExtents(open(clones[0]), {10, 0, 0}, {15, 2, 0}));
  // An entity cannot own the clones, and neither can a null id. When the list holds nothing but a
  // null id, the answer is `kNotAvailable`, although the owner is null there too.
  EXPECT_EQ(cloneInto(clones[0], {clones[0]}), Plenk::kInvalidInput);
  EXPECT_EQ(cloneInto({}, {clones[0]}), Plenk::kInvalidInput);
  EXPECT_EQ(cloneInto({}, {}), Plenk::kNotAvailable);
}

TEST_F(DatabaseCopyingTest, EntitiesThatAreClonedTogetherReferToEachOther) {
  const ZynDbObjectId curve = entitiesOf(bolt)[0];
  auto* text = new ZynDbCurveText;
  text->setReferencedCurve(curve);
  append(text, bolt);

  // Clones once into another drawing and once into a block of the source itself.
  for (const ZynDbObjectId space : {drawing().currentSpaceId(), addBlock(L"Beside", *source)}) {
    // The text comes before the curve it refers to, so its reference can be redirected only once
    // the later clone is known.
    ASSERT_EQ(cloneInto(space, {text->objectId(), curve}), kOk);
    const std::vector<ZynDbObjectId> clones = entitiesOf(space);
    // The clones keep the order of the request. The text has to point to the cloned curve and not
    // to the original.
    EXPECT_EQ(open<ZynDbCurveText>(clones.at(0)).referencedCurve(), clones.at(1));
  }
}

TEST_F(DatabaseCopyingTest, AClonedBlockBringsItsEntitiesAndARefusedRecordIsReported) {
  auto* text = new ZynDbCurveText;
  text->setReferencedCurve(entitiesOf(bolt)[0]);
  append(text, bolt);
  // The block table cannot take the layer or the reference, so the call reports a failure, but it
  // still clones both blocks.
  EXPECT_EQ(cloneInto(drawing().blockTableId(), {bolt, hidden, placed, head}), Plenk::kNotAvailable);
  source.reset();

  // "Head" is wanted twice, by the bolt's reference and by the list, and must appear once.
  EXPECT_THAT(namesIn(drawing().blockTableId()), ElementsAre(L"*Model_Space", L"Bolt", L"Head"));
  ASSERT_EQ(open<ZynDbBlockTable>(drawing().blockTableId()).getAt(L"Bolt", inserted), kOk);
  const std::vector<ZynDbObjectId> entities = entitiesOf(inserted);
  // The line, the reference to the head and the text, in that order.
  ASSERT_EQ(entities.size(), 3U);
  EXPECT_TRUE(hasExtents(open(entities[1]), {0, 0, 0}, {0, 2, 0}));
  EXPECT_EQ(open<ZynDbCurveText>(entities[2]).referencedCurve(), entities[0]);
}

TEST_F(DatabaseCopyingTest, EntriesOfDictionariesAreClonedAndCopiedUnderTheirNames) {
  ZynDbObjectId settings;
  ZynDbObjectId line;
  open<ZynDbDictionary>(source->namedObjectsDictionaryId(), kOpenForWrite)
      .setAt(L"Settings", new ZynDbDictionary, settings);
  // The line lies in the inner dictionary, so copying "Settings" alone has to bring it too.
  open<ZynDbDictionary>(settings, kOpenForWrite).setAt(L"Axis", new ZynDbLine, line);

  ZynDbDatabase* copy = nullptr;
  ASSERT_EQ(source->ZynCopy(arrayOf({settings}), copy), kOk);
  // The reference has no key in a dictionary under which it could be entered, which gives the
  // `kNullKey`. The two entries beside it are cloned all the same.
  EXPECT_EQ(cloneInto(drawing().namedObjectsDictionaryId(), {placed, settings, line}), Plenk::kNullKey);
  // The line was also listed for itself, so it stands directly in the target dictionary under its
  // own key, as well as inside "Settings".
  EXPECT_TRUE(open<ZynDbDictionary>(drawing().namedObjectsDictionaryId()).has(L"Axis"));
  for (ZynDbDatabase* target : {&drawing(), copy}) {
    ASSERT_EQ(open<ZynDbDictionary>(target->namedObjectsDictionaryId()).getAt(L"Settings", inserted), kOk);
    EXPECT_TRUE(open<ZynDbDictionary>(inserted).has(L"Axis"));
  }
}

TEST_F(DatabaseCopyingTest, PurgeKeepsWhatIsNeitherCurrentNorUsed) {
  const ZynDbObjectId unused = addLayer(L"Unused", *source);
  const ZynDbObjectId current = addLayer(L"Current", *source);
  const ZynDbObjectId ofErased = addLayer(L"Of an erased line", *source);
  const ZynDbObjectId inErased = addLayer(L"In an erased block", *source);
  const ZynDbObjectId spare = addBlock(L"Spare", *source);
  const ZynDbObjectId erasedBlock = addBlock(L"Erased", *source);
  addLine({1, 1, 0}, inErased, erasedBlock);
  // After this the two layers are used only by a line that is erased and by a line whose block is
  // erased. Neither use counts.
  for (const auto id : {addLine({1, 1, 0}, ofErased, bolt), erasedBlock}) open<ZynDbObject>(id, kOpenForWrite).erase();
  source->setClayer(current);
  // The temporary line ends with this statement, so the id refers to nothing.
  const ZynDbObjectId gone = ZynDbLine().objectId();

  ZynArray<ZynDbObjectId> ids;
  EXPECT_EQ(source->purge(ids), Plenk::kNotAvailable);
  ids = arrayOf({spare,
                 hidden,
                 {},
                 unused,
                 current,
                 head,
                 gone,
                 source->continuousLinetype(),
                 source->currentSpaceId(),
                 ofErased,
                 inErased});
  ASSERT_EQ(source->purge(ids), kOk);
  // The purge filters the list down to what may be removed and keeps its order. "Hidden" and
  // "Head" drop out because they are in use, the others because they are current, built in, null
  // or gone.
  EXPECT_THAT(std::vector(ids.begin(), ids.end()), ElementsAre(spare, unused, ofErased, inErased));
}

}  // namespace
