#include "src/core/creation.h"

#include <platform/component/class_factory.h>
#include <platform/interfaces/extension_data.h>
#include <platform/runtime/host_context.h>

namespace {

using Locator = IKwComponentFactoryLocator;

template <class Ask>
HRESULT createThroughLocator(const GUID& iid, void** out, Ask ask) {
  Ref<IUnknown> locator;
  if (!CKwGlobalData::GetQFAB(locator.put())) return E_UNEXPECTED;
  Ref<IUnknown> made;
  const HRESULT result = ask(static_cast<Locator&>(*locator), made.put());
  if (failed(result)) return result;
  return made ? made->QueryInterface(iid, out) : E_POINTER;
}

template <HRESULT (Locator::*kTable)(int, int, IUnknown**), class Index>
HRESULT createInTable(Index index, const GUID& iid, void** out) {
  return createThroughLocator(
      iid, out, [&](Locator& locator, IUnknown** made) { return (locator.*kTable)(static_cast<int>(index), 0, made); });
}

template <class Index>
HRESULT createInFactory(const wchar_t* factory, Index index, const GUID& iid, void** out) {
  return createThroughLocator(iid, out, [&](Locator& locator, IUnknown** made) {
    return locator.CreateByFactoryName(static_cast<int>(index), Bstr(factory).get(), 0, made);
  });
}

template <class I>
HRESULT createWithFallback(HRESULT (*viaLocator)(const GUID&, I**), const GUID& classId, I** out) {
  HRESULT result = viaLocator(classId, out);
  if (succeeded(result)) return result;
  I* made = nullptr;
  result = createInstance(classId, &made, CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER);
  if (succeeded(result)) *out = made;
  return result;
}

template <class Index>
Ref<IKwZynObject> madeBy(HRESULT (*create)(const Index&, IKwZynObject**), const Index& index) {
  Ref<IKwZynObject> made;
  create(index, made.put());
  return made;
}

}  // namespace

HRESULT createComponent(ClassIndex index, const GUID& iid, void** out) {
  return createInTable<&Locator::CreateByIndex>(index, iid, out);
}

HRESULT createComponent(GeometryIndex index, const GUID& iid, void** out) {
  return createInTable<&Locator::CreateGeometryByIndex>(index, iid, out);
}

HRESULT createComponent(MechanicalIndex index, const GUID& iid, void** out) {
  return createInFactory(kMechanicalFactory, index, iid, out);
}

HRESULT createComponent(ViewIndex index, const GUID& iid, void** out) {
  return createInFactory(kViewFactory, index, iid, out);
}

HRESULT createComponent(TransactionIndex index, const GUID& iid, void** out) {
  return createInTable<&Locator::CreateTransactionByIndex>(index, iid, out);
}

HRESULT createComponent(const GUID& classId, const GUID& iid, void** out) {
  return createThroughLocator(
      iid, out, [&](Locator& locator, IUnknown** made) { return locator.CreateByClsid(classId, 0, made); });
}

HRESULT createZynObjectByClsidViaLocator(const GUID& classId, IKwZynObject** out) { return createAs(classId, out); }

HRESULT createObjectByClsidViaLocator(const GUID& classId, IKwXDataHolder** out) { return createAs(classId, out); }

HRESULT createZynObjectByClsid(const GUID& classId, IKwZynObject** out) {
  return createWithFallback(createZynObjectByClsidViaLocator, classId, out);
}

HRESULT createObjectByClsid(const GUID& classId, IKwXDataHolder** out) {
  return createWithFallback(createObjectByClsidViaLocator, classId, out);
}

Ref<IKwZynObject> newImplementation(ClassIndex index) { return madeBy(createImplByClassIndex, index); }

Ref<IKwZynObject> newImplementation(MechanicalIndex index) { return madeBy(createMechanicalImplByClassIndex, index); }

Ref<IKwZynObject> newImplementation(TransactionIndex index) { return madeBy(createTransactionObject, index); }

Ref<IKwZynObject> newImplementation(ViewIndex) { return create3dViewImpl(); }

Ref<IKwZynObject> newImplementation(const GUID& classId) { return madeBy(createZynObjectByClsid, classId); }
