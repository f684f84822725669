#pragma once

#include <platform/geometry/curve2d.h>
#include <platform/geometry/point2d.h>
#include <zyndb/curve.h>

/// A chain of straight and round segments in the drawing plane. Its parameter is proportional to the length along it.
///
/// Segment i leaves vertex i, which holds its widths and its bulge: the tangent of a quarter of its sweep, so that 0 is
/// straight and 1 a half circle counter-clockwise. A closed polyline's last segment returns to vertex 0. The index of a
/// vertex that is not there answers `kIndexOutOfRange`.
///
/// The queries are about the centre line; only the extents and the picture heed the widths. It explodes into lines and
/// arcs, and refuses an uneven scale while it has round segments. Segments without length take no part in its
/// parallel, so one whose vertices all coincide has none.
class ZYN_API ZynDbPolyline : public ZynDbCurveOf<ZynDbPolyline> {
 public:
  ZYN_DECLARE_CLASS(ZynDbPolyline)

  explicit ZynDbPolyline(IKwZynObject* implementation = nullptr);
  /// Has that many vertices already, at the origin: place them with `setPointAt`, not with `addVertexAt`.
  explicit ZynDbPolyline(unsigned int count);

  unsigned int numVerts() const;
  /// Makes the number of vertices `count`, by dropping the last ones or adding some at the origin.
  Plenk::ErrorStatus newVertexs(unsigned int count);
  /// The same, but unless `keepVertices` is set all vertices are dropped first.
  void reset(int keepVertices, unsigned int count);
  /// Inserts before the vertex at the index. `numVerts()` appends, in constant time, and an empty polyline takes any
  /// index.
  Plenk::ErrorStatus addVertexAt(unsigned int index, const ZynGePoint2d& point, double bulge = 0, double startWidth = 0,
                                 double endWidth = 0);
  /// `kOnlyVertex` for the last one left.
  Plenk::ErrorStatus removeVertexAt(unsigned int index);

  Plenk::ErrorStatus getPointAt(unsigned int index, ZynGePoint2d& point) const;
  Plenk::ErrorStatus getPointAt(unsigned int index, ZynGePoint3d& point) const;
  Plenk::ErrorStatus setPointAt(unsigned int index, const ZynGePoint2d& point);
  Plenk::ErrorStatus getBulgeAt(unsigned int index, double& bulge) const;
  Plenk::ErrorStatus setBulgeAt(unsigned int index, double bulge);
  Plenk::ErrorStatus getWidthsAt(unsigned int index, double& startWidth, double& endWidth) const;
  Plenk::ErrorStatus setWidthsAt(unsigned int index, double startWidth, double endWidth);

  /// Unless it is 0, it is drawn in place of the vertices' widths, which stay as they are.
  Plenk::ErrorStatus getConstantWidth(double& width) const;
  Plenk::ErrorStatus setConstantWidth(double width);
  int hasWidth() const;
  int hasBulges() const;
  int isOnlyLines() const;
  int isClosed() const override;
  /// Only exactly 1 closes it.
  void setClosed(int closed);

  /// `kNotApplicable` when the segment is of the other kind, or not there.
  Plenk::ErrorStatus getLineSegAt(unsigned int index, ZynGeLineSeg2d& line) const;
  Plenk::ErrorStatus getArcSegAt(unsigned int index, ZynGeCircArc2d& arc) const;
  /// Whether the point lies on the segment. If so, `param` is where: from 0 to 1 along that segment.
  virtual int onSegAt(unsigned int index, const ZynGePoint2d& point, double& param) const;

  /// 0.
  int isPeriodic() const override;
  virtual int isPlanar() const { return 1; }
  Plenk::ErrorStatus getStartParam(double& param) const override;
  Plenk::ErrorStatus getStartPoint(ZynGePoint3d& point) const override;
  Plenk::ErrorStatus getEndPoint(ZynGePoint3d& point) const override;
  Plenk::ErrorStatus getSpline(ZynDbSpline*&) const override { return Plenk::kNotApplicable; }

  using ZynDbCurve::extend;
  /// Lengthens or shortens the end segment along its line or its circle. `kInvalidInput` for a point off that, and
  /// `kNotApplicable` for a closed polyline.
  Plenk::ErrorStatus extend(int atStart, const ZynGePoint3d& point) override;
};
