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
  virtual HRESULT getEndPointObjects(IKwGePoint3d** start, IKwGePoint3d** end) = 0;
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
  virtual HRESULT copyCurve(IKwDbCurve** out) = 0;
  /// Longer by `length` at each end. A round curve stops growing when it closes.
  virtual HRESULT extendedCopy(double length, IKwDbCurve** out) = 0;
  /// The parts before and after the place nearest to the point. One that would have no length is null, and not counted.
  virtual HRESULT splitAtPoint(IKwGePoint3d* point, IKwDbCurve** first, IKwDbCurve** second, long* count) = 0;
};

struct IKwDbLine : virtual IKwDbCurve {
  static constexpr GUID kIid = "26CBD671-5550-45F5-B476-94002B3E8560"_guid;

  virtual HRESULT getStartXYZ(double* x, double* y, double* z) = 0;
  virtual HRESULT setStartXYZ(double x, double y, double z) = 0;
  virtual HRESULT getEndXYZ(double* x, double* y, double* z) = 0;
  virtual HRESULT setEndXYZ(double x, double y, double z) = 0;
  /// The foot of the perpendicular on the endless line.
  virtual HRESULT closestPointUnbounded(IKwGePoint3d* point, double* param, IKwGePoint3d** closest) = 0;
  virtual HRESULT getEndCoordinates(double* startX, double* startY, double* startZ, double* endX, double* endY,
                                    double* endZ) = 0;
  virtual HRESULT setPoints(IKwGePoint3d* start, IKwGePoint3d* end) = 0;
  /// Of the direction from start to end, in [0, 2π).
  virtual HRESULT angle(double* out) = 0;
  /// The parallel of the same length that starts at the point.
  virtual HRESULT curveThrough(IKwGePoint3d* point, IKwDbCurve** out) = 0;
};

/// What a ray and a construction line share. It has no id of its own.
struct IKwEndlessLine : IUnknown {
  virtual HRESULT getBasePoint(IKwGePoint3d** out) = 0;
  virtual HRESULT setBasePoint(IKwGePoint3d* point) = 0;
  virtual HRESULT getDirection(IKwGeVector3d** out) = 0;
  virtual HRESULT setDirection(IKwGeVector3d* direction) = 0;
};

struct IKwDbRay : IKwEndlessLine {
  static constexpr GUID kIid = "291E4429-1EE5-4EC3-ABB0-B9BB64B796D4"_guid;
};

struct IKwDbXline : IKwEndlessLine {
  static constexpr GUID kIid = "BDD31FB3-E13A-4154-A44E-05C1DEB5BEDE"_guid;
};
