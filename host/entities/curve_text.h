#pragma once

#include <cstdint>
#include <string>

#include <platform/interfaces/text.h>

#include "host/entities/entity.h"
#include "host/geometry/curve.h"
#include "host/objects/ref_point.h"
#include "host/tables/text_style.h"

namespace zynhost {

/// A text along a stretch of a curve entity. It goes where the curve goes, and so takes no transform of its own.
class CurveText final : public Implements<Entity, IKwDbCurveText> {
 public:
  void fields(Archive& archive) override;

  HRESULT getReferencedPoint(IKwRefPoint** out) override { return handOut(point_, out); }
  HRESULT setReferencedPoint(IKwRefPoint* point) override;
  HRESULT getOffset(double* out) override { return answer(offset_, out); }
  HRESULT setOffset(double distance) override { return change(offset_, distance); }
  HRESULT getStartParam(double* out) override { return answer(startParam_, out); }
  HRESULT setStartParam(double param) override { return change(startParam_, param); }
  HRESULT getMiddleParam(double* out) override { return answer(middleParam_, out); }
  HRESULT setMiddleParam(double param) override { return change(middleParam_, param); }
  HRESULT getEndParam(double* out) override { return answer(endParam_, out); }
  HRESULT setEndParam(double param) override { return change(endParam_, param); }
  HRESULT getTextHeight(double* out) override { return answer(height_, out); }
  HRESULT setTextHeight(double height) override { return change(height_, height); }
  HRESULT getSpaceFactor(double* out) override { return answer(spacing_, out); }
  HRESULT setSpaceFactor(double factor) override { return change(spacing_, factor); }
  HRESULT getReversedCharacters(VARIANT_BOOL* out) override { return answer(reversedCharacters_, out); }
  HRESULT setReversedCharacters(VARIANT_BOOL reversed) override { return change(reversedCharacters_, reversed); }
  HRESULT getAlignMode(short* out) override { return answer(alignMode_, out); }
  HRESULT setAlignMode(short mode) override { return change(alignMode_, mode); }
  HRESULT getConvexSide(short* out) override { return answer(side_, out); }
  HRESULT setConvexSide(short side) override { return change(side_, side); }
  HRESULT getTextDirection(short* out) override { return answer(direction_, out); }
  HRESULT setTextDirection(short direction) override { return change(direction_, direction); }
  HRESULT getTextStyle(IKwDbTextStyleTableRecord** out) override { return handOut(style_, out); }
  HRESULT setTextStyle(IKwDbTextStyleTableRecord* style) override { return relink(style_, style); }
  HRESULT getContents(BSTR* out) override { return answer(contents_, out); }
  HRESULT setContents(BSTR contents) override { return change(contents_, contents); }
  HRESULT getReferencedCurve(IKwDbObject** out) override { return handOut(curve_, out); }
  HRESULT setReferencedCurve(IKwDbObject* curve) override { return relink(curve_, curve); }

 protected:
  void describe(gfx::DisplayList& list, const Nesting&) const override;
  void enteredDrawing() override;

 private:
  /// The stretch of the curve, in the direction of reading; null when there is none.
  geo::CurvePtr path() const;

  std::wstring contents_;
  Link<TextStyle> style_;
  Link<Object> curve_;
  /// A reference point belongs to no drawing, so the text holds the one that it is given, or a copy of one that is
  /// held already, and it is saved, read and copied with the text.
  Part<RefPoint> point_;
  double offset_ = 0;
  double startParam_ = 0;
  double middleParam_ = 0.5;
  double endParam_ = 1;
  double height_ = kDefaultTextHeight;
  double spacing_ = 1;
  std::int16_t alignMode_ = 0;
  std::int16_t side_ = 0;
  std::int16_t direction_ = 0;
  bool reversedCharacters_ = false;
};

}  // namespace zynhost
