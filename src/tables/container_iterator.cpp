/*
 * Walks the items of a host container in either direction. position_ says where the next fetch
 * starts, while currentCore_ and current_ are two interfaces of the item already fetched. The
 * constructor and seek therefore both set position_ and then call step to load the item there.
 */
#include <zyndb/container_iterator.h>
#include <zyndb/object.h>

#include "src/core/host_objects.h"
#include "src/core/walk.h"

ZynDbContainerIterator::ZynDbContainerIterator(const ZynDbObject& container, bool atBeginning, bool skipDeleted)
    : container_(implementationAs<IKwDbContainer>(container)) {
  if (container_) position_ = firstPosition(*container_, atBeginning, skipDeleted);
  step(atBeginning, skipDeleted);
}

ZynDbContainerIterator::ZynDbContainerIterator(const ZynDbContainerIterator&) = default;

ZynDbContainerIterator& ZynDbContainerIterator::operator=(const ZynDbContainerIterator&) = default;

ZynDbContainerIterator::~ZynDbContainerIterator() = default;

void ZynDbContainerIterator::step(bool forward, bool skipDeleted) {
  // Position 0 marks the end, and both current pointers then become null.
  currentCore_ = position_ != 0 ? fetchItem(*container_, &position_, forward, skipDeleted) : nullptr;
  current_ = query<IKwZynObject>(currentCore_);
}

Plenk::ErrorStatus ZynDbContainerIterator::seek(ZynDbObjectId id) {
  KwPosition found = 0;
  if (container_ && coreOf(id)) {
    container_->find(coreOf(id), fetchValue(container_, &IKwDbContainer::headPosition), &found);
  }
  // An id that is not found leaves the position and the current item as they were.
  if (found == 0) return Plenk::kNotAvailable;
  position_ = found;
  // Deleted items are not skipped, since the sought item may itself be deleted and another would
  // be loaded instead.
  step(/*forward=*/true, /*skipDeleted=*/false);
  return Plenk::kOk;
}

Plenk::ErrorStatus ZynDbContainerIterator::seekObject(const ZynDbObject* object) {
  return seek(object ? object->objectId() : ZynDbObjectId::kNull);
}

Plenk::ErrorStatus ZynDbContainerIterator::getCurrentId(ZynDbObjectId& id) const {
  if (done()) return Plenk::kNotAvailable;
  id = fetchValue(currentCore_, &IKwDbObject::getObjectIdValue);
  return Plenk::kOk;
}

// Opens the item as opening it by its id would, on the core that its id would lead to. One whose drawing has gone since
// the iterator came to it is refused.
ZynDbObject* ZynDbContainerIterator::openCurrent(ZynDb::OpenMode mode) const {
  auto* wrapper = static_cast<ZynDbObject*>(fetchValue(current_, &IKwZynObject::getWrapper));
  if (!wrapper) return nullptr;
  if (hasStateBit(*currentCore_, kObjFlagAlive)) return recordOpenMode(*currentCore_, mode) ? wrapper : nullptr;
  // An item neither alive nor expired is returned without recording the mode.
  return hasStateBit(*currentCore_, kObjFlagExpired) ? nullptr : wrapper;
}
