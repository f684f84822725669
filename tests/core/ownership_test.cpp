// Much of what these tests hold is held by the address and leak sanitizers.

#include <functional>
#include <optional>
#include <utility>

#include <zyndb/host_services.h>
#include <zyndb/layer_table.h>
#include <zyndb/line.h>
#include <zyndb/transactions.h>

#include "tests/support/drawing_test.h"
#include "tests/support/heap_use.h"

namespace {

using OwnershipTest = DrawingTest;

class WatchedLine : public ZynDbLine {
 public:
  explicit WatchedLine(std::function<void()> atEnd) : atEnd_(std::move(atEnd)) {}
  explicit WatchedLine(bool& deleted) : WatchedLine([&deleted] { deleted = true; }) {}
  ~WatchedLine() override { atEnd_(); }

 private:
  std::function<void()> atEnd_;
};

Plenk::ErrorStatus openStatus(ZynDbObjectId id) {
  ZynDbObject* object = nullptr;
  return zyndbOpenObject(object, id, kOpenForRead);
}

TEST_F(OwnershipTest, AnObjectInADrawingOutlivesItsWrappers) {
  ZynDbObjectId id;
  {
    ZynDbLine onStack({1, 0, 0}, {2, 0, 0});
    id = append(&onStack);
  }
  auto& made = open<ZynDbLine>(id, kOpenForWrite);
  ZynDbLine copy = made;
  delete &made;

  copy.setEndPoint({5, 0, 0});
  EXPECT_EQ(open<ZynDbLine>(id).endPoint(), ZynGePoint3d(5, 0, 0));
}

TEST_F(OwnershipTest, AnObjectInNoDrawingGoesWithItsLastWrapper) {
  std::optional<ZynDbLine> first(std::in_place, ZynGePoint3d(1, 0, 0), ZynGePoint3d(2, 0, 0));
  const ZynDbObjectId id = first->objectId();
  ZynDbLine second;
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

  auto copy = std::make_unique<ZynDbDatabase>(*side);
  side.reset();
  EXPECT_EQ(id.database(), copy.get());
  EXPECT_FALSE(deleted);

  copy.reset();
  EXPECT_TRUE(deleted);
  EXPECT_EQ(openStatus(id), Plenk::kNotAvailable);
  EXPECT_EQ(onStack.endPoint(), ZynGePoint3d(2, 0, 0));
}

TEST_F(OwnershipTest, TheWorkingDrawingOutlivesItsWrapper) {
  ZynDbObjectId id;
  {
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
    delete &line;
  });
  EXPECT_LT(growth, 2000);
}

TEST_F(OwnershipTest, WhatAnAbortTakesOutGoesWithItsLastWrapper) {
  ZynTransactionManager& manager = *zynTransactionManagerPtr();
  ZynDbObjectId closed;
  ZynDbObjectId neverClosed;
  {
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
  side->setOrthomode(true);
  side.reset();
  EXPECT_EQ(openStatus(layer), Plenk::kNotAvailable);
  zynTransactionManagerPtr()->abortTransaction();
}

TEST_F(OwnershipTest, AnOwnerMayGoBeforeTheCloseOfWhatWasAddedToIt) {
  ZynDbLayerTableRecord layer;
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
    new ZynDbDatabase(/*buildDefaultContents=*/true, /*aside=*/false);
  }
  EXPECT_TRUE(hadWorkingDrawing);
}

TEST(Ownership, AnObjectThatOutlivesItsApplicationHasAHandleOfItsOwnInTheNext) {
  std::optional<zynhost::Application> host(std::in_place);
  ZynDbLine survivor;
  ZynDbHandle handle;
  survivor.getZynDbHandle(handle);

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

}  // namespace
