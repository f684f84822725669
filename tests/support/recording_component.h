#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include <platform/interfaces/collections.h>
#include <platform/interfaces/db_object.h>

#include "tests/support/bare_component.h"

/// A database object that has state bits and nothing else, and notes in order what a wrapper has it do.
class RecordingComponent final : public Implements<BareComponent, IKwDbObject> {
 public:
  explicit RecordingComponent(std::uint32_t state = 0) : state(state) {}

  /// The calls since the last time that it was asked, each followed by a space.
  std::string takeCalls() { return std::exchange(calls_, {}); }

  std::uint32_t state;
  /// What `duplicate` hands out.
  const Ref<BareComponent>& copy() const { return copy_; }

  HRESULT setStateBits(std::uint32_t mask) override {
    state |= mask;
    return mask == kObjFlagModified ? note("modified") : S_OK;
  }
  HRESULT clearStateBits(std::uint32_t mask) override {
    state &= ~mask;
    return S_OK;
  }
  HRESULT testStateBits(std::uint32_t mask, VARIANT_BOOL* out) override {
    *out = toVariantBool((state & mask) != 0);
    return S_OK;
  }
  HRESULT duplicate(IKwZynObject** out) override {
    *out = Ref<IKwZynObject>(copy_).detach();
    return note("copied");
  }
  /// It is its own one dependent.
  HRESULT collectNotifyList(std::uint32_t mask, IKwObjectList* list) override {
    return mask == kObjFlagInDatabase ? list->append(this, 0) : E_INVALIDARG;
  }
  HRESULT notifyEvent(std::uint32_t event) override { return note(event == kObjNotifyEvent ? "notified" : "?"); }

  HRESULT drawPlain(IKwDrawContext*) override { return note("plain"); }
  HRESULT drawDetailed(IKwDrawContext*) override { return note("detailed"); }
  HRESULT drawForPrinting(IKwDrawContext*) override { return note("printing"); }
  HRESULT drawForPreview(IKwDrawContext*) override { return note("preview"); }
  HRESULT drawForPicking(IKwDrawContext*) override { return note("picking"); }

  HRESULT getObjectIdValue(ZynDbStub**) override { return E_NOTIMPL; }
  HRESULT getHandleValue(std::int32_t*) override { return E_NOTIMPL; }
  HRESULT getDatabase(IKwDatabase**) override { return E_NOTIMPL; }
  HRESULT getOwnerObject(IKwDbObject**) override { return E_NOTIMPL; }
  HRESULT setOwnerObject(IKwDbObject*) override { return E_NOTIMPL; }
  HRESULT setOwnerById(ZynDbStub*) override { return E_NOTIMPL; }
  HRESULT findNamedData(GUID, BSTR, IKwNamedData**) override { return E_NOTIMPL; }
  HRESULT attachNamedData(GUID, IKwNamedData*) override { return E_NOTIMPL; }
  HRESULT notifyChange(int, int) override { return E_NOTIMPL; }
  HRESULT graphicsUpdated() override { return E_NOTIMPL; }
  HRESULT commitHook() override { return E_NOTIMPL; }
  HRESULT references(std::uint32_t, IKwDbObject*, VARIANT_BOOL*) override { return E_NOTIMPL; }

 private:
  HRESULT note(const char* call) {
    calls_.append(call).append(" ");
    return S_OK;
  }

  std::string calls_;
  // A bare component is not kept alive by its wrappers.
  const Ref<BareComponent> copy_ = makeComponent<BareComponent>();
};
