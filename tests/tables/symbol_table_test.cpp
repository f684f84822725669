/*
 * Uses the layer table to test what symbol tables do: finding by name, adding, walking, seeking,
 * cloning and refusing. Several results depend on whether a call goes through the layer table or
 * its base class, so casts and qualified calls choose the behaviour under test. Two tests keep
 * tables beyond the life of their drawing and check that these take no records, which then remain
 * with the caller.
 */
#include <optional>

#include <zyndb/layer_table.h>
#include <zyndb/linetype_table.h>

#include "tests/support/drawing_test.h"

namespace {

// Opens the layer table for writing before each test, so the test bodies can add to it at once.
class SymbolTableTest : public DrawingTest {
 protected:
  SymbolTableTest() { drawing().getLayerTable(layers, kOpenForWrite); }

  // Joins the layer names in the order visited and writes a dash for an erased layer. The flags go
  // to newIterator and to each step alike, so that both agree on direction and on what is skipped.
  std::wstring walk(bool forward, bool skipDeleted) const {
    ZynDbLayerTableIterator* made = nullptr;
    layers->newIterator(made, forward, skipDeleted);
    const std::unique_ptr<ZynDbLayerTableIterator> iterator(made);
    std::wstring names;
    for (; !iterator->done(); iterator->step(forward, skipDeleted)) {
      ZynDbLayerTableRecord* layer = nullptr;
      iterator->getRecord(layer, kOpenForRead);
      names += layer->objectId().isErased() ? L"-" : nameOf(*layer);
    }
    ZynDbObjectId id;
    // A finished iterator has no current record and must say so.
    EXPECT_EQ(iterator->getRecordId(id), Plenk::kNotAvailable);
    return names;
  }
  static void erase(ZynDbObjectId id) {
    auto& record = open<ZynDbObject>(id, kOpenForWrite);
    record.erase();
    record.close();
  }

