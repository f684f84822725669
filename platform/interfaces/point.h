/*
 * Reads and writes a point's position as three plain doubles, all in one call.
 */
#pragma once

#include <platform/component/unknown.h>

struct IKwDbPoint : IUnknown {
  static constexpr GUID kIid = "BF49DE07-7A1F-4FEA-A20F-65BF33A28FC5"_guid;

  virtual HRESULT getPositionXYZ(double* x, double* y, double* z) = 0;
  virtual HRESULT setPositionXYZ(double x, double y, double z) = 0;
};
