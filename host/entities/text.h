#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <platform/interfaces/text.h>

#include "host/entities/entity.h"
#include "host/graphics/text_layout.h"
#include "host/tables/text_style.h"

namespace zynhost {

/// A text of one line or of several; the wrapper class is all that tells the two apart.
class Text : public Implements<Entity, IKwDbText> {
 public:
  /// A new text that looks like the run. It has the style that the run's font names, if `drawing` has one such.
  static Ref<Text> showing(const gfx::TextRun& run, const Database* drawing);

  void fields(Archive& archive) override;

  /// Takes any map that has an inverse.
  bool transform(const Transform& map) override;
  std::vector<geo::Vec3> grips() const override { return {position_}; }

  HRESULT getContents(BSTR* out) override { return answer(contents_, out); }
  HRESULT setContents(BSTR contents) override { return change(contents_, contents); }
  HRESULT getText(int, BSTR* out) override;
  HRESULT setDisplayText(const wchar_t* text) override { return change(contents_, text); }
  /// All fonts measure alike.
  HRESULT setFontName(const wchar_t*) override { return S_FALSE; }

  HRESULT getPosition(IKwGePoint3d** out) override { return answer(position_, out); }
  HRESULT setPosition(IKwGePoint3d* position) override { return change(position_, valueOf(position)); }
  HRESULT getRotation(double* out) override { return answer(rotation_, out); }
  HRESULT setRotation(double angle) override { return change(rotation_, angle); }
  HRESULT getAlignment(long* out) override { return answer(alignment_, out); }
  HRESULT setAlignment(long code) override { return change(alignment_, static_cast<std::int32_t>(code)); }
  HRESULT getTextHeight(double* out) override { return answer(height_, out); }
  HRESULT setTextHeight(double height) override { return change(height_, height); }
  HRESULT getStyleObject(IKwDbTextStyleTableRecord** out) override { return handOut(style_, out); }
  HRESULT setTextStyle(IKwDbTextStyleTableRecord* style) override;

  HRESULT getBoxWidth(double* out) override { return answer(box_.x, out); }
  HRESULT setBoxWidth(double width) override { return change(box_.x, width); }
  HRESULT getBoxHeight(double* out) override { return answer(box_.y, out); }
  HRESULT setBoxHeight(double height) override { return change(box_.y, height); }
  HRESULT getLineSpacingFactor(double* out) override { return answer(lineSpacing_, out); }
  HRESULT setLineSpacingFactor(double factor) override { return change(lineSpacing_, factor); }
  HRESULT getLayoutSetting(std::int32_t* out) override { return answer(layoutSetting_, out); }
  HRESULT setLayoutSetting(std::int32_t setting) override { return change(layoutSetting_, setting); }
  HRESULT getBackgroundFill(std::int32_t* out) override { return answer(backgroundFill_, out); }
  HRESULT setBackgroundFill(std::int32_t flag) override { return change(backgroundFill_, flag); }

  HRESULT getBoundingBox(IKwGeExtents** out) override { return getGeomExtents(out); }
  HRESULT getBoundingCoordinates(double* coordinates, int* count) override;
  HRESULT measuredWidth(double* out) override { return answer(layout().size.x, out); }

 protected:
  void describe(gfx::DisplayList& list, const Nesting&) const override;
  void enteredDrawing() override;

 private:
  /// The letters' shapes, before any code in the contents.
  struct Lettering {
    void fields(Archive& archive) { archive(westernWidth, eastAsianWidth, oblique); }
    bool isNear(const Lettering& other) const;

    double westernWidth = 1;
    double eastAsianWidth = 1;
    double oblique = 0;
  };

  Lettering lettering() const;
  gfx::TextLayout layout() const;

  std::wstring contents_;
  geo::Vec3 position_;
  double rotation_ = 0;
  double height_ = kDefaultTextHeight;
  /// What uneven and mirroring maps have done to the text, before its rotation. It keeps the baseline and the height.
  geo::Affine distortion_;
  Link<TextStyle> style_;
  /// In place of the style's, for a piece of a text whose codes or whose block gave it another.
  std::optional<Lettering> ownLettering_;
  /// Lines are broken at its width. Its height, like the layout setting, has no bearing on letters of one size.
  geo::Vec2 box_;
  double lineSpacing_ = 1;
  std::int32_t alignment_ = kAlignBottomLeft;
  std::int32_t layoutSetting_ = kLayoutMinimumSpacing;
  std::int32_t backgroundFill_ = kBackgroundFillOff;
};

}  // namespace zynhost
