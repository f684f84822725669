// Every runtime class, as the list of descriptors has them.

#include <map>
#include <string>
#include <vector>

#include <zyndb/symbol_table.h>

#include "tests/support/drawing_test.h"

namespace {

using EveryClassTest = DrawingTest;

std::vector<const ZynClass*> registeredClasses() {
  std::vector<const ZynClass*> classes;
  for (const ZynClass* registered = ZynClass::g_pDesc; registered; registered = registered->next()) {
    classes.push_back(registered);
  }
  return classes;
}

TEST_F(EveryClassTest, IsRegistered) {
  int withFactory = 0;
  int withoutClassId = 0;
  for (const ZynClass* registered : registeredClasses()) {
    withFactory += registered->factory() != nullptr;
    withoutClassId += registered->classId() == GUID{};
  }
  EXPECT_EQ(registeredClasses().size(), 127U);
  EXPECT_EQ(withFactory, 108);
  EXPECT_EQ(withoutClassId, 15);
}

TEST_F(EveryClassTest, IsMadeAndClonedAsItself) {
  for (const ZynClass* registered : registeredClasses()) {
    if (!registered->factory()) continue;
    SCOPED_TRACE(registered->name());
    const std::unique_ptr<ZynObject> made(registered->factory()(nullptr));
    ASSERT_TRUE(made->implementation());
    EXPECT_EQ(made->isA(), registered);
    EXPECT_EQ(ZynDbObject::cast(made.get()), dynamic_cast<ZynDbObject*>(made.get()));
    EXPECT_EQ(ZynDbEntity::cast(made.get()), dynamic_cast<ZynDbEntity*>(made.get()));
    if (!ZynDbObject::cast(made.get())) continue;

    const std::unique_ptr<ZynObject> clone(made->clone());
    ASSERT_TRUE(clone);
    EXPECT_EQ(clone->isA(), registered);
    EXPECT_EQ(clone->isEqualTo(made.get()) != 0, made->isKindOf(ZynDbSymbolTable::desc()));
  }
}

TEST_F(EveryClassTest, ComesBackFromAFileAsItself) {
  std::map<const ZynClass*, ZynDbObjectId> added;
  for (const ZynClass* registered : registeredClasses()) {
    if (!registered->factory() || !registered->isDerivedFrom(ZynDbObject::desc())) continue;
    auto* object = static_cast<ZynDbObject*>(registered->factory()(nullptr));
    ASSERT_EQ(drawing().addZynDbObject(added[registered], object), kOk) << registered->name();
    object->close();
  }
  const std::string pictureBefore = picture();

  saveAndReadBack();
  for (const auto& [registered, id] : added) EXPECT_EQ(sameHandle(id).objectClass(), registered) << registered->name();
  EXPECT_EQ(picture(), pictureBefore);
}

}  // namespace
