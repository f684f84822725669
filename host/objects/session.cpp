#include "host/objects/session.h"

#include <algorithm>
#include <utility>

#include <zynhost/file_system.h>

#include "host/objects/database.h"
#include "host/objects/ids.h"
#include "host/objects/tree.h"
#include "host/tables/block.h"

namespace zynhost {
namespace {

constexpr std::uint32_t kPendingBits = kObjFlagNewUncommitted | kObjFlagEraseChanged | kObjFlagModified;

[[gnu::tls_model("initial-exec")]] constinit thread_local Session* threadSession = nullptr;

}  // namespace

Session::Session() : previous_(std::exchange(threadSession, this)), fileSystem_(&FileSystem::real()) {
  if (!previous_) restartHandles();
}

Session::~Session() {
  end();
  threadSession = previous_;
  if (!previous_) giveBackSpareStubs();
}

void Session::end() {
  onWorkingWrapperGone = nullptr;
  transactions_.shutDown();
  while (Object* awaited = olderAwaited_.empty() ? newestAwaited_ : *olderAwaited_.begin()) {
    stopAwaiting(*awaited);
    if (awaited->drawing()) continue;
    const std::vector<Ref<Object>> objects = subtreeOf(*awaited);
    Tree::expire(objects);
    for (const Ref<Object>& object : objects) Tree::deleteWrappers(*object);
  }
  // The working drawing ends last, since the destructor of any wrapper may ask for it.
  std::stable_partition(drawings_.begin(), drawings_.end(), [&](Database* each) { return each == working_.get(); });
  while (!drawings_.empty()) {
    const Ref<Database> drawing = drawings_.back();
    drawing->end();
    Tree::deleteWrappers(*drawing);
  }
  working_ = nullptr;
}

Session* Session::current() { return threadSession; }

void Session::setWorkingDrawing(Database* drawing) { working_ = drawing; }

void Session::noteUnwrapped(Object& object) {
  for (Database* drawing : drawings_) drawing->stopKeeping(object);
}

Database* Session::destinationOf(const Object& object) const {
  const Object* owner = object.owner();
  while (owner && !owner->drawing()) owner = owner->owner();
  return owner ? owner->drawing() : working_.get();
}

void Session::awaitCommit(Object& object) {
  if (newestAwaited_) olderAwaited_.insert(newestAwaited_);
  newestAwaited_ = &object;
  journal_.noteAwaited(object);
}

void Session::stopAwaiting(Object& object) {
  if (newestAwaited_ == &object) {
    newestAwaited_ = nullptr;
  } else if (olderAwaited_.erase(&object) == 0 && previous_) {
    previous_->stopAwaiting(object);
  }
}

void Session::cancelCommit(Object& object) {
  object.clearStateBits(kObjFlagNewUncommitted);
  if (object.holder()) return;
  Database* drawing = destinationOf(object);
  Tree::forgetNamedOwner(object);
  Tree::restoreAlive(object, false);
  if (!drawing) return;
  for (const Ref<Object>& cancelled : subtreeOf(object)) drawing->keepUntilEnd(*cancelled);
}

HRESULT Session::commitNew(Object& object) {
  object.clearStateBits(kPendingBits);
  // The object may hold the last reference to its owner, and gives that up when it is added.
  const Ref<Object> owner = object.owner();
  if (owner && owner.get() == object.holder()) return S_OK;
  if (owner && Tree::isExpired(*owner) && !object.holder()) {
    cancelCommit(object);
    return E_FAIL;
  }

  Container* place = owner ? owner->asContainer() : working_ ? working_->currentSpace() : nullptr;
  if (place && succeeded(place->add(object))) return S_OK;

  // What its owner cannot hold is kept by the drawing itself, and still names that owner.
  Database* drawing = destinationOf(object);
  if (!drawing || failed(drawing->looseObjects().add(object))) return E_FAIL;
  return object.setOwnerObject(owner.get());
}

HRESULT Session::commitErase(Object& object) {
  Object* original = Tree::originalOf(object);
  Object& erased = original ? *original : object;
  // After `erase` the alive bit says what is wanted, which may be to bring the object back.
  if (original || !erased.hasState(kObjFlagEraseChanged)) erased.clearStateBits(kObjFlagAlive);
  // A new object still waits for its `close`, which leaves it and its wrapper to the drawing.
  return erased.clearStateBits(kPendingBits & ~kObjFlagNewUncommitted);
}

HRESULT Session::commitModified(Object& object) { return object.clearStateBits(kPendingBits); }

}  // namespace zynhost
