#pragma once

#include <string>
#include <vector>

#include "host/geometry/curve.h"
#include "host/graphics/font.h"
#include "host/graphics/text_layout.h"

namespace zynhost::gfx {

/// One line of text along a curve. Where it is longer than the curve, it goes on as the curve would.
struct CurvedText {
  enum class Fit {
    /// Spaced out or drawn together, to reach from end to end.
    kWholeCurve,
    kAtStart,
    kAtEnd,
    kCentered,
  };

  /// With the codes of text_codes.h; a line break is a space.
  std::wstring contents;
  double height = 1;
  Font font;
  double oblique = 0;
  Fit fit = Fit::kCentered;
  /// The factor on the distance from each character to the next.
  double spacing = 1;
  /// The clear distance between the curve and the characters.
  double offset = 0;
  /// The characters hang under the curve, as the reader sees it, instead of standing on it.
  bool below = false;
  /// The last character comes first.
  bool reversedCharacters = false;
};

/// A run for each character, read in the curve's direction of travel. None where the offset leaves the text no room.
std::vector<TextRun> layOutAlong(const CurvedText& text, const geo::Curve& curve);

}  // namespace zynhost::gfx
