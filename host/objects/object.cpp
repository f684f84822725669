#include "host/objects/object.h"

#include <algorithm>

#include <platform/interfaces/drawable.h>

#include "host/objects/answers.h"
#include "host/objects/container.h"
#include "host/objects/database.h"
#include "host/objects/field_image.h"
#include "host/objects/ids.h"
#include "host/objects/importer.h"
#include "host/objects/object_extras.h"
#include "host/objects/session.h"
#include "host/objects/tree.h"

namespace zynhost {

Object::Object() = default;

Object::~Object() {
  retireStub(stub_);
  if (Session* session = hasState(kObjFlagNewUncommitted) ? Session::current() : nullptr) session->stopAwaiting(*this);
  Tree::deleteWrappers(*this);
}

Object::Extras& Object::extras() {
  if (!extras_) extras_ = std::make_unique<Extras>();
  return *extras_;
}

void Object::fields(Archive& archive) {
  if (!archive.copying()) archive.reference(Role::kLink, namedOwner_);

  bool hasNamedData = extras_ && !extras_->namedData.empty();
  archive(hasNamedData);
  if (hasNamedData) {
    archive(extras().namedData);
  } else if (extras_) {
    extras_->namedData.clear();
  }
}

bool Object::isSound() const { return true; }

bool Object::isWithin(const Object& other) const {
  for (const Object* step = this; step; step = step->holder_) {
    if (step == &other) return true;
  }
  return false;
}

// Changing

void Object::willChange() {
  if (Session* session = Tree::isJournaled(*this) ? Session::current() : nullptr) session->journal().noteChange(*this);
  markStale();
}

HRESULT Object::changeParts(const std::function<void()>& edit) {
  willChange();
  Tree::editParts(*this, Arrival::kNew, edit);
  return S_OK;
}

Ref<Object> Object::withinOwnDrawing(Object* target) {
  const bool isForeign = drawing_ && target && Tree::isForeign(*target, *drawing_);
  return isForeign ? Importer::counterpartIn(*drawing_, *target) : target;
}

HRESULT Object::noticeChange() {
  markStale();
  return S_OK;
}

HRESULT Object::collectNotifyList(std::uint32_t mask, IKwObjectList* list) {
  // A part shows in its holder's graphics. An item does not show in its container's.
  if (holder_ && holder_->hasState(mask) && !holder_->asContainer()) list->append(holder_, 0);
  return S_OK;
}

// Copying

Ref<Object> Object::cloned() {
  Ref<Object> copy = makeObject(kind_);
  copyFields(*this, *copy);
  return copy;
}

HRESULT Object::duplicate(IKwZynObject** out) { return handOut(cloned(), out); }

HRESULT Object::copyDataFrom(IKwZynObject* source) {
  Object* other = as<Object>(source);
  if (!other || typeid(*other) != typeid(*this)) return E_INVALIDARG;
  if (other == this) return S_OK;

  willChange();
  copyFields(*other, *this);
  forEachReference(*this, [&](Role role, Ref<Object>& target) {
    if (role == Role::kLink) target = withinOwnDrawing(target.get());
  });
  return S_OK;
}

HRESULT Object::markAsSnapshotOf(IKwZynObject* original) {
  extras().original = as<Object>(original);
  return S_OK;
}

// State and identity

void Object::setState(std::uint32_t state) {
  state_ = state;
  if (stub_) showState(*stub_, state);
}

HRESULT Object::setStateBits(std::uint32_t mask) {
  if ((mask & kObjFlagAlive) && staysErased(state_ | mask)) return E_UNEXPECTED;
  // One whose drawing has gone cannot be opened.
  if ((state_ & kObjFlagExpired) && (mask & kOpenStateBits)) return E_UNEXPECTED;
  mask &= ~kObjFlagExpired;
  const std::uint32_t gained = mask & ~state_;
  if (gained & kObjFlagAlive) willChange();
  if (Session* session = gained & kObjFlagNewUncommitted ? Session::current() : nullptr) session->awaitCommit(*this);
  setState(state_ | mask);
  return S_OK;
}

HRESULT Object::clearStateBits(std::uint32_t mask) {
  if ((mask & kObjFlagAlive) && staysErased(state_)) return E_UNEXPECTED;
  mask &= ~kObjFlagExpired;
  const std::uint32_t lost = mask & state_;
  if (lost & kObjFlagAlive) willChange();
  if (Session* session = lost & kObjFlagNewUncommitted ? Session::current() : nullptr) session->stopAwaiting(*this);
  setState(state_ & ~mask);
  return S_OK;
}

HRESULT Object::testStateBits(std::uint32_t mask, VARIANT_BOOL* out) { return answer((state_ & mask) != 0, out); }

std::int32_t Object::handle() {
  if (handle_ == 0) handle_ = newHandle();
  return handle_;
}

HRESULT Object::getHandleValue(std::int32_t* out) {
  // Outside a drawing, only its id keeps an object's handle from being given out again.
  if (!drawing_) fetchValue(this, &Object::getObjectIdValue);
  return answer(handle(), out);
}

HRESULT Object::getObjectIdValue(ZynDbStub** out) {
  if (!stub_) stub_ = newStub({handle(), state_, this});
  return answer(zyn::idOfStub(stub_), out);
}

HRESULT Object::canBeTransformed(VARIANT_BOOL* out) { return answer(false, out); }

// Owners

HRESULT Object::getDatabase(IKwDatabase** out) {
  // An object that waits for its commit counts as its owner's drawing's.
  const Object* step = this;
  while (step && !step->drawing_) step = step->owner();
  return handOut(step ? step->drawing_ : nullptr, out);
}

HRESULT Object::getOwnerObject(IKwDbObject** out) { return handOut(owner(), out); }

HRESULT Object::getOwner(IUnknown** out) { return handOut(query<IUnknown>(owner()), out); }

HRESULT Object::setOwnerObject(IKwDbObject* newOwner) {
  Object* named = as<Object>(newOwner);
  // One whose drawing has ended or has been read over, or that an abort has taken out of its drawing, would never hold
  // it.
  if (named && (named->hasState(kObjFlagExpired) || Tree::isWithdrawn(*named))) return E_INVALIDARG;
  if (ownersLeadTo(*this, named ? named : holder_)) return E_INVALIDARG;
  Container* container = named ? named->asContainer() : nullptr;
  if (drawing_ && container && succeeded(container->add(*this))) return S_OK;
  return change(namedOwner_, named == holder_ ? nullptr : named);
}

HRESULT Object::setOwnerById(ZynDbStub* owner) { return setOwnerObject(zyn::readStub(owner).core); }

HRESULT Object::references(std::uint32_t, IKwDbObject* other, VARIANT_BOOL* out) {
  const Object* wanted = as<Object>(other);
  bool found = false;
  forEachReference(
      *this, [&](Role role, Ref<Object>& target) { found = found || (role == Role::kLink && target.get() == wanted); });
  return answer(found, out);
}

// Named data

NamedItem* Object::namedItem(const GUID& application, std::wstring_view name) const {
  if (!extras_) return nullptr;
  for (const auto& [id, item] : extras_->namedData) {
    if (id == application && item && item->name() == name) return item.get();
  }
  return nullptr;
}

HRESULT Object::findNamedData(GUID application, BSTR name, IKwNamedData** out) {
  return handOut(namedItem(application, orEmpty(name)), out);
}

HRESULT Object::attachNamedData(GUID application, IKwNamedData* item) {
  const Ref<NamedItem> added = as<NamedItem>(item);
  if (!added) return E_INVALIDARG;
  const NamedItem* replaced = namedItem(application, added->name());
  return changeParts([&] {
    auto& items = extras().namedData;
    std::erase_if(items, [&](const auto& entry) { return entry.second.get() == replaced; });
    items.emplace_back(application, Part<NamedItem>(added));
  });
}

HRESULT Object::drawPlain(IKwDrawContext* context) {
  const auto drawable = query<IKwDrawable>(this);
  return drawable ? drawable->draw(context) : E_NOINTERFACE;
}

}  // namespace zynhost
