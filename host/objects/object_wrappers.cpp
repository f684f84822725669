// An object and its wrappers. Every wrapper holds a reference, except the one that the object made for itself: that
// one belongs to the object and goes with it.

#include <algorithm>

#include <platform/runtime/zyn_object.h>

#include "host/objects/answers.h"
#include "host/objects/object_extras.h"
#include "host/objects/session.h"
#include "host/objects/tree.h"

namespace zynhost {

HRESULT Object::wrapperAdded(ZynObject* wrapper) {
  if (wrapper_) {
    extras().otherWrappers.push_back(wrapper);
  } else {
    wrapper_ = wrapper;
  }
  AddRef();
  return S_OK;
}

HRESULT Object::wrapperRemoved(ZynObject* wrapper) {
  // Takes over the wrapper's reference, where it had one.
  const auto self = wrapper == wrapper_ && ownsWrapper_ ? Ref<Object>(this) : Ref<Object>::adopt(this);
  if (wrapper == wrapper_) {
    wrapper_ = nullptr;
    wrapperIsAttached_ = ownsWrapper_ = false;
  } else {
    std::erase(extras().otherWrappers, wrapper);
  }
  if (Session* session = drawing_ || Tree::hasWrappers(*this) ? nullptr : Session::current()) {
    session->noteUnwrapped(*this);
  }
  return S_OK;
}

HRESULT Object::attachWrapper(ZynObject* wrapper) {
  if (!wrapper || wrapper->implementation() != this) return E_INVALIDARG;
  if (wrapper != wrapper_) {
    if (ownsWrapper_) AddRef();
    ownsWrapper_ = false;
    std::erase(extras().otherWrappers, wrapper);
    if (wrapper_) extras().otherWrappers.push_back(wrapper_);
    wrapper_ = wrapper;
  }
  wrapperIsAttached_ = true;
  return S_OK;
}

ZynObject* Object::wrapper() {
  if (wrapperIsAttached_) return wrapper_;

  // A database is kept by its wrappers and by nothing else, so one that it made for itself has to count. It makes none
  // while it has another, or the drawing could not end with the last of the caller's.
  const bool isDatabase = drawing_ && !holder_;
  if (isDatabase && Tree::hasWrappers(*this)) {
    attachWrapper(wrapper_ ? wrapper_ : extras_->otherWrappers.front());
    return wrapper_;
  }
  attachWrapper(kindAt(kind_).wrap(this));
  if (!isDatabase) {
    ownsWrapper_ = true;
    Release();
  }
  return wrapper_;
}

HRESULT Object::getWrapper(ZynObject** out) { return answer(wrapper(), out); }

HRESULT Object::makeWrapper(ZynObject** out) { return answer(kindAt(kind_).wrap(this), out); }

HRESULT Object::setWrapperClass(const ZynClass* wrapperClass) {
  if (wrapperClass && wrapperClass != kindAt(kind_).wrapperClass) wrapAs(wrapperClass->name());
  return S_OK;
}

void Object::wrapAs(std::string_view className) { kind_ = findKind(typeid(*this), className).value_or(kind_); }

bool Tree::hasWrappers(const Object& object) {
  return object.wrapper_ || (object.extras_ && !object.extras_->otherWrappers.empty());
}

void Tree::deleteWrappers(Object& object) {
  // Looked for anew each time, since deleting one wrapper may take others with it.
  const auto nextOnHeap = [&]() -> ZynObject* {
    if (object.wrapper_ && object.wrapper_->isOnHeap()) return object.wrapper_;
    if (!object.extras_) return nullptr;
    const auto& others = object.extras_->otherWrappers;
    const auto found = std::find_if(others.begin(), others.end(), [](ZynObject* other) { return other->isOnHeap(); });
    return found == others.end() ? nullptr : *found;
  };
  while (ZynObject* wrapper = nextOnHeap()) delete wrapper;
}

}  // namespace zynhost
