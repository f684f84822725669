#include "host/objects/session.h"

#include <utility>

#include <zynhost/file_system.h>

#include "host/objects/database.h"
#include "host/objects/ids.h"
#include "host/objects/tree.h"
#include "host/tables/block.h"

namespace zynhost {
namespace {

constexpr std::uint32_t kPendingBits = kObjFlagNewUncommitted | kObjFlagEraseChanged | kObjFlagModified;

constinit thread_local Session* threadSession = nullptr;

}  // namespace

Session::Session() : previous_(std::exchange(threadSession, this)), fileSystem_(&FileSystem::real()) {
  if (!previous_) restartHandles();
}

Session::~Session() {
  end();
  threadSession = previous_;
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
  while (!drawings_.empty()) {
    const Ref<Database> drawing = drawings_.back();
    drawing->end();
    Tree::deleteWrappers(*drawing);
  }
  working_ = nullptr;
}

Session* Session::current() { return threadSession; }

void Session::setWorkingDrawing(Database* drawing) { working_ = drawing; }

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
  Tree::forgetNamedOwner(object);
  Tree::restoreAlive(object, false);
  if (!working_) return;
  for (const Ref<Object>& cancelled : subtreeOf(object)) working_->keepUntilEnd(*cancelled);
}

HRESULT Session::commitNew(Object& object) {
  object.clearStateBits(kPendingBits);
  Object* owner = object.owner();
  if (owner && owner == object.holder()) return S_OK;
  if (owner && Tree::isExpired(*owner) && !object.holder()) {
    cancelCommit(object);
    return E_FAIL;
  }

  Container* place = owner ? owner->asContainer() : working_ ? working_->currentSpace() : nullptr;
  if (place && succeeded(place->add(object))) return S_OK;

  // What its owner cannot hold is kept by the drawing itself, and still names that owner.
  const Ref<Object> namedOwner = owner;
  Database* drawing = owner && owner->drawing() ? owner->drawing() : working_.get();
  if (!drawing || failed(drawing->looseObjects().add(object))) return E_FAIL;
  return object.setOwnerObject(namedOwner.get());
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
