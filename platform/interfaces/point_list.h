#pragma once

#include <platform/interfaces/collections.h>
#include <platform/interfaces/values.h>

/// Points in the order of their insertion, such as those of a leader.
struct IKwGePointList : IKwListOf<IKwGePoint3d> {
  static constexpr GUID kIid = "C750BDBE-1906-4ED8-8AF3-B6689C0944E1"_guid;

  virtual HRESULT append(IKwGePoint3d* point, int reserved) = 0;
  /// The list as a plain object, which answers this interface.
  virtual HRESULT listObject(IUnknown** out) = 0;
};
