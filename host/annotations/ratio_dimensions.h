#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <platform/interfaces/callouts.h>

#include "host/annotations/dimension.h"

namespace zynhost {

/// A ratio behind its triangular sign, on a line that begins at the dimension position. It keeps the ratio that it was
/// given, and does not know the lines that this was taken from.
class RatioDimension : public ImplementsShared<Dimension, IKwDbRatioDimension> {
 public:
  void fields(Archive& archive) override;

  HRESULT startPoint(IKwRefPoint** out) override { return answer(start_, out); }
  HRESULT setStartPoint(IKwRefPoint* point) override { return change(start_, valueOf(point)); }
  HRESULT endPoint(IKwGePoint3d** out) override { return answer(end_, out); }
  HRESULT setEndPoint(IKwGePoint3d* point) override { return moveWith(end_, valueOf(point)); }
  HRESULT baseLinePoint(IKwRefPoint** out) override { return answer(base_, out); }
  HRESULT setBaseLinePoint(IKwRefPoint* point) override { return change(base_, valueOf(point)); }
  HRESULT symbolDir(long* out) override { return answer(symbolDirection_, out); }
  HRESULT setSymbolDir(long direction) override { return change(symbolDirection_, direction); }
  HRESULT quadrant(long* out) override { return answer(quadrant_, out); }
  HRESULT setQuadrant(long quadrant) override;
  HRESULT leaderLine(VARIANT_BOOL* out) override { return answer(hasLeader_, out); }
  HRESULT setLeaderLine(VARIANT_BOOL on) override { return change(hasLeader_, on); }
  HRESULT txtAng(double* out) override { return answer(textAngle_, out); }
  HRESULT setTxtAng(double angle) override { return change(textAngle_, angle); }
  HRESULT setOpeningAngle(double angle) override { return change(opening_, geo::direction(angle)); }
  HRESULT create(IKwRefPoint* start, IKwGePoint3d* end, double textAngle, long direction, long quadrant,
                 VARIANT_BOOL hasLeader, double ratio, const wchar_t* text, IKwDbDimStyleTableRecord* style,
                 IKwRefPoint* base, const wchar_t* prefix, const wchar_t* postfix, const wchar_t* note) override;

 protected:
  double measure() const override { return ratio_; }
  std::wstring format(double value, const DimVariables& style) const override;
  void trace(Strokes& strokes, Label label) const override;
  std::vector<geo::Vec3*> definingPoints() override { return {&start_, &end_, &base_}; }
  void followPoints(const geo::Affine& map) override;

  /// The corners of the sign, which is as tall as `up`. It points at `tip` from the side of `back`, both on the line.
  virtual std::vector<geo::Vec2> sign(geo::Vec2 tip, geo::Vec2 back, geo::Vec2 up, double gap) const = 0;
  /// Whether the way in which the sign widens is told against the text, which stays readable, rather than in the
  /// drawing.
  virtual bool widensAlongText() const = 0;

 private:
  /// The way in which the text is read.
  geo::Vec2 along() const;
  /// Whether the opening lies that way rather than against it.
  bool opensOnwards() const;
  /// The text's way or the opposite one: the way in which the sign widens.
  geo::Vec2 widening() const;

  geo::Vec3 start_;
  geo::Vec3 end_;
  geo::Vec3 base_;
  geo::Vec2 opening_{1, 0};
  double ratio_ = 0;
  double textAngle_ = 0;
  std::int64_t symbolDirection_ = 0;
  std::int64_t quadrant_ = 0;
  bool hasLeader_ = true;
};

/// Its sign rises where the measured line does, seen with the text upright.
class Slope final : public Implements<RatioDimension, IKwDbDimPitch> {
 protected:
  std::vector<geo::Vec2> sign(geo::Vec2 tip, geo::Vec2 back, geo::Vec2 up, double gap) const override {
    const geo::Vec2 lift = unit(up) * gap;
    return {tip + lift, back + lift, back + lift + up};
  }
  bool widensAlongText() const override { return true; }
};

/// Its sign points to where the two lines meet.
class Taper final : public Implements<RatioDimension, IKwDbDimTaper> {
 protected:
  std::vector<geo::Vec2> sign(geo::Vec2 tip, geo::Vec2 back, geo::Vec2 up, double) const override {
    return {tip, back - up / 2, back + up / 2};
  }
  bool widensAlongText() const override { return false; }
};

}  // namespace zynhost
