#include "host/annotations/weld_note.h"

#include <algorithm>
#include <cmath>

#include <platform/interfaces/symbol_codes.h>

#include "host/annotations/signs.h"

namespace zynhost {
namespace {

using geo::Affine;
using geo::Vec2;

constexpr double kGap = Stencil::kGap;
/// Free at both ends of the line, for the marks at the knee.
constexpr double kMargin = 1.5;
constexpr double kDashesOffset = 0.35;
constexpr double kStaggerWidth = 1.2;

/// How far the entries of both sides reach from the middle of their signs.
struct Reach {
  double left = kWeldSignSize / 2;
  double right = kWeldSignSize / 2;
};

Reach reachOf(const Stencil& stencil, const WeldNote& note) {
  Reach reach;
  for (const WeldNote::Side* side : {&note.arrowSide, &note.otherSide}) {
    const double column =
        std::max({stencil.sizeOf(side->finish).x, stencil.sizeOf(side->gap).x, stencil.sizeOf(side->angle).x}) / 2;
    reach.left = std::max({reach.left, column, kWeldSignSize / 2 + kGap + stencil.sizeOf(side->size).x});
    reach.right = std::max({reach.right, column, kWeldSignSize / 2 + kGap + stencil.sizeOf(side->length).x});
  }
  return reach;
}

/// The stencil has its origin under the sign, and its y axis away from the reference line.
void traceSide(const Stencil& stencil, const WeldNote::Side& side) {
  stencil.text(side.size, {-kWeldSignSize / 2 - kGap, kGap}, Stencil::kBottomRight);
  stencil.text(side.length, {kWeldSignSize / 2 + kGap, kGap}, Stencil::kBottomLeft);
  double height = std::max(traceWeldSign(stencil, side.sign, side.contour), 1 + kGap);
  for (const std::wstring* text : {&side.finish, &side.gap, &side.angle}) {
    if (!text->empty()) height += kGap + stencil.text(*text, {0, height + kGap}, Stencil::kBottom).y;
  }
}

/// Answers the stencil for what stands on the strip.
Stencil traceBackingStrip(const Stencil& stencil) {
  constexpr Vec2 kCorner{0.9, 0.6};
  stencil.lines({{-kCorner.x, 0}, {-kCorner.x, kCorner.y}, kCorner, {kCorner.x, 0}});
  return stencil.at({0, kCorner.y});
}

/// From the origin to the right, with a whole dash at either end.
void traceDashes(const Stencil& stencil, double length) {
  constexpr double kPitch = 1.1;
  constexpr double kSpace = 0.3;
  constexpr double kMostDashes = 200;
  const int count = static_cast<int>(std::fmin(std::round(length / kPitch), kMostDashes));
  const double pitch = (length + kSpace) / count;
  for (int i = 0; i < count; ++i) stencil.lines({{i * pitch, 0}, {(i + 1) * pitch - kSpace, 0}});
}

bool showsDashes(const WeldNote& note) {
  const bool isSymmetrical = note.arrowSide.sign != zyn::symbol::kNoWeld && note.arrowSide.sign == note.otherSide.sign;
  return note.identificationLine != zyn::symbol::kNoDashes && !isSymmetrical;
}

/// The stencil has its origin at the left end of the reference line.
void traceBothSides(const Stencil& line, const WeldNote& note, double length, double signAt) {
  const Stencil under = line.under(Affine::scaling(1, -1));
  const bool otherSideIsAbove =
      note.identificationLine == zyn::symbol::kDashesAbove || note.identificationLine == zyn::symbol::kNoDashes;
  traceSide((otherSideIsAbove ? under : line).at({signAt, 0}), note.arrowSide);

  Stencil other = otherSideIsAbove ? line : under;
  if (showsDashes(note)) {
    other = other.at({0, kDashesOffset});
    traceDashes(other.at({kMargin / 2, 0}), length - kMargin);
  }
  other = other.at({signAt, 0});
  traceSide(note.backingStrip ? traceBackingStrip(other) : other, note.otherSide);
}

/// This and the tail take a stencil whose x axis runs along the line, away from the knee.
void traceKneeMarks(const Stencil& knee, const WeldNote& note) {
  if (note.extent == zyn::symbol::kAllRound) knee.circle({}, 0.5);
  if (note.extent == zyn::symbol::kOnThreeSides) knee.lines({{1.2, 1.3}, {0.3, 1.3}, {0.3, 0.5}, {1.2, 0.5}});
  if (note.onSite) {
    knee.lines({{}, {0, 2.6}});
    knee.filled({{0, 2.6}, {0, 1.7}, {1.3, 2.15}});
  }
}

void traceTail(const Stencil& end, const WeldNote& note) {
  std::wstring tail;
  for (const std::wstring* text : {&note.process, &note.quality, &note.filler}) {
    if (!text->empty()) tail += (tail.empty() ? L"" : L"/") + *text;
  }
  if (tail.empty()) return;
  end.lines({{1, 1}, {}, {1, -1}});
  end.text(tail, {1, 0}, Stencil::kLeft);
}

}  // namespace

void traceReferenceLine(const Stencil& knee, const WeldNote& note, bool toLeft) {
  const Reach reach = reachOf(knee, note);
  const double entriesEnd = kMargin + reach.left + reach.right;
  const double length = entriesEnd + (note.staggered ? kGap + kStaggerWidth : 0) + kMargin;

  // The entries read from left to right, whichever way the line runs.
  const Stencil line = knee.at({toLeft ? -length : 0, 0});
  line.lines({{}, {length, 0}});
  traceBothSides(line, note, length, kMargin + reach.left);
  if (note.staggered) {
    line.at({entriesEnd + kGap, 0})
        .lines(
            {{0, kWeldSignSize}, {kStaggerWidth, kWeldSignSize}, {0, -kWeldSignSize}, {kStaggerWidth, -kWeldSignSize}});
  }

  const Stencil onwards = knee.under(Affine::scaling(toLeft ? -1 : 1, 1));
  traceKneeMarks(onwards, note);
  traceTail(onwards.at({length, 0}), note);
}

}  // namespace zynhost
