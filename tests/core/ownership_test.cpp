// Much of what these tests hold is held by the address and leak sanitizers.

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include <platform/component/ref.h>
#include <platform/interfaces/database.h>
#include <zyndb/host_services.h>
#include <zyndb/layer_table.h>
#include <zyndb/line.h>
#include <zyndb/transactions.h>

#include "tests/support/drawing_test.h"
#include "tests/support/heap_use.h"

namespace {

using OwnershipTest = DrawingTest;

// Runs a function when the wrapper itself is deleted, which shows when a drawing or application
// frees what was left to it. Whatever the function refers to has to outlive the line.
class WatchedLine : public ZynDbLine {
 public:
  explicit WatchedLine(std::function<void()> atEnd) : atEnd_(std::move(atEnd)) {}
  explicit WatchedLine(bool& deleted) : WatchedLine([&deleted] { deleted = true; }) {}
  ~WatchedLine() override { atEnd_(); }

 private:
  std::function<void()> atEnd_;
};

// Tells the stages of an object's end apart by status: kObjectErased while an erased object is
// still held, kNotAvailable once it is gone.
Plenk::ErrorStatus openStatus(ZynDbObjectId id) {
  ZynDbObject* object = nullptr;
  return zyndbOpenObject(object, id, kOpenForRead);
}

/// Lines added to the drawing by the form that hands out their ids.
std::vector<ZynDbObjectId> appendLines(
    int count, const ZynDbDatabase& drawing = *zyndbHostApplicationServices()->workingDatabase()) {
  auto& space = open<ZynDbBlockTableRecord>(drawing.currentSpaceId(), kOpenForWrite);
  std::vector<ZynDbObjectId> ids(count);
  for (ZynDbObjectId& id : ids) {
    auto* line = new ZynDbLine({0, 0, 0}, {1, 0, 0});
    EXPECT_EQ(space.appendZynDbEntity(id, line), kOk);
    // The first close gives up the maker's reference, which leaves the line to its drawing.
    line->close();
  }
  space.close();
  return ids;
}

/// The ids of all objects of the working drawing.
std::vector<ZynDbObjectId> idsOfAll() {
  const auto& drawing = *zyndbHostApplicationServices()->workingDatabase();
  const auto stubs = fetchValue(query<IKwDatabase>(drawing.implementation()), &IKwDatabase::getStubList);
  return {stubs.begin(), stubs.end()};
}

// Ids compare by handle, so they cannot show that two objects used the same stub one after the
// other. The addresses can.
std::set<const ZynDbStub*> stubsOf(const std::vector<ZynDbObjectId>& ids) {
  std::set<const ZynDbStub*> stubs;
  for (const ZynDbObjectId id : ids) stubs.insert(zyn::stubAddress(id));
  return stubs;
}

/// More than the stubs that an ended drawing of a few lines gives up, so that the next drawing takes them all again.
constexpr int kLinesToTakeOver = 1500;

TEST_F(OwnershipTest, AnObjectInADrawingOutlivesItsWrappers) {
  ZynDbObjectId id;
  {
    ZynDbLine onStack({1, 0, 0}, {2, 0, 0});
    id = append(&onStack);
  }
  auto& made = open<ZynDbLine>(id, kOpenForWrite);
  ZynDbLine copy = made;
  // copy shares the object with made, and the drawing holds it too, so the deletion ends a wrapper
  // and not the object. The object also stays open for writing, which the next change needs.
  delete &made;

  copy.setEndPoint({5, 0, 0});
  EXPECT_EQ(open<ZynDbLine>(id).endPoint(), ZynGePoint3d(5, 0, 0));
}

TEST_F(OwnershipTest, AnObjectInNoDrawingGoesWithItsLastWrapper) {
  std::optional<ZynDbLine> first(std::in_place, ZynGePoint3d(1, 0, 0), ZynGePoint3d(2, 0, 0));
  const ZynDbObjectId id = first->objectId();
  ZynDbLine second;
  // The assignment makes second share the object of first, so the object survives the reset below.
  // Assigning a new line to second then drops the last hold on it.
  second = *first;
  first.reset();
  EXPECT_EQ(open<ZynDbLine>(id).startPoint(), ZynGePoint3d(1, 0, 0));

  second = ZynDbLine();
  EXPECT_EQ(openStatus(id), Plenk::kNotAvailable);
  EXPECT_EQ(id.database(), nullptr);
}

TEST_F(OwnershipTest, ADrawingEndsWithItsLastWrapperAndFreesWhatWasLeftToIt) {
  bool deleted = false;
  ZynDbLine onStack({1, 0, 0}, {2, 0, 0});
  auto side = std::make_unique<ZynDbDatabase>(true, true);
  const ZynDbObjectId id = append(new WatchedLine(deleted), side->currentSpaceId());
  append(&onStack, side->currentSpaceId());
  open<ZynDbLine>(id, kOpenForWrite).setEndPoint({1, 1, 0});

  // Copying the wrapper of a drawing does not copy the drawing. After the reset, the id names the
  // remaining wrapper as its database.
  auto copy = std::make_unique<ZynDbDatabase>(*side);
  side.reset();
  EXPECT_EQ(id.database(), copy.get());
  EXPECT_FALSE(deleted);

  copy.reset();
  EXPECT_TRUE(deleted);
  EXPECT_EQ(openStatus(id), Plenk::kNotAvailable);
  // The wrapper on the stack holds its object, so its values can still be read after the drawing
  // has ended.
  EXPECT_EQ(onStack.endPoint(), ZynGePoint3d(2, 0, 0));
}

TEST_F(OwnershipTest, TheWorkingDrawingOutlivesItsWrapper) {
  ZynDbObjectId id;
  {
    // With aside false it becomes the working drawing, so drawing() means this one after the
    // block.
    ZynDbDatabase working(true, false);
    id = append(new ZynDbLine);
  }
  EXPECT_EQ(entitiesOf(drawing().currentSpaceId()), std::vector{id});
}

TEST_F(OwnershipTest, TemporariesLeaveMemoryFlat) {
  const ZynDbObjectId id = append(new ZynDbLine({0, 0, 0}, {1, 0, 0}));
  const auto growth = heapGrowth(500, [&] {
    auto& line = open<ZynDbLine>(id, kOpenForWrite);
    ZynArray<void*> made;
    line.getOffsetCurves(1, made);
    line.explode(made);
    own(made);
    line.setEndPoint({2, 0, 0});
    line.close();
    // Ends the wrapper that open() returned. The object stays in the drawing, so the next run can
    // open it by its id again.
    delete &line;
  });
  EXPECT_LT(growth, 2000);
}

TEST_F(OwnershipTest, WhatAnAbortTakesOutGoesWithItsLastWrapper) {
  ZynTransactionManager& manager = *zynTransactionManagerPtr();
  ZynDbObjectId closed;
  ZynDbObjectId neverClosed;
  {
    // Both wrappers are made before the transaction and outlive its abort, so the objects are
    // erased but still held until the block ends. One is closed by append(), the other is never
    // closed.
    ZynDbLine onStack;
    const auto onHeap = std::make_unique<ZynDbLine>();
    manager.startTransaction();
    closed = append(&onStack);
    drawing().addZynDbObject(neverClosed, onHeap.get());
    manager.abortTransaction();
    EXPECT_EQ(openStatus(closed), Plenk::kObjectErased);
    EXPECT_EQ(openStatus(neverClosed), Plenk::kObjectErased);
  }
  EXPECT_EQ(openStatus(closed), Plenk::kNotAvailable);
  EXPECT_EQ(openStatus(neverClosed), Plenk::kNotAvailable);
}

TEST_F(OwnershipTest, AnAbortLeavesAWrapperToTheDrawingThatItWasAddedTo) {
  bool deleted = false;
  auto side = std::make_unique<ZynDbDatabase>(true, true);
  zynTransactionManagerPtr()->startTransaction();
  // The line goes into the side drawing, not the working one. The abort takes it out, but its
  // wrapper stays with side and is deleted when side ends.
  side->addZynDbObject(new WatchedLine(deleted));
  zynTransactionManagerPtr()->abortTransaction();
  EXPECT_FALSE(deleted);
  side.reset();
  EXPECT_TRUE(deleted);
}

TEST_F(OwnershipTest, AnOpenTransactionKeepsNoDrawingAlive) {
  auto side = std::make_unique<ZynDbDatabase>(true, true);
  const ZynDbObjectId layer = side->layerZero();
  zynTransactionManagerPtr()->startTransaction();
  // Makes a change to side inside the transaction, which must not keep the drawing alive. The
  // abort at the end then runs after the drawing has gone.
  side->setOrthomode(true);
  side.reset();
  EXPECT_EQ(openStatus(layer), Plenk::kNotAvailable);
  zynTransactionManagerPtr()->abortTransaction();
}

TEST_F(OwnershipTest, AnOwnerMayGoBeforeTheCloseOfWhatWasAddedToIt) {
  ZynDbLayerTableRecord layer;
  // The layer table is a temporary that is gone at the end of this statement, so the layer is
  // closed when its owner no longer exists.
  ASSERT_EQ(ZynDbLayerTable().add(&layer), kOk);
  EXPECT_EQ(layer.close(), kOk);
  EXPECT_TRUE(layer.ownerId().isNull());
}

TEST(Ownership, TheWorkingDrawingEndsLast) {
  bool hadWorkingDrawing = false;
  {
    const zynhost::Application host;
    auto* line = new WatchedLine(
        [&] { hadWorkingDrawing = zyndbHostApplicationServices()->workingDatabase()->layerZero().isValid(); });
    zyndbHostApplicationServices()->workingDatabase()->addZynDbObject(line);
    line->close();
    // Takes over as the working drawing, so the one that holds the line is no longer it when the
    // application ends.
    new ZynDbDatabase(/*buildDefaultContents=*/true, /*aside=*/false);
  }
  EXPECT_TRUE(hadWorkingDrawing);
}

TEST(Ownership, AnObjectThatOutlivesItsApplicationHasAHandleOfItsOwnInTheNext) {
  std::optional<zynhost::Application> host(std::in_place);
  ZynDbLine survivor;
  ZynDbHandle handle;
  // Asks for the handle while the first application is running, so the survivor enters the next
  // one with a handle that a newcomer might also be given.
  survivor.getZynDbHandle(handle);

  // emplace() destroys the old application before it makes the new one, so the two never overlap.
  host.emplace();
  ZynDbLine newcomer;
  for (ZynDbLine* line : {&newcomer, &survivor}) {
    zyndbHostApplicationServices()->workingDatabase()->addZynDbObject(line);
    line->objectId();
    line->close();
  }
  EXPECT_NE(newcomer.objectId(), survivor.objectId());
}

TEST(Ownership, TheApplicationFreesWhatWasAddedButNeverClosed) {
  bool deleted = false;
  ZynDbObjectId id;
  {
    const zynhost::Application host;
    ZynDbDatabase& drawing = *zyndbHostApplicationServices()->workingDatabase();
    drawing.addZynDbObject(id, new WatchedLine(deleted));
    drawing.addZynDbObject(new ZynDbLine);
  }
  EXPECT_TRUE(deleted);
  EXPECT_EQ(openStatus(id), Plenk::kNotAvailable);
}

TEST(Ownership, TheIdsOfAnEndedDrawingNameNoneOfTheObjectsThatTakeOverTheirStubs) {
  std::optional<zynhost::Application> host(std::in_place);
  const std::vector<ZynDbObjectId> ended = appendLines(3);
  host.emplace();
  appendLines(kLinesToTakeOver);

  const std::vector<ZynDbObjectId> next = idsOfAll();
  const std::set<const ZynDbStub*> taken = stubsOf(next);
  for (const ZynDbObjectId id : ended) {
    // Makes sure that the stub has really been taken over. Without that, the checks below would
    // say nothing about an old id whose stub serves another object.
    ASSERT_TRUE(taken.contains(zyn::stubAddress(id)));
    EXPECT_TRUE(id.isErased() && !id.isValid() && id.handle().isNull());
    EXPECT_EQ(id.database(), nullptr);
    EXPECT_EQ(id.objectClass(), nullptr);
    EXPECT_EQ(openStatus(id), Plenk::kNotAvailable);
    EXPECT_EQ(std::count(next.begin(), next.end(), id), 0);
  }
}

TEST(Ownership, DrawingsOneAfterAnotherTakeTheStubsOfTheFirst) {
  constexpr int kLines = 2000;
  const zynhost::Application host;
  std::set<const ZynDbStub*> taken;
  for (int round = 0; round < 4; ++round) {
    const ZynDbDatabase drawing(/*buildDefaultContents=*/true, /*aside=*/true);
    // The drawing ends with each round, so its stubs are free for the next one, and the set grows
    // just by addresses not seen before.
    taken.merge(stubsOf(appendLines(kLines, drawing)));
  }
  // Four rounds with new stubs each would give at least 8000 addresses, well over the limit of
  // 4000.
  EXPECT_LT(taken.size(), 2 * kLines);
}

TEST(Ownership, AThreadGivesItsStubsToTheOthersWhenItsApplicationEnds) {
  const ZynDbStub* left = nullptr;
  // The thread is joined at once, so its application has ended before the one below starts. The
  // address it leaves behind is compared but not followed.
  std::thread([&] {
    const zynhost::Application host;
    left = zyn::stubAddress(appendLines(1).front());
  }).join();
  const zynhost::Application host;
  appendLines(kLinesToTakeOver);
  EXPECT_TRUE(stubsOf(idsOfAll()).contains(left));
}

}  // namespace
