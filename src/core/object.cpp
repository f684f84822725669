#include <platform/interfaces/database.h>
#include <platform/interfaces/drawable.h>
#include <platform/interfaces/entity.h>
#include <platform/runtime/thread_spare.h>
#include <zyndb/adapters.h>
#include <zyndb/database.h>
#include <zyndb/object.h>

#include "src/core/access.h"
#include "src/core/creation.h"
#include "src/core/host.h"
#include "src/core/walk.h"

ZYN_DEFINE_ABSTRACT_CLASS(ZynGiDrawable, ZynObject, GUID{})
ZYN_DEFINE_ABSTRACT_CLASS(ZynDbObject, ZynGiDrawable, "C4744859-3BCA-480C-9584-53E8CCC26457"_guid)
ZYN_DEFINE_ABSTRACT_CLASS(ZynDbObjAdapter, ZynDbObject, GUID{})

namespace {

/// One way in which an open-state check fails. The line number tells the ways apart.
struct Denial {
  HRESULT code;
  const char* message;
  int line;

  [[noreturn]] void raise() const { _kw_throw_zynexception_ex(code, message, "ZynDbObject", line); }
};

constexpr Denial kNotOpenForRead{kReadDenied, "Object read denied in ZYN", 334};
constexpr Denial kNothingToWrite{kWriteDenied, "Object write denied in ZYN", 343};
constexpr Denial kNotOpenForWrite{kWriteDenied, "Object write denied in ZYN", 360};
constexpr Denial kNotOpenForNotify{kNotifyDenied, "Object notify denied in ZYN", 418};

Ref<IKwDbObject> coreOf(const ZynDbObject& object) { return implementationAs<IKwDbObject>(object); }

bool isSubjectToChecks(IKwDbObject& core) { return hasAnyStateBit(core, kObjFlagInDatabase | kObjFlagHostHeld); }

// One whose drawing has gone is never open, so only the path of an object that is not open for writing asks about it.
bool isSubjectToWriteCheck(IKwDbObject& core) {
  return hasAnyStateBit(core, kObjFlagInDatabase | kObjFlagHostHeld | kObjFlagExpired);
}

int isOpenWith(const ZynDbObject& object, std::uint32_t bit) {
  const auto core = coreOf(object);
  return !core || hasStateBit(*core, bit);
}

// Every first change of an object asks for a list of its dependents and nearly always leaves it empty, so each thread
// keeps an empty one for the next.
using SpareList = zyn::ThreadSpare<Ref<IKwObjectList>>;

void notifyDependents(IKwDbObject& core) {
  Ref<IKwObjectList> own;
  IKwObjectList* dependents = SpareList::take();
  if (!dependents) {
    own = createObject31();
    if (!own) return;
    dependents = own.get();
  }
  core.collectNotifyList(kObjFlagInDatabase, dependents);
  if (fetchValue(dependents, &IKwObjectList::getFirst) == 0) {
    if (own) {
      SpareList::keep(own);
    } else {
      SpareList::giveBack(dependents);
    }
    return;
  }
  // A list that holds dependents is not empty again: it goes once they have heard.
  if (!own) own = SpareList::letGo();
  for (const auto& dependent : listItems<IKwDbObject>(own)) dependent->notifyEvent(kObjNotifyEvent);
}

void notifyDependents(const ZynDbObject& object) {
  if (const auto core = coreOf(object)) notifyDependents(*core);
}

auto drawOperationFor(long regenKind) {
  switch (regenKind) {
    case kRegenDetailed:
    case kRegenDetailedAgain:
      return &IKwDbObject::drawDetailed;
    case kRegenPrinting:
      return &IKwDbObject::drawForPrinting;
    case kRegenPreview:
      return &IKwDbObject::drawForPreview;
    case kRegenPicking:
      return &IKwDbObject::drawForPicking;
    default:
      return &IKwDbObject::drawPlain;
  }
}

}  // namespace

void ZynDbObject::assertReadEnabled() const {
  const auto core = coreOf(*this);
  if (!core || !isSubjectToChecks(*core)) return;
  if (!hasStateBit(*core, kObjFlagOpenRead) && !hasStateBit(*core, kObjFlagOpenWrite)) kNotOpenForRead.raise();
}

Plenk::ErrorStatus checkWrite(ZynDbObject& object, int autoUndo, int recordModified) {
  if (!object.implementation()) kNothingToWrite.raise();
  const auto core = coreOf(object);
  if (!core || !isSubjectToWriteCheck(*core)) return Plenk::kOk;
  if (!hasStateBit(*core, kObjFlagOpenWrite)) {
    if (hasStateBit(*core, kObjFlagExpired)) return Plenk::kNotAvailable;
    kNotOpenForWrite.raise();
  }
  if (!autoUndo || !recordModified || hasStateBit(*core, kObjFlagModified)) return Plenk::kOk;

  if (!object.snapshot() && hasStateBit(*core, kObjFlagInDatabase)) object.takeSnapshot();
  core->setStateBits(kObjFlagModified);
  notifyDependents(*core);
  return Plenk::kOk;
}

void ZynDbObject::assertWriteEnabled(int autoUndo, int recordModified) {
  if (checkWrite(*this, autoUndo, recordModified) != Plenk::kOk) kNotOpenForWrite.raise();
}

void ZynDbObject::assertNotifyEnabled() const {
  const auto core = coreOf(*this);
  if (core && hasStateBit(*core, kObjFlagInDatabase) && !hasStateBit(*core, kObjFlagOpenNotify)) {
    kNotOpenForNotify.raise();
  }
}

