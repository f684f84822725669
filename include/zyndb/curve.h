#pragma once

#include <platform/geometry/plane.h>
#include <zyndb/entity.h>

class ZynDbSpline;

/// The base of every curve. Unless a class says otherwise, the parameter runs from 0 at the start to 1 at the end.
///
/// A parameter outside that range, a distance beyond the length and a point off the curve answer `kInvalidInput`. A
/// point lies on the curve within 1e-6 of it; beyond about 5e8 from the origin, where that is finer than the doubles
/// there can show, within eight of their steps (1.8e-5 at 1e10).
///
/// Curves that an operation makes are appended to the caller's array as `ZynDbCurve*`, and are the caller's to delete
/// or to add to a drawing.
class ZYN_API ZynDbCurve : public ZynDbEntity {
 public:
  ZYN_DECLARE_ABSTRACT_CLASS(ZynDbCurve)

  virtual int isClosed() const;
  /// 1 unless the class says otherwise.
  virtual int isPeriodic() const;

  virtual Plenk::ErrorStatus getStartParam(double& param) const;
  virtual Plenk::ErrorStatus getEndParam(double& param) const;
  virtual Plenk::ErrorStatus getStartPoint(ZynGePoint3d& point) const;
  virtual Plenk::ErrorStatus getEndPoint(ZynGePoint3d& point) const;
  virtual Plenk::ErrorStatus getPointAtParam(double param, ZynGePoint3d& point) const;
  virtual Plenk::ErrorStatus getParamAtPoint(const ZynGePoint3d& point, double& param) const;
  virtual Plenk::ErrorStatus getDistAtParam(double param, double& distance) const;
  /// A negative distance gives a parameter before the start.
  virtual Plenk::ErrorStatus getParamAtDist(double distance, double& param) const;
  virtual Plenk::ErrorStatus getDistAtPoint(const ZynGePoint3d& point, double& distance) const;
  virtual Plenk::ErrorStatus getPointAtDist(double distance, ZynGePoint3d& point) const;

  /// Derivatives are taken by the parameter, whose range is not checked.
  virtual Plenk::ErrorStatus getFirstDeriv(const ZynGePoint3d& point, ZynGeVector3d& derivative) const;
  virtual Plenk::ErrorStatus getFirstDeriv(double param, ZynGeVector3d& derivative) const;
  virtual Plenk::ErrorStatus getSecondDeriv(const ZynGePoint3d& point, ZynGeVector3d& derivative) const;
  virtual Plenk::ErrorStatus getSecondDeriv(double param, ZynGeVector3d& derivative) const;

  /// `kNotImplemented`.
  virtual Plenk::ErrorStatus getClosestPointTo(const ZynGePoint3d& point, const ZynGeVector3d& direction,
                                               ZynGePoint3d& closest, int extend = 0) const;
  /// An `extend` of exactly 1 looks beyond the ends of a line, and of no other curve.
  virtual Plenk::ErrorStatus getClosestPointTo(const ZynGePoint3d& point, ZynGePoint3d& closest, int extend = 0) const;

  /// `kNotImplemented`, both.
  virtual Plenk::ErrorStatus getOrthoProjectedCurve(const ZynGePlane& plane, ZynDbCurve*& curve) const;
  virtual Plenk::ErrorStatus getProjectedCurve(const ZynGePlane& plane, const ZynGeVector3d& direction,
                                               ZynDbCurve*& curve) const;

  /// Appends one parallel curve, to the right of the direction of travel for a positive distance, so that a circle
  /// grows. `kNotAvailable` when there is none.
  virtual Plenk::ErrorStatus getOffsetCurves(double distance, ZynArray<void*>& curves) const;
  /// `kNotImplemented`, both.
  virtual Plenk::ErrorStatus getOffsetCurvesGivenPlaneNormal(const ZynGeVector3d& normal, double distance,
                                                             ZynArray<void*>& curves) const;
  virtual Plenk::ErrorStatus getSpline(ZynDbSpline*& spline) const;

  /// Appends the pieces between the points, in their order along the curve, which itself stays as it is. A point beside
  /// the curve cuts it at the nearest place. A point at an end cuts nothing: given only one end, or only both, the one
  /// piece is a copy of the whole curve.
  virtual Plenk::ErrorStatus getSplitCurves(const ZynArray<ZynGePoint3d>& points, ZynArray<void*>& curves) const;
  /// At the points of the parameters. Nothing is appended when one of them is out of range.
  virtual Plenk::ErrorStatus getSplitCurves(const ZynArray<double>& params, ZynArray<void*>& curves) const;

  /// Appends, in no particular order, the points that this curve has in common with another and that the array does
  /// not hold yet. A tangency is one point, and a stretch on which the curves coincide gives none. Points less than
  /// 1e-6 apart are one; two crossings further apart are one only where the curves stay within 1e-6 of each other all
  /// the way between them, as beside a tangency. To extend a curve is to let a line or the ends of an open polyline go
  /// on, and to close an arc or an elliptical arc.
  Plenk::ErrorStatus intersectWith(const ZynDbEntity* other, ZynDb::Intersect mode, ZynArray<ZynGePoint3d>& points,
                                   int = 0, int = 0) const override;

  /// Moves the start to the point when `atStart` is exactly 1, and else the end. `kNotImplemented` unless the class
  /// says otherwise.
  virtual Plenk::ErrorStatus extend(int atStart, const ZynGePoint3d& point);
  /// `kNotImplemented`, both.
  virtual Plenk::ErrorStatus extend(double param);
  virtual Plenk::ErrorStatus getArea(double& area) const;

 protected:
  ZynDbCurve() = default;
};

/// The queries that the curves with two ends answer alike, each through the interface of its own `Class`. They take a
/// parameter as it is when it lies within the equal-point tolerance of [0, 1]. This is no runtime class.
template <class Class>
class ZYN_API ZynDbCurveOf : public ZynDbCurve {
 public:
  Plenk::ErrorStatus getStartParam(double& param) const override;
  Plenk::ErrorStatus getEndParam(double& param) const override;
  Plenk::ErrorStatus getStartPoint(ZynGePoint3d& point) const override;
  Plenk::ErrorStatus getEndPoint(ZynGePoint3d& point) const override;
  Plenk::ErrorStatus getPointAtParam(double param, ZynGePoint3d& point) const override;
  Plenk::ErrorStatus getParamAtPoint(const ZynGePoint3d& point, double& param) const override;
  Plenk::ErrorStatus getDistAtParam(double param, double& distance) const override;
  Plenk::ErrorStatus getParamAtDist(double distance, double& param) const override;
  Plenk::ErrorStatus getDistAtPoint(const ZynGePoint3d& point, double& distance) const override;
  using ZynDbCurve::getFirstDeriv;
  Plenk::ErrorStatus getFirstDeriv(double param, ZynGeVector3d& derivative) const override;
  using ZynDbCurve::getSecondDeriv;
  Plenk::ErrorStatus getSecondDeriv(double param, ZynGeVector3d& derivative) const override;

 protected:
  ZynDbCurveOf() = default;
};
