#pragma once

#include <zyndb/dimension.h>

/// What the slope and the taper share; it is no runtime class. Each shows its sign and "1:n" at the end of a leader.
///
/// A constructor takes the two ends of the base line, the two ends of the measured line, a point of the base line, and
/// the leader's start and end. It works out n once, from the measured line's run along the base line and its rise
/// across it; n is the measurement from then on, and the style's linear factor and rounding do not apply to it. The
/// text argument is not used. Nothing is set without a style, or when the two lines are parallel.
class ZYN_API ZynDbRatioDimension : public ZynDbDimension {
 public:
  ZynGePoint3d startPoint() const;
  Plenk::ErrorStatus setStartPoint(const ZynGePoint3d& point);
  ZynGePoint3d endPoint() const;
  /// The dimension-line point moves along.
  Plenk::ErrorStatus setEndPoint(const ZynGePoint3d& point);
  /// Where the line with the sign and the text begins: at first, the end point.
  ZynGePoint3d dimLinePoint() const;
  Plenk::ErrorStatus setDimLinePoint(const ZynGePoint3d& point);
  ZynGePoint3d baseLinePoint() const;
  Plenk::ErrorStatus setBaseLinePoint(const ZynGePoint3d& point);

  /// 1 for a measured line that was given pointing into the first or third quarter of the circle, else 2. Changing it
  /// to or from 2 turns the sign round.
  long quadrant() const;
  Plenk::ErrorStatus setQuadrant(long quadrant);
  /// At 0 a taper's sign points to where the two lines meet, and the slanted side of a slope's sign rises where the
  /// measured line does, seen with the text upright; a transformation keeps that. Any other number turns it round.
  long symbolDir() const;
  Plenk::ErrorStatus setSymbolDir(long direction);
  /// Without its leader only the sign and the text are drawn. True for an unbound wrapper.
  bool leaderLine() const;
  Plenk::ErrorStatus setLeaderLine(bool on);
  /// The direction of the sign and the text, in radians.
  double txtAng() const;
  Plenk::ErrorStatus setTxtAng(double angle);
  Plenk::ErrorStatus setPaperScale(double scale);

 protected:
  ZynDbRatioDimension() = default;
};

/// A slope: n is the run over the rise.
class ZYN_API ZynDbDimPitch : public ZynDbRatioDimension {
 public:
  ZYN_DECLARE_CLASS(ZynDbDimPitch)

  explicit ZynDbDimPitch(IKwZynObject* implementation = nullptr);
  ZynDbDimPitch(const ZynGePoint3d& baseStart, const ZynGePoint3d& baseEnd, const ZynGePoint3d& lineStart,
                const ZynGePoint3d& lineEnd, const ZynGePoint3d& baseLinePoint, const ZynGePoint3d& startPoint,
                const ZynGePoint3d& endPoint, const wchar_t* = nullptr, ZynDbObjectId dimStyle = {});
};

/// A taper about the base line: n is the run over twice the rise.
class ZYN_API ZynDbDimTaper : public ZynDbRatioDimension {
 public:
  ZYN_DECLARE_CLASS(ZynDbDimTaper)

  explicit ZynDbDimTaper(IKwZynObject* implementation = nullptr);
  ZynDbDimTaper(const ZynGePoint3d& baseStart, const ZynGePoint3d& baseEnd, const ZynGePoint3d& lineStart,
                const ZynGePoint3d& lineEnd, const ZynGePoint3d& baseLinePoint, const ZynGePoint3d& startPoint,
                const ZynGePoint3d& endPoint, const wchar_t* = nullptr, ZynDbObjectId dimStyle = {});
};
