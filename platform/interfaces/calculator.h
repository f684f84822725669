#pragma once

#include <platform/interfaces/curves.h>
#include <platform/interfaces/point_array.h>
#include <platform/interfaces/values.h>

/// Constructions in the drawing plane. Angles run counter-clockwise, and those that it answers lie in [0, 2π).
struct IKwGeCalculator : IUnknown {
  static constexpr GUID kIid = "19407EBC-4BD0-4243-97A6-B5D9B0BC689D"_guid;

  virtual HRESULT polarPoint(IKwGePoint3d* center, double angle, double distance, IKwGePoint3d** out) = 0;
  virtual HRESULT angleBetween(IKwGeVector3d* from, IKwGeVector3d* to, double* out) = 0;
  virtual HRESULT lineAngle(IKwGePoint3d* from, IKwGePoint3d* to, double* out) = 0;
  /// The map into the frame that has its origin at `from` and its x axis towards `to`.
  virtual HRESULT lineFrame(IKwGePoint3d* from, IKwGePoint3d* to, IKwGeMatrix3d** out) = 0;
  /// `point` moved along the y axis: up, with side 1, when `towards` lies higher, and else down, with side -1.
  virtual HRESULT offsetPoint(IKwGePoint3d* point, IKwGePoint3d* towards, double distance, int option,
                              IKwGePoint3d** out, int* side) = 0;
  /// `point` moved in the direction from `from` to `to`; not at all where those two coincide.
  virtual HRESULT pointAtLength(IKwGePoint3d* from, IKwGePoint3d* to, IKwGePoint3d* point, double length,
                                IKwGePoint3d** out) = 0;
  /// The polar point for an angle that is measured from the line's direction.
  virtual HRESULT pointAtAngleToLine(IKwGePoint3d* from, IKwDbLine* line, double angle, double length,
                                     IKwGePoint3d** out) = 0;
};

struct IKwIntersection : IUnknown {
  static constexpr GUID kIid = "A7D35C18-6E94-4B2F-8D61-3F0C9B47E25A"_guid;

  virtual HRESULT getPoint(IKwGePoint3d** out) = 0;
};

/// Takes an operand's geometry when it is set. The results are those of the last computation; a tangency is one.
struct IKwCurveIntersector : IUnknown {
  static constexpr GUID kIid = "0FE314E1-B7B3-4E38-A972-08580EC8AF8E"_guid;

  virtual HRESULT setFirstOperand(IKwDbCurve* curve) = 0;
  virtual HRESULT setSecondOperand(IKwDbCurve* curve) = 0;
  virtual HRESULT computeBounded() = 0;
  /// Lines and the ends of open polylines go on without end, and arcs close.
  virtual HRESULT computeExtended() = 0;
  virtual HRESULT getResultList(IKwGePointArray** out, long* count) = 0;
  virtual HRESULT getResultCount(long* out) = 0;
  virtual HRESULT getResultItem(long index, IKwIntersection** out) = 0;
};
