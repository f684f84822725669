#pragma once

#include <platform/interfaces/tables.h>

struct IKwGeVector3d;

/// A user coordinate system.
struct IKwDbUCSTableRecord : virtual IKwDbRecord {
  static constexpr GUID kIid = "82FCF6FD-C3CD-407A-B183-8A34B066B7B5"_guid;

  virtual HRESULT origin(IKwGePoint3d** out) = 0;
  virtual HRESULT setOrigin(IKwGePoint3d* origin) = 0;
  virtual HRESULT xAxis(IKwGeVector3d** out) = 0;
  virtual HRESULT setXAxis(IKwGeVector3d* axis) = 0;
  virtual HRESULT yAxis(IKwGeVector3d** out) = 0;
  virtual HRESULT setYAxis(IKwGeVector3d* axis) = 0;
  virtual HRESULT worldToUcs(IKwGePoint3d* point, IKwGePoint3d** out) = 0;
  virtual HRESULT ucsToWorld(IKwGePoint3d* point, IKwGePoint3d** out) = 0;
};
