#pragma once

#include <platform/component/unknown.h>

struct IKwGePoint3d;
struct IKwGeVector3d;

/// The option that goes with every `paramAtDistFrom`.
inline constexpr long kParamAtDistOption = 1048;

/// What every curve answers. The parameter runs from 0 at the start to 1 at the end. A curve geometry is an object
/// that answers this interface and lies in no drawing.
struct IKwDbCurve : IUnknown {
  static constexpr GUID kIid = "BC9D42E2-9651-4170-8424-D1FD551D1622"_guid;

  virtual HRESULT getClosedFlag(VARIANT_BOOL* out) = 0;
  virtual HRESULT getStartPointObject(IKwGePoint3d** out) = 0;
  virtual HRESULT getEndPointObject(IKwGePoint3d** out) = 0;
  virtual HRESULT getCurveLength(double* out) = 0;
  virtual HRESULT distBetweenParams(double from, double to, double* out) = 0;
  virtual HRESULT paramAtDistFrom(double from, double distance, double* out, long option) = 0;
  virtual HRESULT isPointOnCurve(IKwGePoint3d* point, VARIANT_BOOL* out) = 0;
  virtual HRESULT paramAtPointObject(IKwGePoint3d* point, double* out) = 0;
  virtual HRESULT pointAtParamObject(double param, IKwGePoint3d** out) = 0;
  virtual HRESULT firstDerivAtParam(double param, IKwGeVector3d** out) = 0;
  virtual HRESULT evaluateAtParam(double param, IKwGePoint3d** point, IKwGeVector3d** first, IKwGeVector3d** second,
                                  IKwGeVector3d** normal) = 0;
  virtual HRESULT closestPointOnCurve(IKwGePoint3d* point, double* param, IKwGePoint3d** closest, double* distance) = 0;

  /// Takes the shape of a geometry of its own kind.
  virtual HRESULT setCurveGeometry(IKwDbCurve* geometry) = 0;
  /// The parallel curve, to the left of the direction of travel for a positive distance; null when there is none.
  virtual HRESULT offsetCurve(double startDistance, double endDistance, IKwGeVector3d* normal, double tolerance,
                              IKwDbCurve** out) = 0;
};

struct IKwDbLine : virtual IKwDbCurve {
  static constexpr GUID kIid = "26CBD671-5550-45F5-B476-94002B3E8560"_guid;

  virtual HRESULT getStartXYZ(double* x, double* y, double* z) = 0;
  virtual HRESULT setStartXYZ(double x, double y, double z) = 0;
  virtual HRESULT getEndXYZ(double* x, double* y, double* z) = 0;
  virtual HRESULT setEndXYZ(double x, double y, double z) = 0;
  /// The foot of the perpendicular on the endless line.
  virtual HRESULT closestPointUnbounded(IKwGePoint3d* point, double* param, IKwGePoint3d** closest) = 0;
};
