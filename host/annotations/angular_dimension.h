/*
 * Holds the points of the angular and arc dimensions, which the interface methods get and set as
 * reference points. A dimension between two lines keeps the four line ends, while the other two
 * kinds share a centre and two ray points through SectorDimension. Angles and corners are not
 * stored but worked out from the points when asked for, so a changed point leaves nothing stale in
 * these classes.
 */
#pragma once

#include <optional>

#include <platform/interfaces/basic_dimensions.h>

#include "host/annotations/dimension.h"
#include "host/annotations/dimension_text.h"
#include "host/geometry/angles.h"

namespace zynhost {

class TwoLineAngularDimension final : public WithMovableText<Implements<Dimension, IKwDb2LineAngularDimension>> {
 public:
  void fields(Archive& archive) override;

  HRESULT xLine1StartRefPoint(IKwRefPoint** out) override { return answer(first_.start, out); }
  HRESULT setXLine1StartRefPoint(IKwRefPoint* point) override { return change(first_.start, valueOf(point)); }
  HRESULT xLine1EndRefPoint(IKwRefPoint** out) override { return answer(first_.end, out); }
  HRESULT setXLine1EndRefPoint(IKwRefPoint* point) override { return change(first_.end, valueOf(point)); }
  HRESULT xLine2StartRefPoint(IKwRefPoint** out) override { return answer(second_.start, out); }
  HRESULT setXLine2StartRefPoint(IKwRefPoint* point) override { return change(second_.start, valueOf(point)); }
  HRESULT xLine2EndRefPoint(IKwRefPoint** out) override { return answer(second_.end, out); }
  HRESULT setXLine2EndRefPoint(IKwRefPoint* point) override { return change(second_.end, valueOf(point)); }

 protected:
  double measure() const override;
  std::wstring format(double value, const DimVariables& style) const override { return formatAngle(value, style); }
  void trace(Strokes& strokes, Label label) const override;
  // These are pointers to the stored points themselves, so a change through them changes the
  // dimension, and they must not be kept longer than it.
  std::vector<geo::Vec3*> definingPoints() override {
    return {&first_.start, &first_.end, &second_.start, &second_.end};
  }

 private:
  // Either order of the ends gives the same corner, because the arc point picks the direction
  // along the line.
  struct Side {
    geo::Vec3 start;
    geo::Vec3 end;
  };
  // The angles start at the ray along the first line. Their sweep has a sign, which measure drops
  // and trace needs to reach the second ray.
  struct Corner {
    geo::Vec2 vertex;
    geo::AngleRange angles;
  };

  /// The one of the four in which the arc point lies. Parallel lines have none.
  std::optional<Corner> corner() const;

  Side first_;
  Side second_;
};

/// A centre, and a point on each of two rays from it.
struct Sector {
  void fields(Archive& archive) { archive(center, first, second); }

  /// From the first ray to the second, by the way that passes the arc point.
  geo::AngleRange angles(geo::Vec3 arcPoint) const;
  void trace(Strokes& strokes, geo::Vec3 arcPoint, const Label& label) const;

  // Has to lie apart from both other points, or angles gives a sweep of 0.
  geo::Vec3 center;
  geo::Vec3 first;
  geo::Vec3 second;
};

template <class I>
class SectorDimension : public Implements<Dimension, I> {
 public:
  void fields(Archive& archive) override {
    // The archive meets the base's fields first and the sector after them.
    Dimension::fields(archive);
    archive(sector_);
  }

  HRESULT centerRefPoint(IKwRefPoint** out) override { return answer(sector_.center, out); }
  HRESULT setCenterRefPoint(IKwRefPoint* point) override { return this->change(sector_.center, valueOf(point)); }
  HRESULT xLine1RefPoint(IKwRefPoint** out) override { return answer(sector_.first, out); }
  HRESULT setXLine1RefPoint(IKwRefPoint* point) override { return this->change(sector_.first, valueOf(point)); }
  HRESULT xLine2RefPoint(IKwRefPoint** out) override { return answer(sector_.second, out); }
  HRESULT setXLine2RefPoint(IKwRefPoint* point) override { return this->change(sector_.second, valueOf(point)); }

 protected:
  const Sector& sector() const { return sector_; }
  std::vector<geo::Vec3*> definingPoints() override { return {&sector_.center, &sector_.first, &sector_.second}; }

 private:
  Sector sector_;
};

class ThreePointAngularDimension final : public WithMovableText<SectorDimension<IKwDb3PointAngularDimension>> {
 protected:
  double measure() const override;
  std::wstring format(double value, const DimVariables& style) const override { return formatAngle(value, style); }
  void trace(Strokes& strokes, Label label) const override { sector().trace(strokes, position(), label); }
};

// Its value is a length, so unlike the other two it does not use formatAngle but keeps the
// inherited format.
class ArcDimension final : public SectorDimension<IKwDbArcDimension> {
 protected:
  double measure() const override;
  void trace(Strokes& strokes, Label label) const override;
};

}  // namespace zynhost
