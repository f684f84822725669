#pragma once

#include <string>

#include <platform/interfaces/text_style.h>

#include "host/graphics/font.h"
#include "host/tables/table.h"

namespace zynhost {

/// In millimetres: the lettering of every new style.
inline constexpr double kDefaultTextHeight = 3.5;

/// Keeps every value as it is given. All fonts are drawn alike, so their names are only kept.
class TextStyle final : public Implements<Record, IKwDbTextStyleTableRecord> {
 public:
  void fields(Archive& archive) override;
  TableId homeTable() const override { return TableId::kTextStyles; }

  /// Bears the style's name.
  gfx::Font font() const { return {name(), westernWidth_, chineseWidth_}; }
  double height() const { return height_; }
  /// In radians.
  double oblique() const { return oblique_; }

  HRESULT efont(BSTR* out) override { return answer(westernFont_, out); }
  HRESULT setEFont(BSTR name) override { return change(westernFont_, name); }
  HRESULT cfont(BSTR* out) override { return answer(chineseFont_, out); }
  HRESULT setCFont(BSTR name) override { return change(chineseFont_, name); }
  HRESULT xScaleWest(double* out) override { return answer(westernWidth_, out); }
  HRESULT setXScaleWest(double factor) override { return change(westernWidth_, factor); }
  HRESULT xScaleChina(double* out) override { return answer(chineseWidth_, out); }
  HRESULT setXScaleChina(double factor) override { return change(chineseWidth_, factor); }
  HRESULT styleFactor(double* out) override { return answer(horizontalInterval_, out); }
  HRESULT setStyleFactor(double factor) override { return change(horizontalInterval_, factor); }
  HRESULT yIntFac(double* out) override { return answer(verticalInterval_, out); }
  HRESULT setYIntFac(double factor) override { return change(verticalInterval_, factor); }
  HRESULT textSize(double* out) override { return answer(height_, out); }
  HRESULT setTextSize(double height) override { return change(height_, height); }
  HRESULT obliquingAngle(double* out) override { return answer(oblique_, out); }
  HRESULT setObliquingAngle(double angle) override { return change(oblique_, angle); }

 private:
  static constexpr const wchar_t* kDefaultFont = L"sans-serif";

  std::wstring westernFont_ = kDefaultFont;
  std::wstring chineseFont_ = kDefaultFont;
  double westernWidth_ = 1;
  double chineseWidth_ = 1;
  double horizontalInterval_ = 1;
  double verticalInterval_ = 1;
  double height_ = kDefaultTextHeight;
  double oblique_ = 0;
};

/// The plain font where there is no style.
inline gfx::Font fontOf(const TextStyle* style) { return style ? style->font() : gfx::Font{}; }

}  // namespace zynhost
