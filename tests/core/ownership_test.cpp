// Much of what these tests hold is held by the address and leak sanitizers.

#include <optional>

#include <zyndb/host_services.h>
#include <zyndb/layer_table.h>
#include <zyndb/line.h>

#include "tests/support/drawing_test.h"
#include "tests/support/heap_use.h"

namespace {

using OwnershipTest = DrawingTest;

class WatchedLine : public ZynDbLine {
 public:
  explicit WatchedLine(bool& deleted) : deleted_(deleted) {}
  ~WatchedLine() override { deleted_ = true; }

 private:
  bool& deleted_;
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
