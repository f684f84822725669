#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include <platform/interfaces/named_data.h>

#include "host/objects/answers.h"
#include "host/objects/object.h"

namespace zynhost {

/// Something that an object carries under a name.
class NamedItem : public Implements<Object, IKwNamedData> {
 public:
  void fields(Archive& archive) override;

  const std::wstring& name() const { return name_; }
  HRESULT setItemName(const wchar_t* name) override { return change(name_, name); }

 private:
  std::wstring name_;
};

/// A named item that is one plain value.
class NamedValue final : public Implements<NamedItem, IKwNamedDataValue> {
 public:
  using Value = std::variant<std::monostate, std::wstring, std::int32_t, double, geo::Vec3>;

  void fields(Archive& archive) override;

  const Value& value() const { return value_; }
  HRESULT setValue(Value value) { return change(value_, std::move(value)); }

  HRESULT getStringValue(BSTR* out) override { return answerIf<std::wstring>(out); }
  HRESULT setStringValue(const wchar_t* value) override { return setValue(std::wstring(orEmpty(value))); }
  HRESULT getIntValue(int* out) override { return answerIf<std::int32_t>(out); }
  HRESULT getIntValueAlt(int* out) override { return answerIf<std::int32_t>(out); }
  HRESULT getRealValue(double* out) override { return answerIf<double>(out); }
  HRESULT setRealValue(double value) override { return setValue(value); }
  HRESULT getPointValue(IKwGePoint3d** out) override { return answerIf<geo::Vec3>(out); }

 private:
  template <class T, class Out>
  HRESULT answerIf(Out* out) const {
    const T* value = std::get_if<T>(&value_);
    return value ? answer(*value, out) : E_FAIL;
  }

  Value value_;
};

}  // namespace zynhost
