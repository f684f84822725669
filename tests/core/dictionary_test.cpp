#include <memory>
#include <string>
#include <vector>

#include <zyndb/dictionary.h>
#include <zyndb/extension_record.h>
#include <zyndb/proxy_object.h>
#include <zyndb/registry.h>

#include "tests/support/drawing_test.h"

namespace {

using Iterator = std::unique_ptr<ZynDbDictionaryIterator>;

class DictionaryTest : public DrawingTest {
 protected:
  static ZynDbDictionary& root() {
    ZynDbDictionary* dictionary = nullptr;
    EXPECT_EQ(drawing().getNamedObjectsDictionary(dictionary, kOpenForWrite), kOk);
    return *dictionary;
  }
  static ZynDbObjectId put(const wchar_t* name, ZynDbObject* object, ZynDbDictionary& dictionary = root()) {
    ZynDbObjectId id;
    EXPECT_EQ(dictionary.setAt(name, object, id), kOk);
    return id;
  }
  static ZynDbObjectId idAt(const wchar_t* name, const ZynDbDictionary& dictionary = root()) {
    ZynDbObjectId id;
    dictionary.getAt(name, id);
    return id;
  }
};

TEST_F(DictionaryTest, EntriesAreFoundByNameAndIdAlsoAfterReading) {
  const ZynDbObjectId inner = put(L"Inner", new ZynDbDictionary);
  const ZynDbObjectId record = put(L"Größe", new ZynDbXrecord, open<ZynDbDictionary>(inner, kOpenForWrite));
  auto* maker = new ZynDbProxyObject;
  const ZynDbObjectId proxy = put(L"Without a name of its own", maker);
  EXPECT_NE(&open<ZynDbProxyObject>(proxy), maker);
  saveAndReadBack();

  EXPECT_EQ(root().objectId(), drawing().namedObjectsDictionaryId());
  EXPECT_EQ(root().numEntries(), 2U);
  EXPECT_TRUE(root().has(sameHandle(inner)));
  EXPECT_FALSE(root().has(sameHandle(record)));
  EXPECT_EQ(idAt(L"GRÖßE", open<ZynDbDictionary>(idAt(L"inner"))), record);
  EXPECT_EQ(open<ZynDbXrecord>(sameHandle(record)).ownerId(), inner);

  ZynDbObject* found = nullptr;
  ASSERT_EQ(root().getAt(L"without a name of its own", found, kOpenForWrite), kOk);
  EXPECT_NE(ZynDbProxyObject::cast(found), nullptr);
  EXPECT_FALSE(found->isWriteEnabled());
  wchar_t* name = nullptr;
  ASSERT_EQ(root().nameAt(sameHandle(proxy), name), kOk);
  EXPECT_EQ(take(name), L"Without a name of its own");

  EXPECT_TRUE(root().setName(L"INNER", L"Renamed"));
  EXPECT_EQ(idAt(L"Renamed"), inner);
  EXPECT_FALSE(root().setName(L"Without a name of its own", L"Renamed"));
}

TEST_F(DictionaryTest, WhatIsMissingOrRemovedIsNotFound) {
  const ZynDbObjectId a = put(L"A", new ZynDbXrecord);
  const ZynDbObjectId b = put(L"B", new ZynDbXrecord);
  put(L"C", new ZynDbXrecord);
  ZynDbObjectId id;
  EXPECT_EQ(root().remove(L"a", id), kOk);
  EXPECT_EQ(id, a);
  EXPECT_EQ(root().remove(b), kOk);
  EXPECT_EQ(root().numEntries(), 1U);

  ZynDbObject* object = nullptr;
  wchar_t* name = nullptr;
  EXPECT_EQ(root().getAt(L"A", object, kOpenForRead), Plenk::kKeyNotFound);
  EXPECT_EQ(root().getAt(L"A", id), Plenk::kNotAvailable);
  EXPECT_EQ(root().nameAt(b, name), Plenk::kNotAvailable);
  EXPECT_EQ(root().remove(L"B"), Plenk::kKeyNotFound);
  EXPECT_EQ(root().remove(a), Plenk::kKeyNotFound);
  EXPECT_EQ(root().remove(nullptr), Plenk::kNullKey);
  EXPECT_EQ(thrownBy([] { root().has(nullptr); }), E_FAIL);

  ZynDbDictionary* dictionary = &root();
  dictionary->downgradeOpen();
  drawing().getNamedObjectsDictionary(dictionary, ZynDb::kOpenForNotify);
  EXPECT_TRUE(dictionary->has(L"C"));
  EXPECT_EQ(thrownBy([&] { dictionary->remove(L"C"); }), kWriteDenied);
}

TEST_F(DictionaryTest, AnEntryGivesWayOnlyToAnObjectThatIsTaken) {
  auto* record = new ZynDbXrecord;
  const ZynDbObjectId first = put(L"Key", record);
  ZynDbObjectId id;
  for (ZynDbObject* refused : std::vector<ZynDbObject*>{nullptr, &root(), &open<ZynDbObject>(drawing().layerZero()),
                                                        &open<ZynDbObject>(drawing().UCSTableId())}) {
    EXPECT_EQ(root().setAt(L"Key", refused, id), Plenk::kNotAvailable);
  }
  EXPECT_EQ(put(L"Key", record), first);
  EXPECT_EQ(idAt(L"Key"), first);

  const ZynDbObjectId second = put(L"KEY", new ZynDbXrecord);
  EXPECT_EQ(idAt(L"Key"), second);
  EXPECT_TRUE(first.isErased());
  put(L"Back", record);
  EXPECT_EQ(idAt(L"Back"), first);
}

TEST_F(DictionaryTest, TheIteratorPassesOverRemovedEntries) {
  EXPECT_EQ(root().newIterator(), nullptr);
  put(L"First", new ZynDbXrecord);
  root().remove(L"First");
  EXPECT_TRUE(Iterator(root().newIterator())->done());

  const ZynDbObjectId a = put(L"A", new ZynDbXrecord);
  root().remove(put(L"Between", new ZynDbXrecord));
  const ZynDbObjectId b = put(L"B", new ZynDbProxyObject);
  root().remove(put(L"Last", new ZynDbXrecord));

  const Iterator walk(root().newIterator());
  ZynDbDictionaryIteratorImpl copy(static_cast<ZynDbDictionaryIteratorImpl&>(*walk));
  ZynDbDictionaryIteratorImpl atA(copy);
  EXPECT_STREQ(walk->name(), L"A");
  EXPECT_TRUE(walk->next());
  EXPECT_EQ(walk->name(), nullptr);
  ZynDbObject* object = nullptr;
  ASSERT_EQ(walk->getObject(object, kOpenForWrite), kOk);
  EXPECT_EQ(object->objectId(), b);
  EXPECT_TRUE(object->isWriteEnabled());
  EXPECT_FALSE(walk->next());
  EXPECT_EQ(walk->getObject(object, kOpenForRead), Plenk::kNotAvailable);

  EXPECT_TRUE(copy.setPosition(b));
  EXPECT_FALSE(copy.setPosition(a));

  // One that has been removed since the iterator came to it is refused, as its id is.
  root().remove(a);
  ZynDbObject* removed = nullptr;
  EXPECT_EQ(atA.getObject(removed, kOpenForRead), Plenk::kObjectErased);
  EXPECT_EQ(removed, nullptr);
}

TEST_F(DictionaryTest, TheSystemRegistryKeepsObjectsThatItDoesNotOwn) {
  ZynDictionary& registry = *zynSysRegistry();
  ZynObject first;
  ZynObject second;
  EXPECT_EQ(registry.atPut(L"Zeta", &first), nullptr);
  EXPECT_EQ(registry.atPut(L"ZETA", &second), &first);
  registry.atPut(L"alpha", &first);
  registry.atPut(L"Nothing", nullptr);
  EXPECT_EQ(registry.size(), 2U);
  EXPECT_FALSE(registry.rename(L"alpha", L"zeta"));
  EXPECT_TRUE(registry.rename(L"alpha", L"beta"));

  const std::unique_ptr<ZynDictionaryIterator> walk(registry.walkByKey());
  EXPECT_STREQ(walk->currentKey(), L"beta");
  EXPECT_EQ(registry.takeFromSlot(walk->currentSlot()), &first);
  EXPECT_TRUE(walk->next());
  EXPECT_EQ(walk->current(), registry.find(L"zeta"));
  EXPECT_FALSE(walk->next());
  EXPECT_FALSE(registry.containsObject(&first));
}

}  // namespace
