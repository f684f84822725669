#pragma once

#include <platform/component/unknown.h>

struct IKwGePoint3d;

/// The kind of reference point that stays where it has been put.
inline constexpr long kRefPointFixed = 0;
/// The option that goes with every `IKwRefPoint::getPoint`.
inline constexpr int kRefPointCurrent = -1;

/// A point to which something is attached, and which a host may let follow the geometry that it was taken from.
struct IKwRefPoint : IUnknown {
  static constexpr GUID kIid = "70823420-488D-42D1-AD90-C49D964860FA"_guid;

  virtual HRESULT setKind(long kind) = 0;
  virtual HRESULT setPoint(IKwGePoint3d* point) = 0;
  virtual HRESULT getPoint(IKwGePoint3d** out, int option) = 0;
};
