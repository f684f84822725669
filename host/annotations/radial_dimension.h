#pragma once

#include <cstdint>

#include <platform/interfaces/basic_dimensions.h>

#include "host/annotations/dimension.h"

namespace zynhost {

/// A dimension from a circle's centre or its far side to a chord point. The dimension position is where the text
/// begins, and keeps its distance from the circle when a point moves.
class ChordDimension : public Dimension {
 public:
  void fields(Archive& archive) override;

 protected:
  double measure() const override { return distance(inner_, chord_); }
  std::vector<geo::Vec3*> definingPoints() override { return {&inner_, &chord_}; }

  geo::Vec3 inner() const { return inner_; }
  geo::Vec3 chord() const { return chord_; }
  HRESULT setEnds(geo::Vec3 inner, geo::Vec3 chord);
  /// How far the dimension position lies outside the circle; zero where it does not.
  double reach() const;

 private:
  geo::Vec3 inner_;
  geo::Vec3 chord_;
};

class RadialDimension final : public Implements<ChordDimension, IKwDbRadialDimension> {
 public:
  HRESULT chordRefPoint(IKwRefPoint** out) override { return answer(chord(), out); }
  HRESULT setChordRefPoint(IKwRefPoint* point) override { return setEnds(inner(), valueOf(point)); }
  HRESULT setCenterRefPoint(IKwRefPoint* point) override { return setEnds(valueOf(point), chord()); }
  HRESULT centerPoint(IKwGePoint3d** out) override { return answer(inner(), out); }
  HRESULT setCenterPoint(IKwGePoint3d* point) override { return setEnds(valueOf(point), chord()); }
  HRESULT create(IKwRefPoint* chord, IKwRefPoint* center, IKwGePoint3d* extent, IKwGePoint3d*, std::int32_t, double,
                 const wchar_t* text, IKwDbDimStyleTableRecord* style, std::int32_t, const wchar_t* prefix,
                 const wchar_t* postfix, const wchar_t* note) override {
    setEnds(valueOf(center), valueOf(chord));
    return createWith(extent, text, style, prefix, postfix, note);
  }

 protected:
  void trace(Strokes& strokes, Label label) const override;
};

class DiametricDimension final : public Implements<ChordDimension, IKwDbDiametricDimension> {
 public:
  HRESULT chordRefPoint(IKwRefPoint** out) override { return answer(chord(), out); }
  HRESULT setChordRefPoint(IKwRefPoint* point) override { return setEnds(inner(), valueOf(point)); }
  HRESULT farChordRefPoint(IKwRefPoint** out) override { return answer(inner(), out); }
  HRESULT setFarChordRefPoint(IKwRefPoint* point) override { return setEnds(valueOf(point), chord()); }
  HRESULT create(IKwRefPoint* chord, IKwRefPoint* farChord, IKwGePoint3d* extent, std::int32_t, double,
                 const wchar_t* text, IKwDbDimStyleTableRecord* style, std::int32_t, const wchar_t* prefix,
                 const wchar_t* postfix, const wchar_t* note) override {
    setEnds(valueOf(farChord), valueOf(chord));
    return createWith(extent, text, style, prefix, postfix, note);
  }

 protected:
  void trace(Strokes& strokes, Label label) const override {
    strokes.diameterLine(inner().xy(), chord().xy(), reach(), label);
  }
};

}  // namespace zynhost
