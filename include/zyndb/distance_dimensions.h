#pragma once

#include <zyndb/dimension.h>

/// The radius of an arc whose centre lies too far away. The dimension line runs from the chord point to the jog point,
/// which is the dimension position, across the jog, and on to a stand-in for the centre.
class ZYN_API ZynDbRadialDimensionLarge : public ZynDbDimension {
 public:
  ZYN_DECLARE_CLASS(ZynDbRadialDimensionLarge)

  explicit ZynDbRadialDimensionLarge(IKwZynObject* implementation = nullptr);
  /// The jog begins where a line through `jogPoint` meets the radius at the jog angle, and goes on as `setJogAngle`
  /// says. Without a text the dimension gets the prefix "R". An angle that `setJogAngle` refuses sets nothing, and
  /// without a style only the jog point is set.
  ZynDbRadialDimensionLarge(const ZynGePoint3d& center, const ZynGePoint3d& chordPoint,
                            const ZynGePoint3d& overrideCenter, const ZynGePoint3d& jogPoint, double jogAngle,
                            const wchar_t* dimText = nullptr, ZynDbObjectId dimStyle = {});

  /// None of these setters moves the jog's second end.
  ZynGePoint3d center() const;
  Plenk::ErrorStatus setCenter(const ZynGePoint3d& point);
  ZynGePoint3d chordPoint() const;
  Plenk::ErrorStatus setChordPoint(const ZynGePoint3d& point);
  ZynGePoint3d overrideCenter() const;
  Plenk::ErrorStatus setOverrideCenter(const ZynGePoint3d& point);
  ZynGePoint3d jogPoint() const;
  Plenk::ErrorStatus setJogPoint(const ZynGePoint3d& point);

  /// The direction of the jog, from the x axis: not the angle that was set.
  double jogAngle() const;
  /// Turns the jog that far counter-clockwise from the dimension line, and ends it on the parallel through the override
  /// centre. An acute angle gives a zigzag where that centre lies to the left as seen from the true one, an obtuse
  /// angle where it lies to the right. `kInvalidInput` for an angle along the line, such as 0 or π, and `kNotAvailable`
  /// without an override centre.
  Plenk::ErrorStatus setJogAngle(double angle);
  Plenk::ErrorStatus setPaperScale(double scale);

  // Not supported.
  double extArcStartAngle() const { return constant(0.0); }
  Plenk::ErrorStatus setExtArcStartAngle(double) { return unsupported(); }
  double extArcEndAngle() const { return constant(0.0); }
  Plenk::ErrorStatus setExtArcEndAngle(double) { return unsupported(); }
  Plenk::ErrorStatus setJogPointPP(const ZynGePoint3d&) { return unsupported(); }
  Plenk::ErrorStatus setOverrideCenterPP(const ZynGePoint3d&) { return unsupported(); }
  Plenk::ErrorStatus setTextPositionPP(const ZynGePoint3d&) { return unsupported(); }
};

/// The distance from a point of a symmetric feature's axis to a point of its edge. Only the edge has an extension line
/// and an arrowhead; at the axis the dimension line runs on a little and breaks off.
class ZYN_API ZynDbDimHalf : public ZynDbDimension {
 public:
  ZYN_DECLARE_CLASS(ZynDbDimHalf)

  explicit ZynDbDimHalf(IKwZynObject* implementation = nullptr);
  ZynDbDimHalf(const ZynGePoint3d& axisPoint, const ZynGePoint3d& rightPoint, const ZynGePoint3d& dimLinePoint,
               const wchar_t* text = nullptr, ZynDbObjectId dimStyle = {});

  /// Moves the point of the edge.
  Plenk::ErrorStatus setRightPoint(const ZynGePoint3d& point);
  /// How far the dimension line runs past the axis, in drawing units. Unless that is positive, by two arrowheads.
  double extLenght() const;
  Plenk::ErrorStatus setExtLenght(double length);
  Plenk::ErrorStatus setPaperScale(double scale);
};

/// The distance between two points, on a dimension line through the location point, which starts midway between them.
class ZYN_API ZynDbDimRay : public ZynDbDimension {
 public:
  ZYN_DECLARE_CLASS(ZynDbDimRay)

  explicit ZynDbDimRay(IKwZynObject* implementation = nullptr);
  ZynDbDimRay(const ZynGePoint3d& start, const ZynGePoint3d& end, const wchar_t* text = nullptr,
              ZynDbObjectId dimStyle = {});

  ZynGePoint3d xLine1Start() const;
  Plenk::ErrorStatus setXLine1Start(const ZynGePoint3d& point);
  ZynGePoint3d xLine1End() const;
  Plenk::ErrorStatus setXLine1End(const ZynGePoint3d& point);
  ZynGePoint3d locPoint() const;
  Plenk::ErrorStatus setLocPoint(const ZynGePoint3d& point);
  /// Unless this is 0, the text follows the location point along the line.
  long dragTxtLoc() const;
  Plenk::ErrorStatus setDragTxtLoc(long location);
  Plenk::ErrorStatus setPaperScale(double scale);
};
