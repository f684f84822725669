#pragma once

#include <zyndb/array.h>
#include <zyndb/dimension.h>

// The dimensions that say something at the end of a leader. Where a text has a line break, "^/", its first line stands
// on the leader's shoulder and the rest below, and a tolerance goes below as well, whole, after the text. Only the
// chamfer has a measurement other than 0. Without a style a constructor sets nothing.

/// An arrow at the start point, a line through the leader points, and a shoulder that begins at the text point. That
/// is both its dimension position and its text position.
class ZYN_API ZynDbDimLeader : public ZynDbDimension {
 public:
  ZYN_DECLARE_CLASS(ZynDbDimLeader)

  explicit ZynDbDimLeader(IKwZynObject* implementation = nullptr);
  /// A second text that is not null follows the first after a line break.
  ZynDbDimLeader(const ZynGePoint3d& startPoint, const ZynArray<ZynGePoint3d>& leaderPoints,
                 const ZynGePoint3d& textPoint, const wchar_t* firstText, const wchar_t* secondText = nullptr,
                 ZynDbObjectId dimStyle = {});

  /// Null when it is empty. A text given to `setDimensionText` is shown in its place.
  wchar_t* text() const;
  Plenk::ErrorStatus setText(const wchar_t* text);
  ZynGePoint3d startPoint() const;
  Plenk::ErrorStatus setStartPoint(const ZynGePoint3d& point);
  ZynArray<ZynGePoint3d> leaderPoints() const;
  Plenk::ErrorStatus setLeaderPoints(const ZynArray<ZynGePoint3d>& points);
  ZynDbObjectId style() const { return dimensionStyle(); }
  Plenk::ErrorStatus setStyle(const ZynDbObjectId& style) { return setDimensionStyle(style); }
  Plenk::ErrorStatus setPaperScale(double scale);
};

/// Names a centre hole that is not drawn. In manner 0 it is a leader from the start point; in any other, the sign of a
/// countersink at the dimension position. While only one of those two points has been given, it serves every manner.
class ZYN_API ZynDbDimCenterHole : public ZynDbDimension {
 public:
  ZYN_DECLARE_CLASS(ZynDbDimCenterHole)

  explicit ZynDbDimCenterHole(IKwZynObject* implementation = nullptr);
  ZynDbDimCenterHole(int manner, bool drawArrow, double angle, const ZynGePoint3d& point, const wchar_t* text,
                     ZynDbObjectId dimStyle = {});

  int manner() const;
  Plenk::ErrorStatus setManner(int manner);
  /// Whether the leader has its arrowhead, or the sign its flanks. True for an unbound wrapper.
  bool drawArrow() const;
  Plenk::ErrorStatus setDrawArrow(bool on);
  /// The direction in which it leads away from its point, in radians.
  double angle() const;
  Plenk::ErrorStatus setAngle(double angle);
  ZynGePoint3d startPoint() const;
  Plenk::ErrorStatus setStartPoint(const ZynGePoint3d& point);
  /// Null when it is empty.
  wchar_t* text() const;
  Plenk::ErrorStatus setText(const wchar_t* text);
  Plenk::ErrorStatus setPaperScale(double scale);
};

/// Measures a chamfer along the axis: the length of its edge, from the start to the end point, times the cosine of its
/// angle. It reads "2×30°", or "C2" for 45° in mode 0.
class ZYN_API ZynDbDimChamfer : public ZynDbDimension {
 public:
  ZYN_DECLARE_CLASS(ZynDbDimChamfer)

  explicit ZynDbDimChamfer(IKwZynObject* implementation = nullptr);
  /// A chamfer of 45°. The shoulder runs from the location point to the side on which `textSide` lies. A leader that
  /// carries on the edge has no arrowhead; any other points at the edge's middle, and has one if `arrow` is set.
  ZynDbDimChamfer(const ZynGePoint3d& startPoint, const ZynGePoint3d& endPoint, const ZynGePoint3d& locPoint,
                  const ZynGePoint3d& textSide, short chamfer45Mode, bool arrow, const wchar_t* text = nullptr,
                  ZynDbObjectId dimStyle = {});

  ZynGePoint3d startPoint() const;
  Plenk::ErrorStatus setStartPoint(const ZynGePoint3d& point);
  ZynGePoint3d endPoint() const;
  Plenk::ErrorStatus setEndPoint(const ZynGePoint3d& point);
  ZynGePoint3d locPoint() const;
  Plenk::ErrorStatus setLocPoint(const ZynGePoint3d& point);
  /// In degrees.
  double angle() const;
  Plenk::ErrorStatus setAgnle(double degrees);
  short chamfer45Mode() const;
  Plenk::ErrorStatus setChamfer45Mode(short mode);
  Plenk::ErrorStatus setPaperScale(double scale);
};

/// Shows the drawing's coordinates of its start point, as "X=30^/Y=20", unless it has a text. The shoulder runs level
/// from the end point, at least as far as the text point, which is both its dimension position and its text position.
class ZYN_API ZynDbDimCrdList : public ZynDbDimension {
 public:
  ZYN_DECLARE_CLASS(ZynDbDimCrdList)

  explicit ZynDbDimCrdList(IKwZynObject* implementation = nullptr);
  /// Takes the current sheet's paper scale. The text point lies the text's width and 3 units beyond the end point: to
  /// the right when that lies right of the start point, and else to the left.
  ZynDbDimCrdList(const ZynGePoint3d& startPoint, const ZynGePoint3d& endPoint, const wchar_t* text = nullptr,
                  ZynDbObjectId dimStyle = {});

  ZynGePoint3d startPoint() const;
  Plenk::ErrorStatus setStartPoint(const ZynGePoint3d& point);
  ZynGePoint3d endPoint() const;
  /// The text point moves along.
  Plenk::ErrorStatus setEndPoint(const ZynGePoint3d& point);
  /// Whether the line from the start to the end point is drawn. True for an unbound wrapper.
  bool leaderLine() const;
  Plenk::ErrorStatus setLeaderLine(bool on);
};
