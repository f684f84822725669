#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <platform/interfaces/distance_dimensions.h>

#include "host/annotations/dimension.h"

namespace zynhost {

/// The dimension position is the first jog point.
class JoggedRadius final : public Implements<Dimension, IKwDbRadialDimensionLarge> {
 public:
  void fields(Archive& archive) override;

  HRESULT chordRefPoint(IKwRefPoint** out) override { return answer(chord_, out); }
  HRESULT setChordRefPoint(IKwRefPoint* point) override { return change(chord_, valueOf(point)); }
  HRESULT overrideCenterRefPoint(IKwRefPoint** out) override {
    return standIn_ ? answer(*standIn_, out) : answer(nullptr, out);
  }
  HRESULT setOverrideCenterRefPoint(IKwRefPoint* point) override { return change(standIn_, valueOf(point)); }
  HRESULT centerPoint(IKwGePoint3d** out) override { return answer(center_, out); }
  HRESULT setCenterPoint(IKwGePoint3d* point) override { return change(center_, valueOf(point)); }
  HRESULT jogPoint(IKwGePoint3d** out) override { return dimPosition(out); }
  HRESULT setJogPoint(IKwGePoint3d* point) override { return setDimPosition(point); }
  HRESULT secondJogPoint(IKwGePoint3d** out) override { return answer(jogEnd_, out); }
  HRESULT setSecondJogPoint(IKwGePoint3d* point) override { return change(jogEnd_, valueOf(point)); }
  HRESULT create(IKwRefPoint* chord, IKwGePoint3d* jog, IKwGePoint3d* secondJog, IKwRefPoint* overrideCenter,
                 IKwGePoint3d* center, double, const wchar_t* text, IKwDbDimStyleTableRecord* style, std::int32_t,
                 const wchar_t* prefix, const wchar_t* postfix, const wchar_t* note) override;

 protected:
  double measure() const override { return distance(center_, chord_); }
  void trace(Strokes& strokes, Label label) const override;
  std::vector<geo::Vec3*> definingPoints() override;

 private:
  geo::Vec3 center_;
  geo::Vec3 chord_;
  geo::Vec3 jogEnd_;
  std::optional<geo::Vec3> standIn_;
};

/// The distance between two points, on the parallel through the dimension position.
class DistanceDimension : public Dimension {
 public:
  void fields(Archive& archive) override;

 protected:
  double measure() const override { return distance(first_, second_); }
  std::vector<geo::Vec3*> definingPoints() override { return {&first_, &second_}; }

  geo::Vec3 first() const { return first_; }
  geo::Vec3 second() const { return second_; }
  HRESULT setEnds(geo::Vec3 first, geo::Vec3 second);
  /// From the first point towards the second, or along x where they coincide.
  geo::Vec2 along() const;
  /// Where the extension line from the point meets the dimension line.
  geo::Vec2 footOf(geo::Vec3 point) const;

 private:
  geo::Vec3 first_;
  geo::Vec3 second_;
};

class HalfDimension final : public Implements<DistanceDimension, IKwDbDimHalf> {
 public:
  void fields(Archive& archive) override;

  HRESULT setRightPoint(IKwGePoint3d* point) override { return setEnds(first(), valueOf(point)); }
  HRESULT extLength(double* out) override { return answer(overrun_, out); }
  HRESULT setExtLength(double length) override { return change(overrun_, length); }
  HRESULT create(IKwRefPoint* axis, IKwRefPoint* edge, IKwGePoint3d* location, double, double, double, std::int32_t,
                 double, const wchar_t* text, IKwDbDimStyleTableRecord* style, std::int32_t, const wchar_t* prefix,
                 const wchar_t* postfix, const wchar_t* note) override {
    setEnds(valueOf(axis), valueOf(edge));
    return createWith(location, text, style, prefix, postfix, note);
  }

 protected:
  void trace(Strokes& strokes, Label label) const override;
  void followPoints(const geo::Affine& map) override;

 private:
  double overrun_ = 0;
};

class RayDimension final : public Implements<DistanceDimension, IKwDbDimRay> {
 public:
  void fields(Archive& archive) override;

  HRESULT dragTxtLoc(long* out) override { return answer(textDrag_, out); }
  HRESULT setDragTxtLoc(long location) override { return change(textDrag_, location); }
  HRESULT xLine1Start(IKwRefPoint** out) override { return answer(first(), out); }
  HRESULT setXLine1Start(IKwRefPoint* point) override { return setEnds(valueOf(point), second()); }
  HRESULT xLine1End(IKwRefPoint** out) override { return answer(second(), out); }
  HRESULT setXLine1End(IKwRefPoint* point) override { return setEnds(first(), valueOf(point)); }
  HRESULT create(IKwRefPoint* start, IKwRefPoint* end, IKwGePoint3d* textPoint, std::int32_t, double,
                 const wchar_t* text, IKwDbDimStyleTableRecord* style, std::int32_t, std::int32_t, std::int32_t,
                 std::int32_t) override {
    setEnds(valueOf(start), valueOf(end));
    return createWith(textPoint, text, style);
  }

 protected:
  void trace(Strokes& strokes, Label label) const override;

 private:
  std::int64_t textDrag_ = 0;
};

}  // namespace zynhost
