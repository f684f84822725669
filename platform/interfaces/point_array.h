#pragma once

#include <platform/component/unknown.h>

/// Points by index. Their number travels beside the array, and an index out of range fails.
struct IKwGePointArray : IUnknown {
  static constexpr GUID kIid = "527AC569-0E21-4CE4-9985-EEF4AB3AE90D"_guid;

  virtual HRESULT setCount(int count) = 0;
  /// Follows `setCount`, and makes room for that many points.
  virtual HRESULT allocate() = 0;
  virtual HRESULT getPoint(int index, double* x, double* y, double* z) = 0;
  virtual HRESULT setPoint(int index, double x, double y, double z) = 0;
};
