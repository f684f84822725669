#include <string_view>

#include <platform/component/bstr.h>
#include <platform/component/variant.h>

namespace {

IUnknown* objectIn(const VARIANT& value) {
  return value.vt == VT_UNKNOWN || value.vt == VT_DISPATCH ? value.punkVal : nullptr;
}

std::wstring_view viewOf(const wchar_t* text) { return {orEmpty(text), SysStringLen(text)}; }

}  // namespace

void VariantInit(VARIANT* value) { *value = {}; }

HRESULT VariantClear(VARIANT* value) {
  if (!value) return E_INVALIDARG;
  IUnknown* object = objectIn(*value);
  VariantInit(value);
  if (object) object->Release();
  return S_OK;
}

Variant::Variant(const VARIANT& value) : value_(value) {
  if (IUnknown* object = objectIn(value_)) object->AddRef();
}

HRESULT VarBstrCmp(const wchar_t* left, const wchar_t* right, std::uint32_t /*locale*/, std::uint32_t flags) {
  if (flags != 0) return E_INVALIDARG;
  const int order = viewOf(left).compare(viewOf(right));
  if (order == 0) return VARCMP_EQ;
  return order < 0 ? VARCMP_LT : VARCMP_GT;
}
