#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "host/graphics/font.h"

namespace zynhost {

struct DimVariables;
struct Nesting;
struct SymbolLook;

/// How an annotation is drawn, with nothing left to look up in a style. Sizes are in drawing units.
struct Look {
  /// The values are those of `dimjust`; any other centres the text.
  enum class Justification { kCentered, kAtFirstEnd, kAtSecondEnd };

  double arrowSize = 0;
  /// Between an extension line and the point that it comes from.
  double extensionOffset = 0;
  /// How far an extension line runs past the dimension line, and a dimension line past the extension lines.
  double extensionOvershoot = 0;
  double lineOvershoot = 0;
  /// One for each end of the dimension line.
  std::array<bool, 2> showsExtension{true, true};
  std::array<bool, 2> showsHalf{true, true};
  /// Whether the dimension line is drawn between arrowheads that had to go outside.
  bool joinsOuterArrows = true;

  gfx::Font font;
  double textHeight = 0;
  /// What a text keeps clear around itself.
  double gap = 0;
  /// Otherwise the text stands in a break of its line.
  bool textAbove = true;
  /// Otherwise the text runs along its line.
  bool textHorizontal = false;
  Justification justification = Justification::kCentered;
  double toleranceHeight = 0;
  /// Where the text stands beside stacked deviations: from 0, level with their foot, to 1, level with their top.
  double toleranceLevel = 0;

  /// In place of the pen's own colour.
  std::optional<std::uint32_t> lineColor;
  std::optional<std::uint32_t> extensionColor;
  std::optional<std::uint32_t> textColor;
};

/// The look of a dimension that has these variables. A size that is negative or not finite counts as zero.
Look lookOf(const DimVariables& variables, double paperScale, const Nesting& here);
/// The same for a symbol, which is drawn in its own colour.
Look lookOf(const SymbolLook& symbol, double paperScale);

}  // namespace zynhost
