#pragma once

#include <zyndb/dimension.h>

/// What the four kinds below share; it is no runtime class. Each has a leader from its start point to its location
/// point, beyond which the text stands. The constructors that take points also take the current sheet's paper scale,
/// and set nothing when there is no working drawing.
class ZYN_API ZynDbCoordinateDimension : public ZynDbDimension {
 public:
  ZynGePoint3d startPoint() const;
  Plenk::ErrorStatus setStartPoint(const ZynGePoint3d& point);
  ZynGePoint3d locPoint() const;
  Plenk::ErrorStatus setLocPoint(const ZynGePoint3d& point);
  ZynGePoint3d ucsOrign() const;
  Plenk::ErrorStatus setUcsOrign(const ZynGePoint3d& point);
  /// In radians. Only `ZynDbDimOriAlign` measures by it; the others merely record it.
  double ucsAngle() const;
  Plenk::ErrorStatus setUcsAngle(double angle);
  /// Chooses the measured axis, as each class tells.
  long direction() const;
  Plenk::ErrorStatus setDirection(long direction);
  /// Exactly 1 drops the value's sign.
  long signFlag() const;
  Plenk::ErrorStatus setSignFlag(long flag);
  /// Whether the origin is marked, as it is at first. True for an unbound wrapper.
  bool drawOrignPoint() const;
  Plenk::ErrorStatus setDrawOrignPoint(bool on);
  /// The mark is a circle at 0, and else a dot.
  long orignArrow() const;
  Plenk::ErrorStatus setOrignArrow(long arrow);

 protected:
  ZynDbCoordinateDimension() = default;
};

/// How far the location point lies from the origin: along the drawing's y axis in direction 1, and else along its x
/// axis. A transformation takes those axes along.
class ZYN_API ZynDbDimCoord : public ZynDbCoordinateDimension {
 public:
  ZYN_DECLARE_CLASS(ZynDbDimCoord)

  explicit ZynDbDimCoord(IKwZynObject* implementation = nullptr);
  /// `hostOption` means nothing to the bundled host, and the text is not used.
  ZynDbDimCoord(const ZynGePoint3d& ucsOrigin, const ZynGePoint3d& startPoint, const ZynGePoint3d& locPoint,
                long direction, long signFlag, long hostOption = 0, const wchar_t* = nullptr,
                ZynDbObjectId dimStyle = {});
};

/// The drawing's own coordinate of the location point, wherever the origin is: x in direction 0, and else y.
class ZYN_API ZynDbDimHolePos : public ZynDbCoordinateDimension {
 public:
  ZYN_DECLARE_CLASS(ZynDbDimHolePos)

  explicit ZynDbDimHolePos(IKwZynObject* implementation = nullptr);
  /// The location point lies `length` from the start point along the x axis of the current coordinate system, or in
  /// direction 2 a quarter turn further. The text is not used.
  ZynDbDimHolePos(const ZynGePoint3d& ucsOrigin, const ZynGePoint3d& startPoint, double length, short direction,
                  const wchar_t* = nullptr, ZynDbObjectId dimStyle = {});
};

/// How far the start point lies from the origin, on axes that are turned by the UCS angle: along y in direction 1, and
/// else along x. Several that share their origin and their align point make a running dimension.
class ZYN_API ZynDbDimOriAlign : public ZynDbCoordinateDimension {
 public:
  ZYN_DECLARE_CLASS(ZynDbDimOriAlign)

  explicit ZynDbDimOriAlign(IKwZynObject* implementation = nullptr);

  /// A point of the dimension line, which runs along the measured axis from the origin's mark to the leader.
  ZynGePoint3d alignPoint() const;
  Plenk::ErrorStatus setAlignPoint(const ZynGePoint3d& point);
  /// The line and its arrowhead are each drawn unless their switch is 0, as it is at first.
  long dimLineOn() const;
  Plenk::ErrorStatus setDimLineOn(long on);
  long arrowOn() const;
  Plenk::ErrorStatus setArrowOn(long on);
};

/// The line from which other coordinates count. Its measurement is the value that it was given.
class ZYN_API ZynDbDimOrigin : public ZynDbCoordinateDimension {
 public:
  ZYN_DECLARE_CLASS(ZynDbDimOrigin)

  explicit ZynDbDimOrigin(IKwZynObject* implementation = nullptr);
  /// The leader runs 200 units from the origin to the side of `towards`, in the current coordinate system. For an
  /// `axis` of 1 it runs along y and shows `xValue`; for any other, along x with `yValue`. When `bothWays` is 1 it
  /// begins as far behind the origin. The text stands at both ends when `bothTexts` is 1 and `bothWays` is not 0. The
  /// first point is not used, and without a style nothing is set.
  ZynDbDimOrigin(const ZynGePoint3d&, const ZynGePoint3d& towards, const ZynGePoint3d& ucsOrigin, int axis,
                 long bothTexts, long bothWays, double xValue, double yValue, const wchar_t* text = nullptr,
                 ZynDbObjectId dimStyle = {});

  /// Whether the text also stands beyond the start point. True for an unbound wrapper.
  bool bidirectionalText() const;
  Plenk::ErrorStatus setBidirectionalText(bool on);
};
