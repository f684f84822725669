#include "host/objects/lists.h"

#include "host/objects/object.h"

namespace zynhost {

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
