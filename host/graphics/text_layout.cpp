/*
 * Lays out a text in two stages. unitLayout works at height 1 around the origin: it decodes the
 * contents, measures each character, cuts the glyphs into lines and turns each line into runs, one
 * for each span in it. layOut then takes runs and corners to their place in the drawing with a
 * single transformation. Lines are views of the glyphs, and glyphs point at the spans, so both
 * vectors must stay alive and unchanged until the runs are made.
 */
#include "host/graphics/text_layout.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>
#include <string_view>

#include "host/geometry/angles.h"
#include "host/graphics/text_codes.h"

namespace zynhost::gfx {
namespace {

using geo::Affine;
using geo::Box;
using geo::Vec2;

struct Glyph {
  wchar_t character;
  double advance;
  const TextSpan* span;
};
using Line = std::span<const Glyph>;

std::vector<Glyph> glyphsOf(const std::vector<TextSpan>& spans) {
  std::vector<Glyph> glyphs;
  for (const TextSpan& span : spans) {
    for (const wchar_t character : span.characters) glyphs.push_back({character, span.font.advance(character), &span});
  }
  return glyphs;
}

double widthOf(Line line) {
  double width = 0;
  for (const Glyph& glyph : line) width += glyph.advance;
  return width;
}

// A space may not come first either, so a break falls after the last of several spaces.
bool canBreakBetween(wchar_t before, wchar_t after) {
  constexpr std::wstring_view kNeverFirst = L" ,.;:!?)，。、；：！？）》」』";
  if (kNeverFirst.find(after) != std::wstring_view::npos) return false;
  return before == L' ' || isEastAsian(before) || isEastAsian(after);
}

/// How many glyphs go on the first line: at least one, and with the spaces that follow them.
std::size_t firstLineLength(Line paragraph, double limit) {
  // Zero means that no break has been found yet, since a break before the first glyph is
  // impossible.
  std::size_t lastBreak = 0;
  double width = paragraph.front().advance;
  for (std::size_t i = 1; i < paragraph.size(); ++i) {
    if (canBreakBetween(paragraph[i - 1].character, paragraph[i].character)) lastBreak = i;
    width += paragraph[i].advance;
    // Spaces may hang over the limit. With advances of 1 and a limit of 3, "ab cd" overflows at
    // "c" and breaks before it, giving "ab " with its space; "abcd" has no place to break and is
    // cut after "abc".
    if (width > limit + geo::kEqualPoint && paragraph[i].character != L' ') return lastBreak > 0 ? lastBreak : i;
  }
  return paragraph.size();
}

// Otherwise the spaces at a break would shift centred and right-aligned lines.
Line withoutTrailingSpaces(Line line) {
  while (!line.empty() && line.back().character == L' ') line = line.first(line.size() - 1);
  return line;
}

void wrap(Line paragraph, double limit, std::vector<Line>& lines) {
  // A limit that is zero, negative or not finite skips the loop, and the paragraph becomes one
  // line with its trailing spaces kept. An empty paragraph also goes straight to the end and gives
  // an empty line, which keeps its height in the layout.
  while (geo::isFinitePositive(limit) && !paragraph.empty()) {
    const std::size_t length = firstLineLength(paragraph, limit);
    lines.push_back(withoutTrailingSpaces(paragraph.first(length)));
    paragraph = paragraph.subspan(length);
    if (paragraph.empty()) return;
  }
  lines.push_back(paragraph);
}

// There is always at least one line, even for no glyphs, and a line feed at the end adds an empty
// one. unitLayout relies on this when it subtracts 1 from the number of lines.
std::vector<Line> linesOf(Line glyphs, double limit) {
  std::vector<Line> lines;
  while (true) {
    const auto end = std::ranges::find(glyphs, L'\n', &Glyph::character);
    wrap({glyphs.begin(), end}, limit, lines);
    if (end == glyphs.end()) return lines;
    glyphs = {end + 1, glyphs.end()};
  }
}

/// How far the aligned point lies across the text and down it, as fractions of its size.
Vec2 anchorOf(Alignment alignment) {
  constexpr int kColumns = 3;
  // Codes run row by row, three to a row: kBottomCenter is 7, so column 1 and row 2, which gives
  // {0.5, 1}.
  if (alignment < Alignment::kTopLeft || alignment > Alignment::kBottomRight) alignment = Alignment::kBottomLeft;
  const int column = static_cast<int>(alignment) % kColumns;
  const int row = static_cast<int>(alignment) / kColumns;
  return {column / 2.0, row / 2.0};
}

/// How far a letter's top stands right of its foot. Near a right angle that would have no bound.
double slantOf(double oblique) {
  constexpr double kSteepest = 20;
  return std::isfinite(oblique) ? std::clamp(std::tan(oblique), -kSteepest, kSteepest) : 0;
}

void appendRuns(Line line, Vec2 pen, std::vector<TextRun>& runs) {
  const TextSpan* span = nullptr;
  for (const Glyph& glyph : line) {
    // Compares spans by address, so a span that wraps gets a run on each line, and a line with
    // several spans gets several runs.
    if (glyph.span != span) {
      span = glyph.span;
      runs.push_back({.placement = {.yAxis = {slantOf(span->oblique), 1}, .origin = pen}, .font = span->font});
    }
    runs.back().characters += glyph.character;
    runs.back().width += glyph.advance;
    pen.x += glyph.advance;
  }
}

/// The layout of an upright text of height 1 at the origin.
TextLayout unitLayout(const Text& text) {
  // Must outlive the glyphs, which hold pointers into it.
  const std::vector<TextSpan> spans = decodeText(text.contents, text.font, text.oblique);
  const std::vector<Glyph> glyphs = glyphsOf(spans);
  // The wrap width is divided by the height because advances are measured here in capital heights.
  const std::vector<Line> lines = linesOf(glyphs, text.wrapWidth / text.height);
  const double pitch = kLinePitch * usableFactor(text.lineSpacing);
  const Vec2 anchor = anchorOf(text.alignment);

  TextLayout layout;
  // The first line adds only its capitals: three lines at a pitch of 1.5 make a height of 4.
  layout.size.y = 1 + pitch * static_cast<double>(lines.size() - 1);
  // The first baseline lies one capital below the top. At a height of 4, bottom alignment starts
  // at 3 and goes down by 1.5 to 0, while top alignment starts at -1.
  double baseline = anchor.y * layout.size.y - 1;
  for (const Line line : lines) {
    const double width = widthOf(line);
    layout.size.x = std::max(layout.size.x, width);
    // Each line is shifted by its own width, so centred lines share their middle and right-aligned
    // ones their end.
    appendRuns(line, {-anchor.x * width, baseline}, layout.runs);
    baseline -= pitch;
  }
  if (const Box box = layout.bounds(); !box.empty()) {
    layout.corners = {Vec2{box.min.x, box.max.y}, box.max, Vec2{box.max.x, box.min.y}, box.min};
  }
  return layout;
}

}  // namespace

Box TextRun::bounds() const {
  Box box;
  // All four corners are needed, since a turned or slanted run may have its extremes at any of
  // them.
  for (const Vec2 corner : {Vec2{0, 0}, Vec2{width, 0}, Vec2{width, 1}, Vec2{0, 1}}) box.add(placement.point(corner));
  return box;
}

// Splits the placement into the values of a text. With an x axis of (4, 0) and a y axis of (1, 2),
// the height is 2, the widths are stretched by 2, and the lean is atan2(1, 2), about 27 degrees.
// The default bottom left alignment puts the position at the start of the baseline, where the
// run's origin is.
Text TextRun::asText() const {
  const Vec2 along = unit(placement.xAxis);
  const double height = std::abs(cross(along, placement.yAxis));
  const double stretch = height > 0 ? norm(placement.xAxis) / height : 1;
  return {.contents = characters,
          .position = placement.origin,
          .height = height,
          .rotation = geo::angleOf(along),
          .font = {font.name, usableFactor(font.westernWidth) * stretch, usableFactor(font.eastAsianWidth) * stretch},
          .oblique = std::atan2(dot(along, placement.yAxis), height),
          .mirrored = placement.mirrors()};
}

Box TextLayout::bounds() const {
  Box box;
  for (const TextRun& run : runs) box.add(run.bounds());
  return box;
}

TextLayout layOut(const Text& text) {
  // Also keeps unitLayout from dividing the wrap width by zero.
  if (!geo::isFinitePositive(text.height)) {
    return {.corners = {text.position, text.position, text.position, text.position}};
  }

  // Applied from right to left: scaled first, then turned, then moved. Mirroring negates only the
  // y scale, so the text still reads along the same direction.
  const Affine placement = Affine::translation(text.position) * Affine::rotation(text.rotation) *
                           Affine::scaling(text.height, text.mirrored ? -text.height : text.height);
  TextLayout layout = unitLayout(text);
  for (TextRun& run : layout.runs) run.placement = placement * run.placement;
  for (Vec2& corner : layout.corners) corner = placement.point(corner);
  // The size is only scaled, not turned, so it stays measured along and across the text.
  layout.size = layout.size * text.height;
  return layout;
}

}  // namespace zynhost::gfx
