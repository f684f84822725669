#include <memory>
#include <vector>

#include <platform/interfaces/db_object.h>
#include <platform/interfaces/transactions.h>
#include <zyndb/layer_table.h>
#include <zyndb/line.h>
#include <zyndb/transactions.h>

#include "tests/support/bare_component.h"
#include "tests/support/drawing_test.h"
#include "tests/support/heap_use.h"

namespace {

class TransactionTest : public DrawingTest {
 protected:
  static ZynDbLine* lineAt(double x) { return new ZynDbLine({x, 0, 0}, {x, 1, 0}); }
  static double xOf(ZynDbObjectId line) { return open<ZynDbLine>(line).startPoint().x; }
  static void moveTo(ZynDbObjectId id, double x) {
    auto& line = open<ZynDbLine>(id, kOpenForWrite);
    line.setStartPoint({x, 0, 0});
    line.close();
  }
  static bool isMarked(ZynDbObjectId object) { return object.stub().state & kObjFlagInTransaction; }

  ZynTransactionManager& manager = *zynTransactionManagerPtr();
  const ZynDbObjectId first = append(lineAt(1));
  const ZynDbObjectId second = append(lineAt(2));
};

TEST_F(TransactionTest, TheHostsManagerListsWhatItOpensAndClosesItAtTheEnd) {
  ASSERT_NE(ZynZynTransactionManager::cast(&manager), nullptr);
  EXPECT_EQ(manager.startTransaction(), nullptr);
  EXPECT_NE(ZynZynTransaction::cast(manager.topTransaction()), nullptr);

  ZynDbObject* a = nullptr;
  ZynDbObject* b = nullptr;
  ASSERT_EQ(manager.getObject(b, second, kOpenForWrite), kOk);
  ASSERT_EQ(manager.getObject(a, first, kOpenForWrite), kOk);
  EXPECT_EQ(manager.getObject(a, {}, kOpenForRead), Plenk::kNullObjectId);
  ZynArray<void*> listed{nullptr, nullptr, nullptr};
  manager.getAllObjects(listed);
  EXPECT_EQ(std::vector(listed.begin(), listed.end()), (std::vector<void*>{b, a}));
  EXPECT_TRUE(isMarked(first));

  ZynDbLine::cast(a)->setStartPoint({7, 0, 0});
  manager.flushGraphics();
  EXPECT_FALSE(a->isWriteEnabled());
  EXPECT_FALSE(isMarked(first) || isMarked(second));
  EXPECT_EQ(manager.numActiveTransactions(), 0);
  EXPECT_EQ(manager.topTransaction(), nullptr);
  EXPECT_EQ(manager.abortTransaction(), kOk);
  EXPECT_EQ(xOf(first), 7);
}

TEST_F(TransactionTest, AbortUnmarksTheObjectsAndALaterCloseCommitsNothingOfIt) {
  manager.startTransaction();
  ZynDbObject* object = nullptr;
  manager.getObject(object, first, kOpenForWrite);
  object->erase();
  manager.abortTransaction();
  object->close();

  ZynArray<void*> listed;
  manager.getAllObjects(listed);
  EXPECT_TRUE(listed.isEmpty());
  EXPECT_FALSE(isMarked(first));
  EXPECT_TRUE(first.isValid());
}

TEST_F(TransactionTest, FlushingReachesAHostThatHoldsGraphicsBackBeforeTheTransactionEnds) {
  struct FlushingHost : Implements<BareComponent, IKwTransactionManager, IKwTransactionFlush> {
    HRESULT getTopTransaction(IKwZynObject** out) override {
      *out = Ref<IKwZynObject>(this).detach();
      return S_OK;
    }
    HRESULT flush() override {
      activeAtFlush = zynTransactionManagerPtr()->numActiveTransactions();
      return S_OK;
    }
    HRESULT start(IKwTransaction*) override { return E_NOTIMPL; }
    HRESULT end() override { return E_NOTIMPL; }
    HRESULT abort() override { return E_NOTIMPL; }
    HRESULT count(int, int*) override { return E_NOTIMPL; }

    int activeAtFlush = -1;
  };
  const auto flushing = makeComponent<FlushingHost>();
  manager.startTransaction();
  ZynZynTransactionManager(flushing.get()).flushGraphics();
  EXPECT_EQ(flushing->activeAtFlush, 1);
  EXPECT_EQ(manager.numActiveTransactions(), 0);
}

TEST_F(TransactionTest, ABlockMadeOfResidentEntitiesGivesThemBack) {
  const ZynDbHandle handle = first.handle();
  manager.startTransaction();
  auto* block = new ZynDbBlockTableRecord;
  block->appendZynDbEntity(&open(first, kOpenForWrite));
  moveTo(first, 5);  // while it is in no drawing
  const ZynDbObjectId blockId = addRecord<ZynDbBlockTable>(drawing().blockTableId(), block);
  ASSERT_EQ(entitiesOf(blockId), std::vector{first});
  manager.abortTransaction();

  EXPECT_TRUE(blockId.isErased());
  EXPECT_EQ(entitiesOf(drawing().currentSpaceId()), (std::vector{first, second}));
  EXPECT_EQ(first.handle(), handle);
  EXPECT_EQ(xOf(first), 1);
  EXPECT_EQ(open(first).layerId(), drawing().layerZero());
}

TEST_F(TransactionTest, WhatTheHostMadeWithinItReadsAsErasedOnceAbortedAndTakesNothing) {
  ZynDbDatabase source(true, true);
  append(lineAt(4), addBlock(L"Part", source));
  append(lineAt(3), source.currentSpaceId());
  const ZynDbObjectId resident = append(lineAt(5));
  manager.startTransaction();
  ZynDbObjectId whole;
  ZynDbObjectId copied;
  ZynDbObjectId nested;
  ASSERT_EQ(drawing().insert(whole, L"Whole", &source), kOk);
  ASSERT_EQ(drawing().insert(copied, L"Part", L"Copied", &source), kOk);
  ASSERT_EQ(open<ZynDbBlockTable>(drawing().blockTableId()).getAt(L"Part", nested), kOk);
  const std::vector blocks{whole, copied, nested};
  std::vector made = blocks;
  for (const ZynDbObjectId block : blocks) made.push_back(entitiesOf(block).at(0));
  manager.abortTransaction();

  const auto& table = open<ZynDbBlockTable>(drawing().blockTableId());
  EXPECT_FALSE(table.has(L"Whole") || table.has(L"Copied") || table.has(L"Part"));
  for (const ZynDbObjectId object : made) {
    ZynDbObject* opened = nullptr;
    EXPECT_EQ(zyndbOpenObject(opened, object, kOpenForRead), Plenk::kObjectErased) << object;
    EXPECT_EQ(zyndbOpenObject(opened, object, kOpenForWrite, /*openErased=*/true), kOk) << object;
    EXPECT_TRUE(object.isErased()) << object;
    for (const int erasing : {1, 0}) EXPECT_EQ(opened->erase(erasing), Plenk::kNotAvailable) << object;
    EXPECT_TRUE(object.isErased()) << object;

    auto* line = new ZynDbLine;
    if (auto* block = ZynDbBlockTableRecord::cast(opened)) {
      EXPECT_EQ(block->appendZynDbEntity(line), Plenk::kNotAvailable) << object;
      EXPECT_TRUE(line->ownerId().isNull());
      EXPECT_EQ(open(resident, kOpenForWrite).setOwnerId(object), Plenk::kNotAvailable) << object;
      EXPECT_EQ(open(resident).ownerId(), drawing().currentSpaceId()) << object;
    }
    delete line;  // still the caller's
  }
}

TEST_F(TransactionTest, WhatAnAbortWithdrewCanBeAddedAgainAndWithdrawnAgain) {
  ZynDbDatabase source(true, true);
  append(lineAt(4), addBlock(L"Part", source));
  manager.startTransaction();
  ZynDbObjectId copied;
  ASSERT_EQ(drawing().insert(copied, L"Part", L"Copied", &source), kOk);
  const ZynDbObjectId line = entitiesOf(copied).at(0);
  manager.abortTransaction();

  // The working drawing takes it on close, another drawing at once.
  for (const ZynDbObjectId space : {drawing().currentSpaceId(), source.currentSpaceId()}) {
    manager.startTransaction();
    ZynDbObject* opened = nullptr;
    ASSERT_EQ(zyndbOpenObject(opened, line, kOpenForWrite, /*openErased=*/true), kOk);
    append(ZynDbEntity::cast(opened), space);
    EXPECT_EQ(entitiesOf(space).back(), line);
    EXPECT_FALSE(line.isErased());
    manager.abortTransaction();
    EXPECT_TRUE(line.isErased());
    EXPECT_EQ(opened->erase(0), Plenk::kNotAvailable);
  }
}

TEST_F(TransactionTest, APlainManagerEndsOnlyTheTransactionThatItStarted) {
  ZynDbZynTransactionManager plain;
  ZynTransaction* own = plain.startTransaction();  // left to the application
  EXPECT_EQ(plain.topTransaction(), own);
  moveTo(first, 10);
  manager.startTransaction();
  moveTo(second, 20);

  plain.endTransaction();
  plain.endTransaction();
  EXPECT_EQ(plain.numActiveTransactions(), 1);
  plain.abortTransaction();
  EXPECT_EQ(plain.numActiveTransactions(), 0);
  plain.abortTransaction();
  EXPECT_EQ(xOf(first), 10);
  EXPECT_EQ(xOf(second), 2);
}

TEST_F(TransactionTest, TheHostsManagerEndsItsOwnTransactionAndNotOneStartedWithinIt) {
  ZynDbZynTransactionManager plain;
  manager.startTransaction();
  moveTo(first, 10);
  const std::unique_ptr<ZynTransaction> inner(plain.startTransaction());
  moveTo(second, 20);

  manager.endTransaction();
  EXPECT_EQ(manager.numActiveTransactions(), 1);
  plain.endTransaction();
  EXPECT_EQ(manager.numActiveTransactions(), 0);
  manager.abortTransaction();
  EXPECT_EQ(xOf(first), 10);
  EXPECT_EQ(xOf(second), 20);
}

TEST_F(TransactionTest, AnEntityComesBackFromAnotherDrawingWithItsHandleAndItsLayer) {
  const ZynDbObjectId layer = addLayer(L"Own");
  open(first, kOpenForWrite).setLayer(layer);
  const ZynDbHandle handle = first.handle();
  ZynDbDatabase other(/*buildDefaultContents=*/true, /*aside=*/true);
  const ZynDbObjectId foreign = addLayer(L"Foreign", other);

  manager.startTransaction();
  moveTo(first, 5);
  append(&open(first, kOpenForWrite), other.currentSpaceId());
  ASSERT_EQ(open(first, kOpenForWrite).setLayer(foreign), kOk);
  manager.abortTransaction();

  EXPECT_EQ(entitiesOf(drawing().currentSpaceId()), (std::vector{first, second}));
  EXPECT_EQ(first.handle(), handle);
  EXPECT_EQ(sameHandle(first), first);
  EXPECT_EQ(open(first).layerId(), layer);
  EXPECT_FALSE(open<ZynDbLayerTable>(other.layerTableId()).has(L"Own"));
  EXPECT_FALSE(open<ZynDbLayerTable>(drawing().layerTableId()).has(L"Foreign"));
}

TEST_F(TransactionTest, ADrawingMayEndOrBeReadOverWithinATransactionWhichThenKeepsItAsRead) {
  const std::wstring file = fileNamed(L"before");
  ASSERT_EQ(drawing().saveAs(file.c_str(), false, ZynDb::kJvrCurrent), kOk);
  const ZynDbObjectId unsaved = append(lineAt(3));
  manager.startTransaction();
  manager.startTransaction();
  {
    ZynDbDatabase other(/*buildDefaultContents=*/true, /*aside=*/true);
    ZynDbObject* object = nullptr;
    manager.getObject(object, append(lineAt(3), other.currentSpaceId()), kOpenForWrite);
  }
  manager.endTransaction();
  moveTo(first, 10);
  drawing().setOrthomode(true);
  ASSERT_EQ(drawing().readJvrFile(file.c_str()), kOk);
  moveTo(sameHandle(second), 20);
  manager.abortTransaction();

  EXPECT_EQ(xOf(sameHandle(first)), 1);
  EXPECT_EQ(xOf(sameHandle(second)), 2);
  // What the read replaced does not come back.
  EXPECT_EQ(entitiesOf(drawing().currentSpaceId()), (std::vector{sameHandle(first), sameHandle(second)}));
  EXPECT_FALSE(unsaved.isValid());
}

TEST_F(TransactionTest, ADrawingIsNotReadOverWhileItHoldsWhatAnAbortWouldGiveBackToAnother) {
  const std::wstring file = fileNamed(L"before");
  ASSERT_EQ(drawing().saveAs(file.c_str(), false, ZynDb::kJvrCurrent), kOk);
  ZynDbDatabase other(/*buildDefaultContents=*/true, /*aside=*/true);
  const ZynDbObjectId taken = append(lineAt(7), other.currentSpaceId());

  manager.startTransaction();
  append(&open(taken, kOpenForWrite), drawing().currentSpaceId());
  EXPECT_EQ(drawing().readJvrFile(file.c_str()), Plenk::kNotApplicable);
  EXPECT_EQ(entitiesOf(drawing().currentSpaceId()), (std::vector{first, second, taken}));
  manager.abortTransaction();
  EXPECT_EQ(entitiesOf(other.currentSpaceId()), std::vector{taken});
  EXPECT_EQ(xOf(taken), 7);
  EXPECT_EQ(drawing().readJvrFile(file.c_str()), kOk);
}

TEST_F(TransactionTest, NestingHasNoLimit) {
  constexpr int kDepth = 300;
  for (int depth = 1; depth <= kDepth; ++depth) {
    manager.startTransaction();
    moveTo(first, depth + 1);
  }
  for (int depth = kDepth; depth >= 1; --depth) {
    moveTo(first, -1);
    manager.abortTransaction();
    ASSERT_EQ(xOf(first), depth);
  }
}

TEST_F(TransactionTest, FinishedTransactionsLeaveMemoryFlat) {
  ZynDbZynTransactionManager plain;
  const auto growth = heapGrowth(500, [&] {
    const std::unique_ptr<ZynTransaction> outer(plain.startTransaction());
    manager.startTransaction();
    manager.topTransaction();
    moveTo(first, 5);
    manager.abortTransaction();
    moveTo(second, 6);
    plain.endTransaction();
  });
  EXPECT_LT(growth, 2000);
}

}  // namespace
