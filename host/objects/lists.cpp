#include "host/objects/lists.h"

#include <new>

#include "host/objects/object.h"

namespace zynhost {
namespace {

struct SpareList {
  SpareList() = default;
  SpareList(const SpareList&) = delete;
  SpareList& operator=(const SpareList&) = delete;
  ~SpareList() {
    ended = true;
    ::operator delete(std::exchange(memory, nullptr));
  }

  void* memory = nullptr;
  /// A list that goes later on this thread is freed at once.
  bool ended = false;
};

[[gnu::tls_model("initial-exec")]] thread_local SpareList spareList;

}  // namespace

void* NotifyList::operator new(std::size_t size) {
  void* memory = std::exchange(spareList.memory, nullptr);
  return memory ? memory : ::operator new(size);
}

void NotifyList::operator delete(void* list, std::size_t) noexcept {
  if (spareList.memory || spareList.ended) {
    ::operator delete(list);
  } else {
    spareList.memory = list;
  }
}

HRESULT ObjectCollection::appendAll(IKwDbObjColl* other) {
  if (!other) return E_POINTER;
  for (const Ref<IKwDbObject>& object : itemsOf(other)) append(object.get(), 0);
  return S_OK;
}

HRESULT ObjectCollection::getNextFiltered(std::uint32_t mask, KwPosition* position, IKwDbObject** out) {
  Ref<IKwDbObject> item;
  while (*position != 0 && !item) {
    getNext(position, item.put());
    const Object* object = as<Object>(item.get());
    if (!object || !object->hasState(mask)) item = nullptr;
  }
  return handOut(item, out);
}

HRESULT ObjectCollection::remove(IKwDbObject* object) {
  return std::erase(items_, Ref<IKwDbObject>(object)) > 0 ? S_OK : S_FALSE;
}

HRESULT ObjectCollection::removeAll() {
  items_.clear();
  return S_OK;
}

}  // namespace zynhost
