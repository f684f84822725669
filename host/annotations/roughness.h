/*
 * Holds the data of a roughness symbol and passes it between the interface and the drawing code.
 * Setters go through change() and getters through answer(), while trace() and its helpers read the
 * same fields when the symbol is drawn. Angle, leader and captions live in the base class.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/annotations/stencil.h"
#include "host/annotations/symbol.h"
#include "host/tables/dim_style.h"

namespace zynhost {

class Roughness final : public SurfaceSymbol<IKwDbDimRough, DimStyle> {
 public:
  void fields(Archive& archive) override;

  HRESULT getSymbol(std::int16_t* out) override { return answer(tickKind_, out); }
  // The code is stored as it comes. A kind that traceTick() does not test for is drawn as the bare
  // tick.
  HRESULT setSymbol(std::int16_t code) override { return change(tickKind_, code); }
  HRESULT getSameRequirement(VARIANT_BOOL* out) override { return answer(allRound_, out); }
  HRESULT setSameRequirement(VARIANT_BOOL on) override { return change(allRound_, on); }
  HRESULT getVein(std::int16_t* out) override { return answer(lay_, out); }
  HRESULT setVein(std::int16_t code) override { return change(lay_, code); }
  HRESULT getUpValue(BSTR* out) override { return answer(upValue_, out); }
  HRESULT setUpValue(BSTR text) override { return change(upValue_, text); }
  HRESULT getDownValue(BSTR* out) override { return answer(downValue_, out); }
  HRESULT setDownValue(BSTR text) override { return change(downValue_, text); }
  // Drawn to the left of the short leg, apart from the upper and lower values.
  HRESULT getExcess(BSTR* out) override { return answer(allowance_, out); }
  HRESULT setExcess(BSTR text) override { return change(allowance_, text); }
  // Drawn under the bar, below the lower caption, and so it counts towards the bar's length.
  HRESULT getMinRough(BSTR* out) override { return answer(minimum_, out); }
  HRESULT setMinRough(BSTR text) override { return change(minimum_, text); }
  HRESULT getLocPoint(IKwRefPoint** out) override { return answer(location_, out); }
  HRESULT setLocPoint(IKwRefPoint* point) override { return change(location_, valueOf(point)); }
  HRESULT getAngle(double* out) override { return answer(angle_, out); }
  HRESULT setAngle(double angle) override { return change(angle_, angle); }

 protected:
  double scale() const override;
  // Makes path() replace the first leader point by the start point once that is set: start S with
  // leader points A, B, C gives S, B, C.
  bool listsStart() const override { return true; }
  std::vector<geo::Vec3*> points() override;
  void trace(Strokes& strokes) const override;

 private:
  /// From the top of the long leg to the side texts, and to the end of the bar over them. Without texts there is no
  /// bar.
  double textIndent() const;
  // Takes a stencil because the texts are measured in its unit. Zero means that no bar or side
  // text is drawn.
  double barLength(const Stencil& stencil) const;
  void traceTick(const Stencil& tip) const;
  void traceSideTexts(const Stencil& tip) const;
  void traceValues(const Stencil& tip) const;

  geo::Vec3 location_;
  std::int16_t tickKind_ = zyn::symbol::kAnyProcess;
  std::int16_t lay_ = zyn::symbol::kNoLay;
  // Adds the circle at the top of the long leg, which also pushes the side texts further from it.
  bool allRound_ = false;
  std::wstring upValue_;
  std::wstring downValue_;
  std::wstring allowance_;
  std::wstring minimum_;
};

}  // namespace zynhost
