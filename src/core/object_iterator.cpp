#include <zyndb/entity.h>
#include <zyndb/object_iterator.h>

#include "src/core/host_objects.h"
#include "src/core/walk.h"

ZYN_DEFINE_ABSTRACT_CLASS(ZynDbObjectIterator, ZynObject, GUID{})

ZynDbObjectIterator::ZynDbObjectIterator(IUnknown* items, std::uint32_t position, bool walkAll)
    : position_(position), items_(items), walkAll_(walkAll) {
  step(/*forward=*/true, /*skipErased=*/false);
}

void ZynDbObjectIterator::step(bool, bool skipErased) {
  current_ = nullptr;
  if (position_ == 0) return;

  Ref<IKwDbObject> item;
  if (const auto container = query<IKwDbContainer>(items_)) {
    item = fetchItem(*container, &position_, /*forward=*/true, skipErased);
  } else if (const auto collection = query<IKwDbObjColl>(items_)) {
    skipErased && !walkAll_ ? collection->getNextFiltered(kObjFlagAlive, &position_, item.put())
                            : collection->getNext(&position_, item.put());
  }
  current_ = query<IKwZynObject>(item);
}

ZynObject* ZynDbObjectIterator::currentWrapper() const {
  const auto core = query<IKwDbObject>(current_);
  return core && !hasStateBit(*core, kObjFlagInDatabase) ? wrapperOf(core) : nullptr;
}

ZynDbEntity* ZynDbObjectIterator::entity() const { return dynamic_cast<ZynDbEntity*>(currentWrapper()); }

ZynDbObjectId ZynDbObjectIterator::objectId() const { return currentWrapper() ? idOf(current_) : ZynDbObjectId(); }
