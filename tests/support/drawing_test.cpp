/*
 * Builds, opens, saves and draws the content of a working drawing for tests. Opening goes through
 * one function that throws on a bad status, so the helpers can use the returned reference at once.
 * New entities and records are handed to their container, closed, and from then on known by id.
 * The working database is looked up anew at each use, so after a round trip the same helpers act
 * on the drawing that was read.
 */
#include "tests/support/drawing_test.h"

#include <cstdlib>
#include <stdexcept>

#include <platform/interfaces/database.h>
#include <platform/text/paths.h>
#include <zyndb/host_services.h>
#include <zyndb/layer_table.h>
#include <zyndb/text_style_table.h>

ZynDbObject& openAs(ZynDbObjectId id, ZynDb::OpenMode mode, const ZynClass* runtimeClass) {
  ZynDbObject* object = nullptr;
  const Plenk::ErrorStatus status = zyndbOpenZynDbObject(object, id, mode, runtimeClass);
  // The check must come before the dereference, since the pointer starts as null and a refused
  // opening may leave it so.
  if (status != kOk) throw std::runtime_error("opening answered " + std::to_string(status));
  return *object;
}

std::wstring take(wchar_t* text) {
  // The text is copied before it is freed. A null string reads as "(null)", so a test can tell it
  // from an empty one, and SysFreeString accepts null.
  std::wstring copy = text ? text : L"(null)";
  SysFreeString(text);
  return copy;
}

std::wstring nameOf(const ZynDbSymbolTableRecord& record) {
  wchar_t* name = nullptr;
  record.getName(name);
  return take(name);
}

std::vector<ZynDbObjectId> entitiesOf(ZynDbObjectId block) {
  ZynDbBlockTableRecordIterator* made = nullptr;
  open<ZynDbBlockTableRecord>(block).newIterator(made);
  std::vector<ZynDbObjectId> ids;
  // The unique_ptr takes over the iterator that the block made and deletes it when the loop ends.
  for (const std::unique_ptr<ZynDbBlockTableRecordIterator> iterator(made); !iterator->done(); iterator->step()) {
    // Appends a default id and lets the iterator fill it in place.
    iterator->getEntityId(ids.emplace_back());
  }
  return ids;
}

ZynGeMatrix3d scalingBy(double x, double y) {
  ZynGeMatrix3d matrix;
  // Only two diagonal entries are set, so the rest relies on a new matrix being the identity:
  // factors 2 and 3 take (1, 1, 5) to (2, 3, 5).
  matrix(0, 0) = x;
  matrix(1, 1) = y;
  return matrix;
}

::testing::AssertionResult isNear(const ZynGePoint3d& actual, const ZynGePoint3d& expected, double tolerance) {
  if (actual.distanceTo(expected) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual << " is not " << expected;
}

::testing::AssertionResult hasExtents(const ZynDbEntity& entity, const ZynGePoint3d& min, const ZynGePoint3d& max,
                                      double tolerance) {
  ZynDbExtents extents;
  entity.getGeomExtents(extents);
  const ::testing::AssertionResult result = isNear(extents.minPoint(), min, tolerance);
  // The upper corner is compared only when the lower one fits, so the message names the first
  // corner that is off.
  return result ? isNear(extents.maxPoint(), max, tolerance) : result;
}

std::ostream& operator<<(std::ostream& out, const ZynGePoint3d& point) { return out << point - ZynGePoint3d(); }

std::ostream& operator<<(std::ostream& out, const ZynGeVector3d& vector) {
  return out << '(' << vector.x << ", " << vector.y << ", " << vector.z << ')';
}

std::ostream& operator<<(std::ostream& out, const ZynDbObjectId& id) { return out << "id " << id.handle().low(); }

DrawingTest::~DrawingTest() {
  // With an error code, remove_all reports a failed clean-up there and does not throw it out of
  // the destructor.
  std::error_code ignored;
  if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
}

ZynDbDatabase& DrawingTest::drawing() { return *zyndbHostApplicationServices()->workingDatabase(); }

ZynDbObjectId DrawingTest::append(ZynDbEntity* entity, ZynDbObjectId block) {
  auto& record = open<ZynDbBlockTableRecord>(block.isNull() ? drawing().currentSpaceId() : block, kOpenForWrite);
  ZynDbObjectId id;
  EXPECT_EQ(record.appendZynDbEntity(id, entity), kOk);
  entity->close();
  return id;
}

ZynDbObjectId DrawingTest::addLayer(const wchar_t* name, ZynDbDatabase& database) {
  auto* layer = new ZynDbLayerTableRecord;
  layer->setName(name);
  return addRecord<ZynDbLayerTable>(database.layerTableId(), layer);
}

ZynDbObjectId DrawingTest::addBlock(const wchar_t* name, ZynDbDatabase& database) {
  auto* block = new ZynDbBlockTableRecord;
  block->setName(name);
  return addRecord<ZynDbBlockTable>(database.blockTableId(), block);
}

ZynDbObjectId DrawingTest::addTextStyle(const wchar_t* name, double west, double china, double oblique) {
  auto* style = new ZynDbTextStyleTableRecord;
  style->setName(name);
  style->setXScaleWest(west);
  style->setXScaleChina(china);
  style->setObliquingAngle(oblique);
  return addRecord<ZynDbTextStyleTable>(drawing().textStyleTableId(), style);
}

std::wstring DrawingTest::fileNamed(const std::wstring& name) {
  if (folder_.empty()) {
    // mkdtemp overwrites the X's in this buffer with the name that it made, so the string must be
    // writable. The folder is made on the first request and kept, so a repeated name gives the
    // same path.
    std::string pattern = std::filesystem::temp_directory_path() / "zyndb-XXXXXX";
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    folder_ = pattern;
  }
  return zyn::fromPath(folder_) + L'/' + name;
}

void DrawingTest::saveAndReadBack() {
  const std::wstring file = fileNamed(L"round trip");
  // A failed ASSERT leaves only this function, and the calling test goes on unless it checks for
  // fatal failures.
  ASSERT_EQ(drawing().saveAs(file.c_str(), false, ZynDb::kJvrCurrent), kOk);
  // The pointer is not kept, because the next line reaches the new database through `drawing()`.
  // That works only if constructing it makes it the working one.
  new ZynDbDatabase(/*buildDefaultContents=*/false, /*aside=*/false);
  ASSERT_EQ(drawing().readJvrFile(file.c_str()), kOk);
}

ZynDbObjectId DrawingTest::sameHandle(ZynDbObjectId id) {
  ZynDbStub* stub = nullptr;
  // The lookup uses just the low part of the handle, as an int. If it finds nothing to put in the
  // stub, the answer is a null id.
  query<IKwHostDatabase>(drawing().implementation())->objectByHandle(static_cast<int>(id.handle().low()), &stub);
  return stub;
}

std::string DrawingTest::picture() {
  // Without this, the answer would also hold what was drawn earlier.
  host.clearPicture();
  for (const ZynDbObjectId id : entitiesOf(drawing().currentSpaceId())) EXPECT_EQ(open(id).draw(), kOk);
  return host.picture();
}
