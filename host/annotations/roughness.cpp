/*
 * Draws a roughness symbol in a plane whose unit is the text height and whose origin is the tip of
 * the tick. trace() builds that stencil from the location and the angle, draws the leader, and may
 * shift the stencil before the tick, texts and lay sign are drawn with it. barLength() gives both
 * the shift and the length of the bar.
 */
#include "host/annotations/roughness.h"

#include <algorithm>
#include <numbers>

#include "host/annotations/signs.h"

namespace zynhost {
namespace {

using geo::Vec2;
using std::numbers::sqrt3;

constexpr double kGap = Stencil::kGap;
constexpr double kAllRoundRadius = 0.4;

/// The point of the long leg at a height above the tip. The legs rise at 60 degrees.
constexpr Vec2 onLongLeg(double height) { return {height / sqrt3, height}; }
constexpr Vec2 onShortLeg(double height) { return {-height / sqrt3, height}; }

constexpr SymbolLook kProportions{.textHeight = 1};
constexpr double kShortLeg = kProportions.shortLegHeight();
constexpr Vec2 kTop = onLongLeg(kProportions.longLegHeight());

/// Whether the leader comes down from the right to a shoulder that runs to the left, and so through the side texts.
bool crossesSideTexts(const std::vector<Vec2>& leader, const Stencil& tip) {
  if (leader.size() < 3) return false;
  // The reverse iterator counts from the symbol's end of the leader: [0] is its last point, [1]
  // the bend and [2] the point before the bend.
  const Vec2 end = tip.fromDrawing(leader.rbegin()[0]);
  const Vec2 bend = tip.fromDrawing(leader.rbegin()[1]);
  return end.x < bend.x && tip.fromDrawing(leader.rbegin()[2]).y > bend.y + geo::kEqualPoint;
}

}  // namespace

void Roughness::fields(Archive& archive) {
  SurfaceSymbol::fields(archive);
  archive(location_, tickKind_, lay_, allRound_, upValue_, downValue_, allowance_, minimum_);
}

double Roughness::scale() const {
  return paperScale() * (style() ? gfx::usableFactor(style()->variables().dimscale) : 1);
}

std::vector<geo::Vec3*> Roughness::points() {
  std::vector<geo::Vec3*> all = SurfaceSymbol::points();
  // The location is not optional, so it is listed even when no start point has been set.
  all.push_back(&location_);
  return all;
}

void Roughness::trace(Strokes& strokes) const {
  Stencil tip(strokes, location_.xy(), angle_);
  if (hasLeader_) {
    const std::vector<Vec2> leader = path();
    // Moves the symbol left by the whole bar, so that the bar's right end comes to where its left
    // end would have been.
    if (crossesSideTexts(leader, tip)) tip = tip.at({-barLength(tip), 0});
    strokes.leader(leader, tipFor(leaderStart_));
  }
  traceTick(tip);
  traceSideTexts(tip);
  traceValues(tip);
  traceLay(tip.at({1.2, 0.65}), lay_);
}

void Roughness::traceTick(const Stencil& tip) const {
  tip.lines({onShortLeg(kShortLeg), {}, kTop});
  if (tickKind_ == zyn::symbol::kRemovalRequired) tip.lines({onShortLeg(kShortLeg), onLongLeg(kShortLeg)});
  // The legs and the bar at short leg height form an equilateral triangle, so a circle centred at
  // two thirds of its height, with a third as radius, touches all three sides.
  if (tickKind_ == zyn::symbol::kRemovalProhibited) tip.circle({0, kShortLeg * 2 / 3}, kShortLeg / 3);
  if (allRound_) tip.circle(kTop, kAllRoundRadius);
}

double Roughness::textIndent() const { return kGap + (allRound_ ? kAllRoundRadius : 0); }

double Roughness::barLength(const Stencil& stencil) const {
  const double widest =
      std::max({stencil.sizeOf(upCaption_).x, stencil.sizeOf(downCaption_).x, stencil.sizeOf(minimum_).x});
  // An all-round circle gets a bar even without texts: 0.65 + 0 + 0.25 = 0.9.
  return widest > 0 || allRound_ ? textIndent() + widest + kGap : 0;
}

void Roughness::traceSideTexts(const Stencil& tip) const {
  const double length = barLength(tip);
  if (length == 0) return;
  const Stencil top = tip.at(kTop);
  top.lines({{}, {length, 0}});
  top.text(upCaption_, {textIndent(), kGap}, Stencil::kBottomLeft);
  double depth = kGap;
  for (const std::wstring* text : {&downCaption_, &minimum_}) {
    // With texts of height 1, the caption hangs 0.25 under the bar and the minimum 1.5 under it.
    // Without a caption the minimum moves up to 0.25.
    if (!text->empty()) depth += top.text(*text, {textIndent(), -depth}, Stencil::kTopLeft).y + kGap;
  }
}

void Roughness::traceValues(const Stencil& tip) const {
  Vec2 corner = onLongLeg(kShortLeg) + Vec2{-kGap, kGap};
  for (const std::wstring* text : {&downValue_, &upValue_}) {
    // The lower value goes first and lifts the corner for the upper one. If it is empty, the upper
    // value takes its place.
    if (!text->empty()) corner.y += tip.text(*text, corner, Stencil::kBottomRight).y + kGap;
  }
  tip.text(allowance_, {onShortLeg(kShortLeg).x - kGap / 2, kGap}, Stencil::kBottomRight);
}

}  // namespace zynhost
