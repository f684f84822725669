/*
 * Checks how an object in a drawing obeys its open state: what is refused while it is closed or
 * open for less, how closing, upgrading, downgrading and erasing change that state, and what
 * opening by id returns when it fails. The fixture appends one line to the current space and keeps
 * both wrapper and id, so a test can open the object by its id and watch the effect through the
 * wrapper.
 */
#include <zyndb/layer_table.h>
#include <zyndb/line.h>

#include "tests/support/drawing_test.h"

namespace {

// id is initialised by appending line, so line has to be declared first. The append leaves the
// object closed, and a test has to open it before reading or writing.
class ObjectTest : public DrawingTest {
 protected:
  ZynDbLine* line = new ZynDbLine({1, 2, 0}, {3, 4, 0});
  const ZynDbObjectId id = append(line);

  // Returns S_OK when nothing is thrown, so a test can compare a permitted call and a denied one
  // in the same way. write() does likewise.
  HRESULT read() {
    return thrownBy([&] { line->startPoint(); });
  }
  HRESULT write() {
    return thrownBy([&] { line->setStartPoint({9, 9, 0}); });
  }
};

TEST_F(ObjectTest, IsRefusedWhatItIsNotOpenFor) {
  EXPECT_EQ(read(), kReadDenied);
  EXPECT_EQ(write(), kWriteDenied);

  open(id, ZynDb::kOpenForNotify);
  EXPECT_EQ(read(), kReadDenied);
  EXPECT_NO_THROW(line->assertNotifyEnabled());

  open(id, kOpenForRead);
  EXPECT_EQ(write(), kWriteDenied);
  EXPECT_EQ(line->startPoint(), ZynGePoint3d(1, 2, 0));
}

TEST_F(ObjectTest, DenialTellsWhereItWasRaised) {
  try {
    line->erase();
    FAIL();
  } catch (const ZynException& denial) {
    EXPECT_STREQ(denial.what(), "Object write denied in ZYN");
    EXPECT_EQ(denial.source(), "ZynDbObject");
    EXPECT_EQ(denial.line(), 360);
  }
}

TEST_F(ObjectTest, CloseEndsTheOpenStateOnlyWhenItCommits) {
  // Nothing has been changed yet, so this close commits nothing and the object stays open for
  // writing. The write below then succeeds, and the close after it has a change to commit, which
  // ends the open state.
  open(id, kOpenForWrite).close();
  EXPECT_EQ(write(), S_OK);
  line->close();
  EXPECT_EQ(read(), kReadDenied);

  // The commit has cleared the change, so there is nothing left for this close.
  open(id).close();
  EXPECT_EQ(line->startPoint(), ZynGePoint3d(9, 9, 0));
}

TEST_F(ObjectTest, AnOwnerThatCouldNeverHoldTheObjectIsRefused) {
  auto& opened = open(id, kOpenForWrite);
  // The object is offered as its own owner. The refusal leaves the old owner in place.
  EXPECT_EQ(opened.setOwnerId(id), Plenk::kNotAvailable);
  EXPECT_EQ(opened.ownerId(), drawing().currentSpaceId());
  EXPECT_EQ(opened.setOwnerId(drawing().currentSpaceId()), kOk);
}

TEST_F(ObjectTest, UpgradesAndDowngrades) {
  open(id);
  EXPECT_EQ(line->downgradeOpen(), Plenk::kNotOpenForWrite);
  EXPECT_EQ(line->upgradeOpen(), kOk);
  EXPECT_EQ(line->upgradeOpen(), Plenk::kAlreadyOpenForWrite);
  EXPECT_EQ(line->downgradeOpen(), kOk);
  EXPECT_EQ(write(), kWriteDenied);
  EXPECT_EQ(read(), S_OK);
}

TEST_F(ObjectTest, ErasedObjectOpensOnlyOnRequestAndCanComeBack) {
  open(id, kOpenForWrite).erase();
  line->close();
  ZynDbObject* object = nullptr;
  EXPECT_EQ(zyndbOpenObject(object, id, kOpenForRead), Plenk::kObjectErased);
  EXPECT_TRUE(id.isErased());
  EXPECT_TRUE(entitiesOf(drawing().currentSpaceId()).empty());

  ASSERT_EQ(zyndbOpenObject(object, id, kOpenForWrite, true), kOk);
  // An erased object opened for writing still denies the write until upgradeOpen() is called.
  EXPECT_EQ(write(), kWriteDenied);
  object->upgradeOpen();
  // A zero argument takes the erasure back, and after the close the line is found in its space
  // again.
  object->erase(0);
  object->close();
  EXPECT_EQ(entitiesOf(drawing().currentSpaceId()), std::vector{id});
}

TEST_F(ObjectTest, OpeningAsAnotherClassOpensNothing) {
  const ZynDbObjectId layer = addLayer(L"Other");
  // Starts at line and not at null, so the last check of this part can show that a refused opening
  // leaves the pointer alone.
  ZynDbEntity* entity = line;
  EXPECT_EQ(zyndbOpenObject(entity, layer, kOpenForWrite), Plenk::kWrongObjectClass);
  EXPECT_EQ(zyndbOpenObject(entity, layer, kOpenForWrite, true), Plenk::kWrongObjectClass);
  EXPECT_EQ(zyndbOpenObject(entity, ZynDbObjectId::kNull, kOpenForRead), Plenk::kNullObjectId);
  EXPECT_EQ(entity, line);

  ZynDbObject* object = nullptr;
  EXPECT_EQ(zyndbOpenZynDbObject(object, layer, kOpenForWrite, ZynDbLine::desc()), Plenk::kWrongObjectClass);
  // This form does hand out the object along with the error, but does not open it for writing.
  ASSERT_TRUE(ZynDbLayerTableRecord::cast(object));
  EXPECT_FALSE(object->isWriteEnabled());
}

TEST_F(ObjectTest, KnowsItsPlace) {
  EXPECT_EQ(&open(id), line);
  EXPECT_EQ(line->ownerId(), drawing().currentSpaceId());
  EXPECT_EQ(line->database(), &drawing());
  EXPECT_EQ(id.database(), &drawing());
  EXPECT_EQ(id.objectClass(), ZynDbLine::desc());
  ZynDbHandle handle;
  line->getZynDbHandle(handle);
  EXPECT_EQ(handle, id.handle());
}

TEST_F(ObjectTest, CloneIsAnotherObjectAndCopyFromTakesOnlyItsOwnKind) {
  // The clone is in no drawing, so nothing else would free it and the test has to own it.
  const std::unique_ptr<ZynDbLine> clone(ZynDbLine::cast(line->clone()));
  clone->setEndPoint({7, 7, 0});
  EXPECT_EQ(clone->database(), nullptr);
  EXPECT_EQ(clone->startPoint(), ZynGePoint3d(1, 2, 0));
  EXPECT_EQ(open<ZynDbLine>(id).endPoint(), ZynGePoint3d(3, 4, 0));

  EXPECT_EQ(line->copyFrom(clone.get()), kOk);
  EXPECT_EQ(line->endPoint(), ZynGePoint3d(7, 7, 0));
  const ZynDbLayerTableRecord layer;
  EXPECT_EQ(line->copyFrom(&layer), Plenk::kWrongObjectClass);
}

TEST_F(ObjectTest, EveryRegisteredClassDescendsFromTheRoot) {
  // The registered classes form a linked list that starts at g_pDesc and ends with null.
  for (const ZynClass* registered = ZynClass::g_pDesc; registered; registered = registered->next()) {
    EXPECT_TRUE(registered->isDerivedFrom(ZynObject::desc())) << registered->name();
  }
  EXPECT_EQ(ZynDbCurve::cast(line), line);
  EXPECT_EQ(ZynDbLayerTable::cast(line), nullptr);
  GUID classId;
  line->getClassID(&classId);
  EXPECT_EQ(classId, "17ECF72D-C046-4E9A-8416-FD8220FD33B5"_guid);
}

}  // namespace