int ZynDbObject::isReadEnabled() const { return isOpenWith(*this, kObjFlagOpenRead); }

int ZynDbObject::isWriteEnabled() const { return isOpenWith(*this, kObjFlagOpenWrite); }

int ZynDbObject::isNotifyEnabled() const { return isOpenWith(*this, kObjFlagOpenNotify); }

Plenk::ErrorStatus ZynDbObject::close() {
  const auto core = coreOf(*this);
  CZynContextData* context = hostContext();
  if (!core || !context) return Plenk::kNotAvailable;

  if (hasStateBit(*core, kObjFlagNewUncommitted)) {
    if (!hasStateBit(*core, kObjFlagHostHeld)) giveUpCreationReference();
    context->CommitNew(core.get(), 0);
    if (const auto entity = query<IKwDbEntity>(core)) {
      entity->entityCommitHook();
      core->commitHook();
    }
  } else if (hasStateBit(*core, kObjFlagEraseChanged)) {
    context->CommitErase(core.get());
  } else if (hasStateBit(*core, kObjFlagModified)) {
    context->CommitModified(core.get());
  } else {
    return Plenk::kOk;
  }
  dropSnapshot();
  core->clearStateBits(kOpenStateBits);
  return Plenk::kOk;
}

Plenk::ErrorStatus ZynDbObject::upgradeOpen() {
  if (isWriteEnabled()) return Plenk::kAlreadyOpenForWrite;
  const auto core = unchecked<IKwDbObject>(*this);
  return core && failed(core->setStateBits(kObjFlagOpenWrite)) ? Plenk::kNotAvailable : core.status();
}

Plenk::ErrorStatus ZynDbObject::downgradeOpen() {
  if (!isWriteEnabled()) return Plenk::kNotOpenForWrite;
  return unchecked<IKwDbObject>(*this).call(&IKwDbObject::clearStateBits, kObjFlagOpenWrite);
}

Plenk::ErrorStatus ZynDbObject::erase(int erasing) {
  const auto core = writing<IKwDbObject>(*this, Change::kUnmarked);
  const auto aliveBit = erasing ? &IKwDbObject::clearStateBits : &IKwDbObject::setStateBits;
  // What an abort has taken out of its drawing stays erased.
  if (core && failed((core.get()->*aliveBit)(kObjFlagAlive))) return Plenk::kNotAvailable;
  return core.call(&IKwDbObject::setStateBits, kObjFlagEraseChanged);
}

int ZynDbObject::isErased() const {
  const auto core = reading<IKwDbObject>(*this);
  return !core || !hasStateBit(*core, kObjFlagAlive);
}

ZynDbObjectId ZynDbObject::objectId() const { return idOf(implementation()); }

ZynDbObjectId ZynDbObject::ownerId() const { return reading<IKwDbObject>(*this).id(&IKwDbObject::getOwnerObject); }

Plenk::ErrorStatus ZynDbObject::setOwnerId(ZynDbObjectId owner) {
  const auto core = writing<IKwDbObject>(*this);
  return core && failed(core->setOwnerById(owner)) ? Plenk::kNotAvailable : core.status();
}

ZynDbDatabase* ZynDbObject::database() const {
  return wrapperOf<ZynDbDatabase>(reading<IKwDbObject>(*this).object(&IKwDbObject::getDatabase));
}

void ZynDbObject::getZynDbHandle(ZynDbHandle& handle) const {
  const std::int32_t value = reading<IKwDbObject>(*this).value(&IKwDbObject::getHandleValue);
  handle.setLow(value);
  handle.setHigh(0);
}

Plenk::ErrorStatus ZynDbObject::xDataTransformBy(const ZynGeMatrix3d&) { return writing<IKwDbObject>(*this).status(); }

ZynObject* ZynDbObject::clone() const {
  ZynObject* copy = ZynObject::clone();
  notifyDependents(*this);
  return copy;
}

Ref<IKwZynObject> ZynDbObject::snapshotCopy() const {
  auto copy = fetch(implementation(), &IKwZynObject::duplicate);
  notifyDependents(*this);
  return copy;
}

Plenk::ErrorStatus ZynDbObject::copyFrom(const ZynObject* source) {
  if (const Plenk::ErrorStatus refused = checkChange(*this); refused != Plenk::kOk) return refused;
  const Plenk::ErrorStatus status = ZynObject::copyFrom(source);
  notifyDependents(*this);
  return status;
}

int ZynDbObject::worldDraw(ZynGiWorldDraw* draw) {
  const ZynGiContext* context = draw ? draw->context() : nullptr;
  if (IKwDrawContext* target = context ? context->drawContext : nullptr) {
    unchecked<IKwDbObject>(*this).call(drawOperationFor(fetchValue(target, &IKwDrawContext::getRegenKind)), target);
  }
  return 1;
}

Plenk::ErrorStatus ZynDbObject::saveData(ZynDbDatabase*, IStream*) { return Plenk::kNotImplemented; }

Plenk::ErrorStatus ZynDbObject::loadData(ZynDbDatabase*, IStream*) { return Plenk::kNotImplemented; }

Plenk::ErrorStatus ZynDbObject::updateData() { return Plenk::kNotImplemented; }

Plenk::ErrorStatus ZynDbObject::updateRelation(ZynDbDatabase*, unsigned long) { return Plenk::kNotImplemented; }
