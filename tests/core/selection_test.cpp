#include <array>
#include <string>
#include <utility>
#include <vector>

#include <platform/component/implements.h>
#include <platform/interfaces/db_object.h>
#include <platform/runtime/host_context.h>
#include <zyndb/line.h>
#include <zyndb/selection.h>

#include "tests/support/drawing_test.h"
#include "tests/support/result_lists.h"

namespace {

using Name = std::array<long, 2>;
using Ids = std::vector<ZynDbObjectId>;

IKwDbObject* coreOf(ZynDbObjectId id) { return id.stub().core; }

template <class I>
HRESULT handOut(I* object, I** out) {
  *out = Ref<I>(object).detach();
  return S_OK;
}

// The bundled host has no screen to pick from, so these stand in for one that has.

template <class I>
struct ListOf : Component<I> {
  HRESULT getFirst(KwPosition* out) override {
    *out = items.empty() ? 0 : 1;
    return S_OK;
  }
  HRESULT getNext(KwPosition* position, typename I::Item** out) override {
    const KwPosition at = std::exchange(*position, *position < items.size() ? *position + 1 : 0);
    return handOut(items[at - 1].get(), out);
  }

  std::vector<Ref<typename I::Item>> items;
};

struct PathItem : Component<IKwPathItem> {
  explicit PathItem(ZynDbObjectId id) : id(id) {}
  HRESULT getObject(IUnknown** out) override { return handOut<IUnknown>(coreOf(id), out); }

  ZynDbObjectId id;
};

/// The last object of its path is the picked one.
struct Pick : Implements<ListOf<IKwPathList>, IKwLivePath, IKwContextualObject> {
  explicit Pick(const Ids& path) : picked(path.back()) {
    for (const ZynDbObjectId id : path) items.emplace_back(makeComponent<PathItem>(id));
  }
  HRESULT getCount(int* out) override {
    *out = static_cast<int>(items.size());
    return S_OK;
  }
  HRESULT getPickedObject(IKwDbObject** out) override { return handOut(coreOf(picked), out); }
  HRESULT getLivePath(IKwLivePath** out) override { return handOut<IKwLivePath>(this, out); }

  ZynDbObjectId picked;
};

Ref<IKwOptPath> chosenPath(const Ids& ids) {
  const auto path = makeComponent<ListOf<IKwOptPath>>();
  for (const ZynDbObjectId id : ids) path->items.emplace_back(coreOf(id));
  return path;
}

class SelectionTest : public DrawingTest {
 protected:
  static Name nameOf(ZynDbObjectId id) { return {reinterpret_cast<long>(&open<ZynDbObject>(id)), 0}; }
  static Ids idsIn(const zyn_selection& set) {
    Ids ids;
    for (Name name; set.ssname(std::ssize(ids), name.data()) == kResultNormal;) {
      zyndbGetObjectId(ids.emplace_back(), name.data());
    }
    return ids;
  }
  static std::string describePick(const zyn_selection& set, long index) {
    resbuf* list = nullptr;
    EXPECT_EQ(set.ssnameX(index, &list), kResultNormal);
    return describe(zyn::ResbufList(list).get());
  }

