#pragma once

#include <platform/interfaces/curves.h>

/// The option that goes with every `reshapeThroughPoints`.
inline constexpr long kThreePointArcOption = 1013;

/// What an arc and a circle share. It has no id of its own.
struct IKwCircularCurve : virtual IKwDbCurve {
  virtual HRESULT getCenter(IKwGePoint3d** out) = 0;
  virtual HRESULT setCenter(IKwGePoint3d* center) = 0;
  virtual HRESULT getRadius(double* out) = 0;
  virtual HRESULT setRadius(double radius) = 0;
  virtual HRESULT setNormal(IKwGeVector3d* normal) = 0;
};

struct IKwDbCircle : IKwCircularCurve {
  static constexpr GUID kIid = "F6A17EB4-0E6D-4B01-B273-B39684B5843B"_guid;
};

/// An arc runs counter-clockwise, unless it is a segment of a polyline. One whose ends meet is a whole turn.
struct IKwDbArc : IKwCircularCurve {
  static constexpr GUID kIid = "8BC086AB-F26A-46C2-99D7-EA4859B4FB88"_guid;

  virtual HRESULT initialize(IKwGePoint3d* center, double radius, double startAngle, double endAngle) = 0;
  /// The start point gives the radius.
  virtual HRESULT reshapeByCenter(IKwGePoint3d* center, IKwGePoint3d* start, IKwGePoint3d* end) = 0;
  /// Fails for points on one line.
  virtual HRESULT reshapeThroughPoints(IKwGePoint3d* first, IKwGePoint3d* passed, IKwGePoint3d* last, long option) = 0;
  virtual HRESULT getNormal(IKwGeVector3d** out) = 0;
  /// One that lies between the ends.
  virtual HRESULT getPointOnArc(IKwGePoint3d** out) = 0;
  /// Negative when clockwise. Setting it moves the end.
  virtual HRESULT getSweepAngle(double* out) = 0;
  virtual HRESULT setSweepAngle(double sweep) = 0;
};

/// The point at angle a is centre + major axis · cos a + minor axis · sin a. The rotation is that of the major axis.
struct IKwDbEllipse : virtual IKwDbCurve {
  static constexpr GUID kIid = "102C9B52-93DB-46E9-940B-515E66D0146E"_guid;

  virtual HRESULT initialize(IKwGePoint3d* center, double majorRadius, double minorRadius, double startAngle,
                             double endAngle, double rotation) = 0;
  virtual HRESULT getCenter(IKwGePoint3d** out) = 0;
  virtual HRESULT setCenter(IKwGePoint3d* center) = 0;
  virtual HRESULT getMajorAxis(IKwGeVector3d** out) = 0;
  virtual HRESULT setMajorAxis(IKwGeVector3d* axis) = 0;
  virtual HRESULT getMajorRadius(double* out) = 0;
  virtual HRESULT getMinorRadius(double* out) = 0;
  virtual HRESULT setMinorRadius(double radius) = 0;
  virtual HRESULT getStartAngle(double* out) = 0;
  virtual HRESULT setStartAngle(double angle) = 0;
  virtual HRESULT getEndAngle(double* out) = 0;
  virtual HRESULT setEndAngle(double angle) = 0;
  virtual HRESULT getRotation(double* out) = 0;
  virtual HRESULT getNormal(IKwGeVector3d** out) = 0;
};
