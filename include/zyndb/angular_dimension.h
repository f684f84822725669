#pragma once

#include <zyndb/dimension.h>

// The dimensions whose dimension line is an arc. That arc passes through the arc point, which thereby also chooses the
// side that is measured. Angles are measured in radians.

/// One of the four angles between two lines, which need not meet. Parallel lines measure 0, and show their text alone.
class ZYN_API ZynDb2LineAngularDimension : public ZynDbDimension {
 public:
  ZYN_DECLARE_CLASS(ZynDb2LineAngularDimension)

  explicit ZynDb2LineAngularDimension(IKwZynObject* implementation = nullptr);
  ZynDb2LineAngularDimension(const ZynGePoint3d& xLine1Start, const ZynGePoint3d& xLine1End,
                             const ZynGePoint3d& xLine2Start, const ZynGePoint3d& xLine2End,
                             const ZynGePoint3d& arcPoint, const wchar_t* dimText = nullptr,
                             ZynDbObjectId dimStyle = {});

  ZynGePoint3d xLine1Start() const;
  Plenk::ErrorStatus setXLine1Start(const ZynGePoint3d& point);
  ZynGePoint3d xLine1End() const;
  Plenk::ErrorStatus setXLine1End(const ZynGePoint3d& point);
  ZynGePoint3d xLine2Start() const;
  Plenk::ErrorStatus setXLine2Start(const ZynGePoint3d& point);
  ZynGePoint3d xLine2End() const;
  Plenk::ErrorStatus setXLine2End(const ZynGePoint3d& point);
  ZynGePoint3d arcPoint() const;
  Plenk::ErrorStatus setArcPoint(const ZynGePoint3d& point);

  // Not supported.
  bool extArcOn() const { return constant(false); }
  Plenk::ErrorStatus setExtArcOn(bool) { return unsupported(); }
};

/// The angle at a centre between two points, which may be more than a half turn.
class ZYN_API ZynDb3PointAngularDimension : public ZynDbDimension {
 public:
  ZYN_DECLARE_CLASS(ZynDb3PointAngularDimension)

  explicit ZynDb3PointAngularDimension(IKwZynObject* implementation = nullptr);
  ZynDb3PointAngularDimension(const ZynGePoint3d& centerPoint, const ZynGePoint3d& xLine1Point,
                              const ZynGePoint3d& xLine2Point, const ZynGePoint3d& arcPoint,
                              const wchar_t* dimText = nullptr, ZynDbObjectId dimStyle = {});

  ZynGePoint3d centerPoint() const;
  Plenk::ErrorStatus setCenterPoint(const ZynGePoint3d& point);
  ZynGePoint3d xLine1Point() const;
  Plenk::ErrorStatus setXLine1Point(const ZynGePoint3d& point);
  ZynGePoint3d xLine2Point() const;
  Plenk::ErrorStatus setXLine2Point(const ZynGePoint3d& point);
  ZynGePoint3d arcPoint() const;
  Plenk::ErrorStatus setArcPoint(const ZynGePoint3d& point);

  // Not supported.
  bool extArcOn() const { return constant(false); }
  Plenk::ErrorStatus setExtArcOn(bool) { return unsupported(); }
};

/// The length of the arc around a centre that starts at the first point and ends in the direction of the second.
class ZYN_API ZynDbArcDimension : public ZynDbDimension {
 public:
  ZYN_DECLARE_CLASS(ZynDbArcDimension)

  explicit ZynDbArcDimension(IKwZynObject* implementation = nullptr);
  ZynDbArcDimension(const ZynGePoint3d& centerPoint, const ZynGePoint3d& xLine1Point, const ZynGePoint3d& xLine2Point,
                    const ZynGePoint3d& arcPoint, const wchar_t* dimText = nullptr, ZynDbObjectId dimStyle = {});

  ZynGePoint3d centerPoint() const;
  Plenk::ErrorStatus setCenterPoint(const ZynGePoint3d& point);
  ZynGePoint3d xLine1Point() const;
  Plenk::ErrorStatus setXLine1Point(const ZynGePoint3d& point);
  ZynGePoint3d xLine2Point() const;
  Plenk::ErrorStatus setXLine2Point(const ZynGePoint3d& point);
  ZynGePoint3d arcPoint() const;
  Plenk::ErrorStatus setArcPoint(const ZynGePoint3d& point);

  // Not supported.
  int arcSymbolType() const { return constant(0); }
  Plenk::ErrorStatus setArcSymbolType(int) { return unsupported(); }
  double arcStartParam() const { return constant(0.0); }
  Plenk::ErrorStatus setArcStartParam(const double&) { return unsupported(); }
  double arcEndParam() const { return constant(0.0); }
  Plenk::ErrorStatus setArcEndParam(const double&) { return unsupported(); }
  bool hasLeader() const { return constant(false); }
  Plenk::ErrorStatus setHasLeader(const bool&) { return unsupported(); }
  bool isPartial() const { return constant(false); }
  Plenk::ErrorStatus setIsPartial(const bool&) { return unsupported(); }
  ZynGePoint3d leader1Point() const { return constant(ZynGePoint3d()); }
  Plenk::ErrorStatus setLeader1Point(const ZynGePoint3d&) { return unsupported(); }
  ZynGePoint3d leader2Point() const { return constant(ZynGePoint3d()); }
  Plenk::ErrorStatus setLeader2Point(const ZynGePoint3d&) { return unsupported(); }
};
