#pragma once

#include <zyndb/dimension.h>

/// What the radius and the diameter of a circle or an arc answer alike, each through the interface of its own `Class`.
/// This is no runtime class.
///
/// The dimension line runs on beyond the chord point, by two arrowheads and the leader length, to the dimension
/// position; the text begins there. A position that is not outside the circle takes the text inside, and one behind
/// the centre draws a radius's line back to there, as suits a fillet. The leader length is not kept, and without a
/// style a constructor sets nothing.
template <class Class>
class ZYN_API ZynDbRadialDimensionOf : public ZynDbDimension {
 public:
  ZynGePoint3d chordPoint() const;
  Plenk::ErrorStatus setChordPoint(const ZynGePoint3d& point);
  Plenk::ErrorStatus setPaperScale(double scale);

  // Not supported.
  double leaderLength() const { return constant(0.0); }
  Plenk::ErrorStatus setLeaderLength(double) { return unsupported(); }
  double extArcStartAngle() const { return constant(0.0); }
  Plenk::ErrorStatus setExtArcStartAngle(double) { return unsupported(); }
  double extArcEndAngle() const { return constant(0.0); }
  Plenk::ErrorStatus setExtArcEndAngle(double) { return unsupported(); }

 protected:
  ZynDbRadialDimensionOf() = default;
};

class ZYN_API ZynDbRadialDimension : public ZynDbRadialDimensionOf<ZynDbRadialDimension> {
 public:
  ZYN_DECLARE_CLASS(ZynDbRadialDimension)

  explicit ZynDbRadialDimension(IKwZynObject* implementation = nullptr);
  /// Without a text the dimension gets the prefix "R".
  ZynDbRadialDimension(const ZynGePoint3d& center, const ZynGePoint3d& chordPoint, double leaderLength,
                       const wchar_t* dimText = nullptr, ZynDbObjectId dimStyle = {});

  ZynGePoint3d center() const;
  Plenk::ErrorStatus setCenter(const ZynGePoint3d& point);
};

class ZYN_API ZynDbDiametricDimension : public ZynDbRadialDimensionOf<ZynDbDiametricDimension> {
 public:
  ZYN_DECLARE_CLASS(ZynDbDiametricDimension)

  explicit ZynDbDiametricDimension(IKwZynObject* implementation = nullptr);
  /// The two points lie opposite each other. The dimension gets the prefix "%c", which shows as ⌀.
  ZynDbDiametricDimension(const ZynGePoint3d& chordPoint, const ZynGePoint3d& farChordPoint, double leaderLength,
                          const wchar_t* dimText = nullptr, ZynDbObjectId dimStyle = {});

  ZynGePoint3d farChordPoint() const;
  Plenk::ErrorStatus setFarChordPoint(const ZynGePoint3d& point);
};
