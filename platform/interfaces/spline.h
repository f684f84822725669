#pragma once

#include <platform/interfaces/curves.h>
#include <platform/interfaces/point_array.h>

/// A copy of a spline's control points with their weights. An index out of range fails.
struct IKwControlPointList : IUnknown {
  static constexpr GUID kIid = "4C1E8B53-72DA-4F69-9A30-D85B27E6C1F4"_guid;

  virtual HRESULT getPoint(int index, double* x, double* y, double* z, double* weight) = 0;
  virtual HRESULT setPoint(int index, double x, double y, double z, double weight) = 0;
};

/// An operation that fails, because its input makes no spline, changes nothing.
struct IKwDbSpline : virtual IKwDbCurve {
  static constexpr GUID kIid = "605B227D-3D78-4625-BB72-AAF6AC7F4CBA"_guid;

  virtual HRESULT initializeWithTangents(IKwGePointArray* fitPoints, int count, IKwGeVector3d* startTangent,
                                         IKwGeVector3d* endTangent) = 0;
  virtual HRESULT initializeWithTolerance(IKwGePointArray* fitPoints, int count, double tolerance) = 0;
  virtual HRESULT getFitPoints(IKwGePointArray** out, int* count) = 0;

  virtual HRESULT isPlanar(VARIANT_BOOL* out) = 0;
  virtual HRESULT getDegree(int* out) = 0;
  virtual HRESULT getControlPointCount(int* out) = 0;
  virtual HRESULT getControlPoints(IKwControlPointList** out, int* count) = 0;
  virtual HRESULT putControlPoints(IKwControlPointList* points, int count) = 0;
  virtual HRESULT insertKnots(const double* params, int count) = 0;
  virtual HRESULT reverse() = 0;
};
