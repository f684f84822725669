#pragma once

#include <cstdint>

#include <platform/component/guid.h>
#include <platform/component/result.h>

/// The root of every interface. An object handed out through a pointer-to-pointer carries a reference that the
/// receiver gives back; an object passed in is only lent. `Ref` does both.
struct ZYN_API IUnknown {
  static constexpr GUID kIid = "00000000-0000-0000-C000-000000000046"_guid;

  virtual HRESULT QueryInterface(const GUID& iid, void** out) = 0;
  virtual std::uint32_t AddRef() = 0;
  virtual std::uint32_t Release() = 0;

 protected:
  ~IUnknown() = default;
};
