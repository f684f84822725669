/*
 * Gives tests a component whose wrapper calls can be counted. Three overrides hand a counter and a
 * step to one shared helper and succeed, while the others answer E_NOTIMPL, so code that leans on
 * them meets a failure and not an invented result.
 */
#pragma once

#include <cstdint>

#include <platform/component/implements.h>
#include <platform/interfaces/zyn_object.h>

/// An implementation that answers no interface but the base one, and counts what its wrappers do to it.
class BareComponent : public Component<IKwZynObject> {
 public:
  int attachments = 0;
  int wrappers = 0;

  HRESULT attachWrapper(ZynObject*) override { return tally(attachments, 1); }
  HRESULT wrapperAdded(ZynObject*) override { return tally(wrappers, 1); }
  HRESULT wrapperRemoved(ZynObject*) override { return tally(wrappers, -1); }

  HRESULT getWrapper(ZynObject**) override { return E_NOTIMPL; }
  HRESULT canBeTransformed(VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT getOwner(IUnknown**) override { return E_NOTIMPL; }
  HRESULT setWrapperClass(const ZynClass*) override { return E_NOTIMPL; }
  HRESULT makeWrapper(ZynObject**) override { return E_NOTIMPL; }
  HRESULT duplicate(IKwZynObject**) override { return E_NOTIMPL; }
  HRESULT copyDataFrom(IKwZynObject*) override { return E_NOTIMPL; }
  HRESULT markAsSnapshotOf(IKwZynObject*) override { return E_NOTIMPL; }

 private:
  static HRESULT tally(int& counter, int step) {
    counter += step;
    return S_OK;
  }
};

// Release reports the count that is left, so after the extra AddRef it equals the count before the
// call: 2 goes to 3 and back to 2. The caller must hold a reference throughout.
inline std::uint32_t referencesTo(IUnknown& component) {
  component.AddRef();
  return component.Release();
}
