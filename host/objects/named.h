#pragma once

#include <string>

#include <platform/interfaces/named_data.h>

#include "host/objects/answers.h"
#include "host/objects/object.h"

namespace zynhost {

/// Gives an object a name of its own, by which a table or a dictionary finds it.
template <class Base>
class Named : public Implements<Base, IKwNamedObject> {
 public:
  void fields(Archive& archive) override {
    Base::fields(archive);
    archive(name_);
  }

  const std::wstring& name() const { return name_; }
  HRESULT rename(const wchar_t* name) { return this->change(name_, name); }

  HRESULT getName(BSTR* out) override { return answer(name_, out); }
  HRESULT setEntryName(const wchar_t* name) override { return rename(name); }

 private:
  std::wstring name_;
};

}  // namespace zynhost
