#pragma once

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <zyndb/block_table.h>
#include <zyndb/database.h>
#include <zyndb/entity.h>
#include <zyndb/open.h>
#include <zynhost/application.h>

using Plenk::kOk;
using ZynDb::kOpenForRead;
using ZynDb::kOpenForWrite;

/// Throws when the id does not open as a `T`, which fails the test.
ZynDbObject& openAs(ZynDbObjectId id, ZynDb::OpenMode mode, const ZynClass* runtimeClass);
template <class T = ZynDbEntity>
T& open(ZynDbObjectId id, ZynDb::OpenMode mode = kOpenForRead) {
  return static_cast<T&>(openAs(id, mode, T::desc()));
}

/// The text of an automation string, which is freed.
std::wstring take(wchar_t* text);
std::wstring nameOf(const ZynDbSymbolTableRecord& record);
/// The ids of a block's entities that are not erased.
std::vector<ZynDbObjectId> entitiesOf(ZynDbObjectId block);
/// Takes over the wrappers that an operation has appended to an array.
template <class T = ZynDbEntity>
std::vector<std::unique_ptr<T>> own(const ZynArray<void*>& wrappers) {
  std::vector<std::unique_ptr<T>> owned;
  for (void* wrapper : wrappers) owned.emplace_back(static_cast<T*>(wrapper));
  return owned;
}
/// The code of the `ZynException` that the action throws, or `S_OK`.
template <class Action>
HRESULT thrownBy(Action action) {
  try {
    action();
  } catch (const ZynException& exception) {
    return exception.code();
  }
  return S_OK;
}

/// About the origin, by a factor of its own along each axis of the plane.
ZynGeMatrix3d scalingBy(double x, double y);

::testing::AssertionResult isNear(const ZynGePoint3d& actual, const ZynGePoint3d& expected, double tolerance = 1e-6);
::testing::AssertionResult hasExtents(const ZynDbEntity& entity, const ZynGePoint3d& min, const ZynGePoint3d& max,
                                      double tolerance = 1e-6);

// How values show in a failure's message.
std::ostream& operator<<(std::ostream& out, const ZynGePoint3d& point);
std::ostream& operator<<(std::ostream& out, const ZynGeVector3d& vector);
std::ostream& operator<<(std::ostream& out, const ZynDbObjectId& id);

/// A test that works on the bundled host, as an extension would.
class DrawingTest : public ::testing::Test {
 protected:
  ~DrawingTest() override;

  static ZynDbDatabase& drawing();

  /// Appends the entity to the block, or to the working drawing's current space, and closes it.
  static ZynDbObjectId append(ZynDbEntity* entity, ZynDbObjectId block = {});
  /// Adds the record to the table that has that id, and closes it.
  template <class Table, class Record>
  static ZynDbObjectId addRecord(ZynDbObjectId table, Record* record) {
    ZynDbObjectId id;
    EXPECT_EQ(open<Table>(table, kOpenForWrite).add(id, record), kOk);
    record->close();
    return id;
  }
  static ZynDbObjectId addLayer(const wchar_t* name, ZynDbDatabase& database = drawing());
  static ZynDbObjectId addBlock(const wchar_t* name, ZynDbDatabase& database = drawing());
  /// With the width factors of Western and of Chinese characters.
  static ZynDbObjectId addTextStyle(const wchar_t* name, double west = 1, double china = 1, double oblique = 0);

  /// A name in a folder that is this test's own.
  std::wstring fileNamed(const std::wstring& name);
  /// Saves the working drawing and reads it into a new one, which becomes the working drawing.
  void saveAndReadBack();
  /// The object of the working drawing that has the id's handle: after `saveAndReadBack`, the same object as read.
  static ZynDbObjectId sameHandle(ZynDbObjectId id);

  /// The picture of the working drawing's current space.
  std::string picture();

  zynhost::Application host;

 private:
  std::filesystem::path folder_;
};
