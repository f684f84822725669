#pragma once

#include <zyndb/curve.h>

/// A smooth cubic curve through fit points. It lies parallel to the drawing plane at the height of the first of them,
/// whatever height other points are given. A default one has no points.
///
/// An edit that would leave no spline (no points, a number that is not finite, a weight that is not positive) answers
/// `kInvalidInput` and changes nothing. The order, degree and tolerance that some operations take are not used.
///
/// Its parallel lies within the equal-point tolerance of the true one. Each loop that a bend tighter than the distance
/// would make is cut out, however many there are, and leaves a corner. There is none where what remains falls apart,
/// as it may where the spline crosses itself.
class ZYN_API ZynDbSpline : public ZynDbCurveOf<ZynDbSpline> {
 public:
  ZYN_DECLARE_CLASS(ZynDbSpline)

  explicit ZynDbSpline(IKwZynObject* implementation = nullptr);
  /// The curve ends without curvature.
  explicit ZynDbSpline(const ZynArray<ZynGePoint3d>& fitPoints, int order = 4, double fitTolerance = 0);
  /// Only a tangent's direction counts, and a zero one leaves that end free.
  ZynDbSpline(const ZynArray<ZynGePoint3d>& fitPoints, const ZynGeVector3d& startTangent,
              const ZynGeVector3d& endTangent, int order = 4, double fitTolerance = 0);

  /// Appends the fit points. The tolerance is always 0.1 and `tangentsExist` 1. The tangents are not the curve's own,
  /// but the unit vectors along the first and the last chord; zero where there are fewer than two points.
  Plenk::ErrorStatus getFitData(ZynArray<ZynGePoint3d>& fitPoints, int& degree, double& fitTolerance,
                                int& tangentsExist, ZynGeVector3d& startTangent, ZynGeVector3d& endTangent) const;
  Plenk::ErrorStatus setFitData(const ZynArray<ZynGePoint3d>& fitPoints, int degree, double fitTolerance,
                                const ZynGeVector3d& startTangent, const ZynGeVector3d& endTangent);

  int degree() const;
  int numControlPoints() const;
  /// An index out of range answers `kIndexOutOfRange`, or the weight 1. Once a control point or a weight has been set,
  /// the spline has no fit points; nor have its pieces and its parallels.
  Plenk::ErrorStatus getControlPointAt(int index, ZynGePoint3d& point) const;
  Plenk::ErrorStatus setControlPointAt(int index, const ZynGePoint3d& point);
  double weightAt(int index) const;
  Plenk::ErrorStatus setWeightAt(int index, double weight);
  /// Adds a control point and keeps the shape. The parameter lies between 0 and 1, and takes three knots at most.
  Plenk::ErrorStatus insertKnot(double param);
  Plenk::ErrorStatus reverseCurve();

  /// `kNotImplemented`, both.
  Plenk::ErrorStatus getNurbsData(int& degree, int& rational, int& closed, int& periodic,
                                  ZynArray<ZynGePoint3d>& controlPoints, ZynArray<double>& knots,
                                  ZynArray<double>& weights, double& controlPointTolerance,
                                  double& knotTolerance) const;
  Plenk::ErrorStatus setNurbsData(int degree, int rational, int closed, int periodic,
                                  const ZynArray<ZynGePoint3d>& controlPoints, const ZynArray<double>& knots,
                                  const ZynArray<double>& weights, double controlPointTolerance, double knotTolerance);

  /// Whether its ends meet.
  int isClosed() const override;
  /// 0.
  int isPeriodic() const override;
  virtual int isPlanar() const;
};
