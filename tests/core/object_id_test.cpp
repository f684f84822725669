/*
 * Checks the small value types that name objects and their parts: ids, handles, subentity ids and
 * paths, and id pairs. The stubs behind the ids are plain local variables, so no drawing or
 * application is needed. An id looks up its state in its stub when asked, while comparisons go by
 * the handle and not by the stub's address.
 */
#include <string>

#include <gtest/gtest.h>

#include <zyndb/id_pair.h>
#include <zyndb/subentity.h>

namespace {

TEST(ObjectId, OrdersBySignedHandleAfterTheNullId) {
  // The addresses fall while the handles rise.
  ZynDbStub stubs[] = {{1}, {-1}, {INT32_MIN}};
  // The order is null, INT32_MIN, -1, 1, so the ids at places i and j must compare just as i and j
  // do.
  ZynDbStub* const ascending[] = {nullptr, &stubs[2], &stubs[1], &stubs[0]};
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      const ZynDbObjectId a = ascending[i];
      const ZynDbObjectId b = ascending[j];
      EXPECT_EQ(a != b, i != j);
      EXPECT_EQ(a < b, i < j);
      EXPECT_EQ(a >= ascending[j], i >= j);
      EXPECT_EQ(c5ObjIdIsEqualTo(a, b), i == j);
      EXPECT_EQ(c5ObjIdIsGreaterThan(a, b), i > j);
      EXPECT_EQ(c4ObjIdLessThanOrEqual(i, j), i <= j);
    }
  }
}

TEST(ObjectId, EqualsAnyStubOfItsHandleButNeverANullPointer) {
  ZynDbStub stub{7};
  const ZynDbStub twin{7};
  ZynDbObjectId id;
  EXPECT_EQ(id, ZynDbObjectId::kNull);
  EXPECT_FALSE(id == nullptr);

  id.setFromOldId(ZynDbObjectId(&stub).asOldId());
  EXPECT_EQ(id, ZynDbObjectId(&twin));
  EXPECT_TRUE(id == &stub && &twin == id);
  EXPECT_EQ(id.handle(), ZynDbHandle(7));
}

TEST(ObjectId, IsValidOrErasedByItsStubAndNeitherWhenNull) {
  ZynDbStub stub{-2, kObjFlagAlive};
  ZynDbObjectId id = &stub;
  EXPECT_TRUE(id.isValid() && !id.isErased());
  // The new value replaces the alive flag, and the id reports the change at once because it asks
  // its stub.
  stub.state = kObjFlagInDatabase;
  EXPECT_TRUE(!id.isValid() && id.isErased());
  EXPECT_EQ(id.handle().low(), -2);
  EXPECT_EQ(id.handle().high(), 0);
  id.setNull();
  EXPECT_TRUE(!id.isValid() && !id.isErased() && id.handle().isNull());
}

TEST(Handle, GoesThroughItsRawBytesZerosIncluded) {
  const ZynDbHandle letters(L"ABCDEFGHI");
  // Characters fill the bytes from the low end: A to D are 0x41 to 0x44, which gives 0x44434241.
  // The ninth character, I, is dropped.
  EXPECT_EQ(letters.low(), 0x44434241);
  EXPECT_EQ(letters.high(), 0x48474645);
  EXPECT_EQ(ZynDbHandle(L"AB"), ZynDbHandle(0x4241));

  ZynDbHandle handle;
  handle.setHigh(2);
  handle.setLow(0xFF000100);
  std::wstring text(10, L'?');
  handle.getIntoAsciiBuffer(text.data());
  // The low half gives 00 01 00 FF, the high half 02 00 00 00, then comes a terminator. The tenth
  // character stays untouched.
  EXPECT_EQ(text, (std::wstring{0, 1, 0, 0xFF, 2, 0, 0, 0, 0, L'?'}));
  EXPECT_EQ(handle.compare(ZynDbHandle(text.c_str())), 0);
  // Unequal handles give -1 in either order, so the result cannot be used for sorting.
  EXPECT_EQ(handle.compare(letters), -1);
  EXPECT_EQ(letters.compare(handle), -1);
}

TEST(SubentId, HasAClassOnlyWhileItsTypeSaysSo) {
  int place = 0;
  // The pointer is compared but not followed, so the address of an int will do.
  auto* const someClass = reinterpret_cast<ZynClass*>(&place);
  ZynDbSubentId id(0, 4);
  EXPECT_EQ(id.type(), 0U);
  id.setTypeClass(someClass);
  id.setType(5);
  EXPECT_EQ(id, ZynDbSubentId(someClass, 4));
  id.setType(3);
  EXPECT_EQ(id.typeClass(), nullptr);
  id.setTypeClass(nullptr);
  EXPECT_EQ(id.type(), 3U);
}

TEST(SubentPath, OwnsItsIds) {
  ZynDbStub stub{1};
  ZynDbFullSubentPath path(&stub, 2, 3);
  const ZynDbFullSubentPath copy = path;
  path = kNullSubent;
  EXPECT_TRUE(path.objectIds().isEmpty());
  ASSERT_EQ(copy.objectIds().length(), 1);
  EXPECT_EQ(copy.objectIds()[0], &stub);
  EXPECT_EQ(copy.subentId(), ZynDbSubentId(2, 3));
}

TEST(IdPair, EachFlagIsItsOwn) {
  ZynDbIdPair pair({}, {}, true, false, true);
  pair.setIsPrimary(true);
  pair.setIsOwnerXlated(false);
  EXPECT_TRUE(pair.isCloned() && pair.isPrimary() && !pair.isOwnerXlated());
}

}  // namespace