  const ZynDbObjectId a = append(new ZynDbLine);
  const ZynDbObjectId b = append(new ZynDbLine);
  const ZynDbObjectId c = append(new ZynDbLine);
};

TEST_F(SelectionTest, ADecimalHandleLeadsToANameAndTheNameToTheId) {
  const long handle = static_cast<long>(b.handle().low());
  ASSERT_GE(handle, 10);
  Name name{1, 1};
  ASSERT_EQ(zyndbHandEnt(std::to_wstring(handle).c_str(), name.data()), kResultNormal);
  EXPECT_EQ(name, nameOf(b));
  EXPECT_FALSE(IsValidSS(name.data()));

  ZynDbObjectId id;
  for (const std::wstring& unknown : {std::wstring(L"none"), std::to_wstring(handle + (1L << 32))}) {
    EXPECT_EQ(zyndbHandEnt(unknown.c_str(), name.data()), kResultError);
    EXPECT_EQ(zyndbGetObjectId(id, name.data()), Plenk::kNullObjectId);
  }

  zyn_selection set;
  FillSSToName(name.data(), &set);
  EXPECT_TRUE(IsValidSS(name.data()));
  EXPECT_EQ(zyndbGetObjectId(id, name.data()), Plenk::kInvalidInput);
}

TEST_F(SelectionTest, ASetTakesEachNameOnceAndItsCopyStartsFromTheContainer) {
  IKwDbObjColl* objects = CZynGlobalData::GetZynContext(GetCurrentThreadId())->GetHighlightSet();
  objects->append(coreOf(a), 0);
  objects->append(coreOf(b), 0);
  zyn_selection set(objects);
  EXPECT_TRUE(set.Add(nameOf(c).data()));
  EXPECT_TRUE(set.Add(nameOf(a).data()));
  zyn_SelectionEnt entry(coreOf(a));
  EXPECT_FALSE(set.Add(&entry));
  EXPECT_EQ(idsIn(set), (Ids{a, b, c}));

  EXPECT_TRUE(set.Delete(&entry));
  EXPECT_FALSE(set.Delete(&entry));
  EXPECT_TRUE(set.Add(new zyn_SelectionEnt(entry)));
  EXPECT_TRUE(set.Delete(nameOf(b).data()));

  zyn_selection copy(set);
  EXPECT_EQ(idsIn(copy), (Ids{a, b}));
  copy = set;
  copy.SetResultContainer(objects);
  EXPECT_EQ(idsIn(copy), (Ids{c, a, a, b}));

  Name name{1, 1};
  EXPECT_EQ(set.ssname(-1, name.data()), kResultError);
  EXPECT_EQ(name, Name());
}

TEST_F(SelectionTest, ANestedPickGivesTheObjectOneLevelBelowTheChosenPath) {
  const zyn_SelectionEnt entry(makeComponent<Pick>(Ids{a, b, c}).get());
  const std::pair<Ids, ZynDbObjectId> cases[] = {{{}, a}, {{a, b}, c}, {{b}, {}}, {{a, b, c}, {}}};
  for (const auto& [chosen, below] : cases) {
    Ref<IKwDbObject> found;
    EXPECT_EQ(entry.GetPathObject(chosenPath(chosen).get(), found.put()), !below.isNull());
    EXPECT_EQ(found.get(), below.isNull() ? nullptr : coreOf(below));
  }

  EXPECT_TRUE(entry.IsEqualPath(makeComponent<Pick>(Ids{a, b, c}).get()));
  EXPECT_FALSE(entry.IsEqualPath(makeComponent<Pick>(Ids{b, a, c}).get()));
  EXPECT_FALSE(entry.IsEqualPath(makeComponent<Pick>(Ids{a, b}).get()));
  EXPECT_FALSE(entry.IsEqualPath(nullptr));
}

TEST_F(SelectionTest, APickIsDescribedByAList) {
  const auto picks = makeComponent<ListOf<IKwContextualObjectColl>>();
  picks->items.emplace_back(makeComponent<Pick>(Ids{a, b, c}));
  zyn_selection set(picks.get());
  set.Delete(nameOf(c).data());
  EXPECT_EQ(idsIn(zyn_selection(set)), Ids{c});
  EXPECT_EQ(describePick(set, 0), "5016: 5003:1 5006:0,0 5003:-1 5016: 5003:0 5009:0,0,0 5017: 5017:");

  const double point[] = {1, 2, 3};
  set.SetPickPoint(point);
  set.SetCurOptPath(chosenPath({a}).get());
  EXPECT_EQ(describePick(set, 0),
            "5016: 5003:1 5006:" + std::to_string(nameOf(b)[0]) + ",0 5003:-1 5016: 5003:0 5009:1,2,3 5017: 5017:");
  resbuf* list = nullptr;
  EXPECT_EQ(set.ssnameX(1, &list), kResultError);
}

}  // namespace
