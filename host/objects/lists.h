#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include <platform/component/implements.h>
#include <platform/interfaces/collections.h>
#include <platform/interfaces/db_object.h>
#include <platform/runtime/spare_memory.h>

#include "host/objects/answers.h"

namespace zynhost {

/// The walk of an `IKwListOf`, over a vector. A position is an index plus one.
template <class I>
class List : public Component<I> {
 public:
  using Item = typename I::Item;

  List() = default;
  explicit List(std::vector<Ref<Item>> items) : items_(std::move(items)) {}

  const std::vector<Ref<Item>>& items() const { return items_; }
  HRESULT add(Item* item) {
    if (!item) return E_POINTER;
    items_.emplace_back(item);
    return S_OK;
  }

  HRESULT getFirst(KwPosition* out) override { return answer(items_.empty() ? 0 : 1, out); }
  HRESULT getNext(KwPosition* position, Item** out) override {
    const KwPosition at = std::exchange(*position, 0);
    *out = nullptr;
    if (at == 0 || at > items_.size()) return E_INVALIDARG;
    if (at < items_.size()) *position = at + 1;
    return handOut(items_[at - 1], out);
  }

 protected:
  std::vector<Ref<Item>> items_;
};

/// A list whose interface adds `append` and no more.
template <class I>
class AppendableList : public List<I> {
 public:
  using List<I>::List;

  HRESULT append(typename I::Item* item, int) override { return this->add(item); }
};

/// The list of the objects to tell of a change. The first change of every object makes one, and nearly always finds
/// nothing to put in it.
class NotifyList final : public AppendableList<IKwObjectList>, public zyn::KeepsSpareMemory<NotifyList> {};

class ObjectCollection : public AppendableList<IKwDbObjColl> {
 public:
  ObjectCollection() = default;
  /// From `Ref`s of a host class.
  template <class T>
  explicit ObjectCollection(const std::vector<Ref<T>>& objects) : AppendableList({objects.begin(), objects.end()}) {}

  HRESULT appendAll(IKwDbObjColl* other) override;
  HRESULT getNextFiltered(std::uint32_t mask, KwPosition* position, IKwDbObject** out) override;
  HRESULT getCount(int* out) override { return answer(static_cast<int>(items_.size()), out); }
  HRESULT remove(IKwDbObject* object) override;
  HRESULT removeAll() override;
};

/// The items of any `IKwListOf`; none for a null list.
template <class I>
std::vector<Ref<typename I::Item>> itemsOf(I* list) {
  std::vector<Ref<typename I::Item>> items;
  for (KwPosition position = fetchValue(list, &I::getFirst); position != 0;) {
    list->getNext(&position, items.emplace_back().put());
  }
  return items;
}

}  // namespace zynhost
