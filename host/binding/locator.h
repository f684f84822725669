#pragma once

#include <string_view>

#include <platform/component/implements.h>
#include <platform/interfaces/locator.h>

#include "host/binding/classes.h"

namespace zynhost {

class Locator final : public Component<IKwComponentFactoryLocator> {
 public:
  HRESULT CreateByClsid(GUID classId, int, IUnknown** out) override { return create(classId, out); }
  HRESULT CreateByFactoryName(int index, BSTR factoryName, int, IUnknown** out) override {
    const std::wstring_view factory = orEmpty(factoryName);
    if (factory == kMechanicalFactory) return create(MechanicalIndex{index}, out);
    return factory == kViewFactory ? create(ViewIndex{index}, out) : REGDB_E_CLASSNOTREG;
  }
  HRESULT CreateByIndex(int index, int, IUnknown** out) override { return create(ClassIndex{index}, out); }
  HRESULT CreateGeometryByIndex(int index, int, IUnknown** out) override { return create(GeometryIndex{index}, out); }
  HRESULT CreateTransactionByIndex(int index, int, IUnknown** out) override {
    return create(TransactionIndex{index}, out);
  }

 private:
  template <class Index>
  HRESULT create(Index index, IUnknown** out) const {
    *out = classes_.create(index).detach();
    return *out ? S_OK : REGDB_E_CLASSNOTREG;
  }

  const Classes& classes_ = Classes::all();
};

}  // namespace zynhost