  // Obtained once in the constructor. After the drawing is read over, it still refers to the
  // former table.
  ZynDbLayerTable* layers = nullptr;
};

// The names differ only in case, including letters outside ASCII, and both layers exist side by
// side. The earlier one wins until it is erased, and then the later one is found. Passing true as
// the last argument counts erased records again, so the first comes back.
TEST_F(SymbolTableTest, FindsTheFirstLiveRecordOfANameInAnyCase) {
  const ZynDbObjectId first = addLayer(L"Größe Ω");
  const ZynDbObjectId second = addLayer(L"GRÖßE ω");
  ZynDbObjectId found;
  EXPECT_EQ(layers->getAt(L"größe ω", found), kOk);
  EXPECT_EQ(found, first);

  erase(first);
  layers->getAt(L"größe ω", found);
  EXPECT_EQ(found, second);
  layers->getAt(L"größe ω", found, true);
  EXPECT_EQ(found, first);
  EXPECT_FALSE(layers->has(first));
  // The base class still knows the id of an erased record, while the layer table's own has does
  // not. The cast selects the former.
  EXPECT_TRUE(static_cast<ZynDbSymbolTable*>(layers)->has(first));

  EXPECT_EQ(layers->getAt(L"missing", found), Plenk::kNotAvailable);
  // A null name is answered by an exception with E_FAIL, not by false.
  EXPECT_EQ(thrownBy([&] { layers->has(static_cast<const wchar_t*>(nullptr)); }), E_FAIL);
}

// The static type of the table decides. Added through the layer table, a record can be found only
// after its close; added through a reference to the base class, it is there at once.
TEST_F(SymbolTableTest, ARecordEntersOnCloseButAtOnceThroughTheBaseClass) {
  auto* late = new ZynDbLayerTableRecord;
  late->setName(L"Late");
  EXPECT_EQ(layers->add(late), kOk);
  EXPECT_FALSE(layers->has(L"Late"));
  late->close();
  EXPECT_TRUE(layers->has(L"Late"));

  ZynDbSymbolTable& base = *layers;
  auto* early = new ZynDbLayerTableRecord;
  early->setName(L"Early");
  EXPECT_EQ(base.add(early), kOk);
  EXPECT_TRUE(layers->has(L"Early"));

  ZynDbLinetypeTableRecord unfit;
  ZynDbObjectId id;
  EXPECT_EQ(base.add(&unfit), Plenk::kNotAvailable);
  EXPECT_EQ(layers->add(nullptr), Plenk::kNullArgument);
  EXPECT_EQ(layers->add(id, nullptr), Plenk::kNotAvailable);
}

TEST_F(SymbolTableTest, WalksBothWaysWithOrWithoutTheErased) {
  addLayer(L"A");
  erase(addLayer(L"B"));
  addLayer(L"C");
  erase(addLayer(L"D"));
  EXPECT_EQ(walk(true, true), L"0AC");
  EXPECT_EQ(walk(false, true), L"CA0");
  // The layer 0 comes first, then A, the erased B, C and the erased D.
  EXPECT_EQ(walk(true, false), L"0A-C-");
}

TEST_F(SymbolTableTest, SeekMovesOnlyToARecordOfTheTable) {
  const ZynDbObjectId a = addLayer(L"A");
  ZynDbLayerTableIterator* made = nullptr;
  layers->newIterator(made);
  const std::unique_ptr<ZynDbLayerTableIterator> iterator(made);
  EXPECT_EQ(iterator->seek(a), kOk);
  // The id of a linetype is refused, and the iterator must stay where the seek before it went.
  EXPECT_EQ(iterator->seek(drawing().celtype()), Plenk::kNotAvailable);
  ZynDbObjectId current;
  iterator->getRecordId(current);
  EXPECT_EQ(current, a);
}

// Neither another drawing's table nor a table in no drawing may take a record that already has an
// owner, and the layer stays in its own table.
TEST_F(SymbolTableTest, ARecordCannotBeTakenFromItsDrawing) {
  ZynDbDatabase side(/*buildDefaultContents=*/true, /*aside=*/true);
  ZynDbLayerTable inNoDrawing;
  const ZynDbObjectId id = drawing().layerZero();
  auto& zero = open<ZynDbLayerTableRecord>(id, kOpenForWrite);
  EXPECT_EQ(open<ZynDbSymbolTable>(side.layerTableId(), kOpenForWrite).add(&zero), Plenk::kNotAvailable);
  EXPECT_EQ(inNoDrawing.ZynDbSymbolTable::add(&zero), Plenk::kNotAvailable);
  EXPECT_TRUE(layers->has(id));
}

TEST_F(SymbolTableTest, ATableInNoDrawingTakesOnlyItsOwnRecordsToo) {
  ZynDbLayerTableRecord layer;
  ZynDbLinetypeTableRecord linetype;
  // Declared after the records, so it is destroyed before them.
  ZynDbLayerTable table;
  EXPECT_EQ(table.ZynDbSymbolTable::add(&linetype), Plenk::kNotAvailable);
  EXPECT_EQ(table.ZynDbSymbolTable::add(&layer), kOk);
}

TEST_F(SymbolTableTest, ATableWhoseDrawingHasBeenReadOverOrHasEndedTakesNothing) {
  const std::wstring file = fileNamed(L"drawing.jvr");
  ASSERT_EQ(drawing().saveAs(file.c_str(), false, ZynDb::kJvrCurrent), kOk);
  // Keeps a copy of the table beyond the inner scope, where its drawing ends.
  std::optional<ZynDbLayerTable> ofEndedDrawing;
  {
    ZynDbDatabase side(/*buildDefaultContents=*/true, /*aside=*/true);
    ofEndedDrawing.emplace(open<ZynDbLayerTable>(side.layerTableId(), kOpenForWrite));
  }
  ASSERT_EQ(drawing().readJvrFile(file.c_str()), kOk);

  // Covers a table whose drawing was read over and one whose drawing has ended. The first round
  // deletes the refused record, and the second adds it to the current table.
  for (ZynDbLayerTable* table : {layers, &*ofEndedDrawing}) {
    auto* record = new ZynDbLayerTableRecord;
    record->setName(L"Kept");
    ZynDbObjectId id;
    EXPECT_EQ(table->add(id, record), Plenk::kNotAvailable);
    EXPECT_TRUE(id.isNull());
    EXPECT_EQ(table->add(record), Plenk::kNotAvailable);
    EXPECT_TRUE(record->ownerId().isNull());
    // It is still the caller's to delete, or to add elsewhere.
    if (table == layers) {
      delete record;
    } else {
      EXPECT_EQ(open<ZynDbLayerTable>(drawing().layerTableId(), kOpenForWrite).add(record), kOk);
      // Needed for the lookup below, since a record added through the layer table enters on its
      // close.
      EXPECT_EQ(record->close(), kOk);
    }
  }
  ZynDbObjectId found;
  // Opens the table anew, because layers belongs to the contents from before the reading.
  EXPECT_EQ(open<ZynDbLayerTable>(drawing().layerTableId(), kOpenForRead).getAt(L"Kept", found), kOk);
}

// Cloning gives a second object for the same table, with the same id. The clone is the caller's to
// delete, hence the unique_ptr.
TEST_F(SymbolTableTest, CloneIsTheSameTable) {
  const std::unique_ptr<ZynObject> clone(layers->clone());
  EXPECT_EQ(ZynDbLayerTable::cast(clone.get())->objectId(), drawing().layerTableId());
}

// A clone and a copy both outlive the drawing. They can still be called, but they find nothing,
// report no database and refuse new records.
TEST_F(SymbolTableTest, ACloneIsTheCallersAfterItsDrawingHasEnded) {
  std::unique_ptr<ZynObject> clone;
  std::optional<ZynDbLayerTable> kept;
  {
    ZynDbDatabase side(/*buildDefaultContents=*/true, /*aside=*/true);
    auto& sideLayers = open<ZynDbLayerTable>(side.layerTableId(), kOpenForWrite);
    clone.reset(sideLayers.clone());
    kept.emplace(sideLayers);
  }
  auto* table = ZynDbLayerTable::cast(clone.get());
  ASSERT_NE(table, nullptr);
  for (ZynDbLayerTable* ofEndedDrawing : {table, &*kept}) {
    ZynDbObjectId id;
    EXPECT_EQ(ofEndedDrawing->getAt(L"0", id), Plenk::kNotAvailable);
    EXPECT_FALSE(ofEndedDrawing->has(L"0"));
    EXPECT_EQ(ofEndedDrawing->database(), nullptr);
    auto* record = new ZynDbLayerTableRecord;
    EXPECT_EQ(ofEndedDrawing->add(record), Plenk::kNotAvailable);
    // The refusal left the record with the caller, so it has to be deleted here.
    delete record;
  }
}

}  // namespace
