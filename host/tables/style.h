#pragma once

#include "host/tables/table.h"
#include "host/tables/text_style.h"

namespace zynhost {

/// What every symbol is drawn from, in millimetres of paper.
struct SymbolLook {
  /// May be null; see `fontOf`.
  const TextStyle* textStyle = nullptr;
  double textHeight = kDefaultTextHeight;
  double arrowSize = kDefaultTextHeight;
  /// Between a text and the line beside it.
  double textGap = 1;

  /// Of a tolerance frame, a datum's frame and a row of weld signs.
  constexpr double frameHeight() const { return 2 * textHeight; }
  /// The short and the long leg of a roughness tick.
  constexpr double shortLegHeight() const { return textHeight * 10 / 7; }
  constexpr double longLegHeight() const { return 3 * textHeight; }
};

/// The style of a kind of annotation. One that comes into a drawing without a text style takes the current one.
class Style : public Record {
 public:
  virtual SymbolLook look() const = 0;

 protected:
  virtual Link<TextStyle>& textStyle() = 0;
  void enteredDrawing() override;
};

}  // namespace zynhost
