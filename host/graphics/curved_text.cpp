/*
 * Sets text along a curve one character at a time. The contents become runs of height 1 around the
 * origin, a parallel path through the characters' middles gives the length to fill, and from that
 * come the start and the spacing. Each run is then scaled, turned and moved onto its point of the
 * path.
 */
#include "host/graphics/curved_text.h"

#include <algorithm>
#include <cmath>

#include "host/graphics/text_codes.h"

namespace zynhost::gfx {
namespace {

using geo::Affine;
using Fit = CurvedText::Fit;

/// Each character by itself, of height 1, centred on the origin.
std::vector<TextRun> charactersOf(const CurvedText& text) {
  std::vector<TextRun> runs;
  for (const TextSpan& span : decodeText(text.contents, text.font, text.oblique)) {
    for (const wchar_t character : span.characters) {
      const Text single{.contents = std::wstring(1, character == L'\n' ? L' ' : character),
                        .alignment = Alignment::kMiddleCenter,
                        .font = span.font,
                        .oblique = span.oblique};
      runs.push_back(layOut(single).runs.front());
    }
  }
  if (text.reversedCharacters) std::ranges::reverse(runs);
  return runs;
}

/// Where along the path the text starts, and the factor on the distances between its characters' centres.
struct Spread {
  double start;
  double spacing;
};

Spread spreadOf(const CurvedText& text, const std::vector<TextRun>& characters, double pathLength) {
  const double outerHalves = (characters.front().width + characters.back().width) / 2 * text.height;
  double between = -outerHalves;
  for (const TextRun& character : characters) between += character.width * text.height;
  // With three characters of width 1, height 2 and a path of 10, the outer halves take 2 and the
  // centres span 4, so the spacing is (10 - 2) / 4 = 2. A lone character spans 0, which cannot be
  // divided by, and is centred instead.
  if (text.fit == Fit::kWholeCurve && characters.size() > 1 && pathLength > outerHalves) {
    return {0, (pathLength - outerHalves) / between};
  }
  const double spacing = usableFactor(text.spacing);
  const double spare = pathLength - outerHalves - between * spacing;
  return {text.fit == Fit::kAtStart ? 0 : text.fit == Fit::kAtEnd ? spare : spare / 2, spacing};
}

}  // namespace

std::vector<TextRun> layOutAlong(const CurvedText& text, const geo::Curve& curve) {
  // Spaced along their middles, the characters crowd no more inside a bend than they part outside it.
  const double clearance = text.offset + text.height / 2;
  const geo::CurvePtr path = curve.offset(text.below ? -clearance : clearance);
  std::vector<TextRun> characters = charactersOf(text);
  // The negated comparison also turns away a height that is not a number, and spreadOf needs a
  // first character.
  if (characters.empty() || !(text.height > 0) || !path || !std::isnormal(path->length())) return {};

  const Spread spread = spreadOf(text, characters, path->length());
  // Spacing stretches the steps but not the characters, so this shift keeps the first centre half
  // its own width past the start. In the example of spreadOf, the way begins at -1, the step is 4,
  // and the centres fall at 1, 5 and 9.
  double way = spread.start + characters.front().width * text.height / 2 * (1 - spread.spacing);
  for (TextRun& character : characters) {
    const double step = character.width * text.height * spread.spacing;
    const double t = path->paramAtLength(way + step / 2);
    const geo::Vec2 along = unit(path->derivative(t)) * text.height;
    character.placement = Affine{along, leftOf(along), path->point(t)} * character.placement;
    way += step;
  }
  return characters;
}

}  // namespace zynhost::gfx
