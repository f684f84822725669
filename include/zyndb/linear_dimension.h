#pragma once

#include <zyndb/dimension.h>

/// What the two linear dimensions answer alike. This is no runtime class.
///
/// Each stands on two points, from which its extension lines run to a dimension line through a third. The oblique
/// angle is the direction of the extension lines at the time when it is set: they keep their angle to the dimension
/// line when that turns. A jog symbol is not supported.
template <class Class>
class ZYN_API ZynDbLinearDimensionOf : public ZynDbDimension {
 public:
  ZynGePoint3d xLine1Point() const;
  Plenk::ErrorStatus setXLine1Point(const ZynGePoint3d& point);
  ZynGePoint3d xLine2Point() const;
  Plenk::ErrorStatus setXLine2Point(const ZynGePoint3d& point);
  ZynGePoint3d dimLinePoint() const;
  Plenk::ErrorStatus setDimLinePoint(const ZynGePoint3d& point);
  double oblique() const;
  Plenk::ErrorStatus setOblique(double angle);

  bool jogSymbolOn() const { return constant(false); }
  Plenk::ErrorStatus setJogSymbolOn(bool) { return unsupported(); }
  ZynGePoint3d jogSymbolPosition() const { return constant(ZynGePoint3d()); }
  Plenk::ErrorStatus setJogSymbolPosition(const ZynGePoint3d&) { return unsupported(); }

 protected:
  ZynDbLinearDimensionOf() = default;
};

/// The distance between two points.
class ZYN_API ZynDbAlignedDimension : public ZynDbLinearDimensionOf<ZynDbAlignedDimension> {
 public:
  ZYN_DECLARE_CLASS(ZynDbAlignedDimension)

  explicit ZynDbAlignedDimension(IKwZynObject* implementation = nullptr);
  ZynDbAlignedDimension(const ZynGePoint3d& xLine1Point, const ZynGePoint3d& xLine2Point,
                        const ZynGePoint3d& dimLinePoint, const wchar_t* dimText = nullptr,
                        ZynDbObjectId dimStyle = {});
};

/// The distance between two points along a given direction: 0 for a horizontal dimension, π/2 for a vertical one.
class ZYN_API ZynDbRotatedDimension : public ZynDbLinearDimensionOf<ZynDbRotatedDimension> {
 public:
  ZYN_DECLARE_CLASS(ZynDbRotatedDimension)

  explicit ZynDbRotatedDimension(IKwZynObject* implementation = nullptr);
  /// A rotation outside [0, 2π] is brought nearer by one whole turn.
  ZynDbRotatedDimension(double rotation, const ZynGePoint3d& xLine1Point, const ZynGePoint3d& xLine2Point,
                        const ZynGePoint3d& dimLinePoint, const wchar_t* dimText = nullptr,
                        ZynDbObjectId dimStyle = {});

  double rotation() const;
  Plenk::ErrorStatus setRotation(double angle);
  Plenk::ErrorStatus setPaperScale(double scale);
};
