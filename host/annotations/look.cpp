#include "host/annotations/look.h"

#include <algorithm>

#include "host/entities/pen.h"
#include "host/tables/dim_variables.h"
#include "host/tables/style.h"

namespace zynhost {
namespace {

double sized(double paperSize, double scale) {
  const double size = paperSize * scale;
  return geo::isFinitePositive(size) ? size : 0;
}

}  // namespace

Look lookOf(const SymbolLook& symbol, double paperScale) {
  return {.arrowSize = sized(symbol.arrowSize, paperScale),
          .font = fontOf(symbol.textStyle),
          .textHeight = sized(symbol.textHeight, paperScale),
          .gap = sized(symbol.textGap, paperScale)};
}

Look lookOf(const DimVariables& variables, double paperScale, const Nesting& here) {
  constexpr double kLevelWithTop = 2;
  const double scale = paperScale * gfx::usableFactor(variables.dimscale);

  Look look = lookOf({variables.dimtxsty.get(), variables.dimtxt, variables.dimasz, variables.dimgap}, scale);
  look.extensionOffset = sized(variables.dimexo, scale);
  look.extensionOvershoot = sized(variables.dimexe, scale);
  look.lineOvershoot = sized(variables.dimdle, scale);
  look.showsExtension = {!variables.dimse1, !variables.dimse2};
  look.showsHalf = {!variables.dimsd1, !variables.dimsd2};
  look.joinsOuterArrows = variables.dimtofl;

  look.textAbove = variables.dimtad != 0;
  look.textHorizontal = variables.dimtih;
  look.justification = static_cast<Look::Justification>(variables.dimjust);
  look.toleranceHeight = sized(look.textHeight, gfx::usableFactor(variables.dimtfac));
  look.toleranceLevel = std::clamp(variables.dimtolj / kLevelWithTop, 0.0, 1.0);

  look.lineColor = colorWithin(here, variables.dimclrd.word);
  look.extensionColor = colorWithin(here, variables.dimclre.word);
  look.textColor = colorWithin(here, variables.dimclrt.word);
  return look;
}

}  // namespace zynhost
