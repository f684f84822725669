#pragma once

#include <array>
#include <string>
#include <vector>

#include "host/geometry/affine.h"
#include "host/geometry/box.h"
#include "host/geometry/vec.h"
#include "host/graphics/font.h"

namespace zynhost::gfx {

/// The point of a text that lies at its position. The top is the top of the first line's capitals and the bottom is
/// the last line's baseline: descenders hang below. The values are the texts' alignment codes.
enum class Alignment {
  kTopLeft,
  kTopCenter,
  kTopRight,
  kMiddleLeft,
  kMiddleCenter,
  kMiddleRight,
  kBottomLeft,
  kBottomCenter,
  kBottomRight,
};

/// From one baseline to the next at a line spacing of 1, in capital heights.
inline constexpr double kLinePitch = 1.5;

/// A text to be laid out.
struct Text {
  /// With the codes of text_codes.h.
  std::wstring contents;
  geo::Vec2 position;
  /// The height of a capital. A text without a positive height shows nothing.
  double height = 1;
  double rotation = 0;
  /// A value that names no alignment counts as the bottom left.
  Alignment alignment = Alignment::kBottomLeft;
  Font font;
  /// The letters' lean to the right, in radians.
  double oblique = 0;
  /// Longer lines are broken, between words where possible. Zero breaks none.
  double wrapWidth = 0;
  double lineSpacing = 1;
  /// Flipped about its reading direction, as in a mirror.
  bool mirrored = false;
};

/// Characters side by side on one baseline, without codes.
struct TextRun {
  std::wstring characters;
  /// Takes the run's own plane to the drawing. There the baseline runs from the origin along x, and a capital is 1
  /// high.
  geo::Affine placement;
  /// The sum of the advances, in the run's own plane.
  double width = 0;
  Font font;

  /// The box from the baseline to the top of the capitals, in the drawing.
  geo::Box bounds() const;
  /// The text whose layout is this one run, whatever the placement has done to it.
  Text asText() const;
};

struct TextLayout {
  std::vector<TextRun> runs;
  /// The longest line's advance and the height from top to bottom, as the alignment sees them.
  geo::Vec2 size;
  /// The smallest rectangle around the runs that turns with the text: top left, top right, bottom right, bottom left.
  std::array<geo::Vec2, 4> corners;

  /// Empty when the text shows nothing.
  geo::Box bounds() const;
};

TextLayout layOut(const Text& text);

}  // namespace zynhost::gfx
