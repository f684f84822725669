/*
 * Draws a datum symbol: a foot on the surface, a stem, and a frame around the name with captions
 * beside it. The stem is worked out first. The foot and the frame are then drawn at its two ends
 * and hand back the points where they meet it, and the line is drawn last between those points.
 * Sizes are in text heights, which Stencil converts to the drawing.
 */
#include "host/annotations/datum.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "host/annotations/stencil.h"

namespace zynhost {
namespace {

using geo::Vec2;

// In text heights.
constexpr double kFrameHeight = SymbolLook{.textHeight = 1}.frameHeight();
constexpr double kFootHeight = 1;
constexpr double kStemLength = 2.2;

/// From the centre of an upright box to its edge, in a direction.
double reachOfBox(Vec2 halfSize, Vec2 direction) {
  // The side reached first limits the distance. For a half size of (2, 1) and the direction (0.6,
  // 0.8) the result is 1.25, which ends at (0.75, 1) on the upper side. The direction must not be
  // zero.
  return 1 / std::max(std::abs(direction.x) / halfSize.x, std::abs(direction.y) / halfSize.y);
}

}  // namespace

void Datum::fields(Archive& archive) {
  SurfaceSymbol::fields(archive);
  archive(name_, base_, location_, frame_, foot_, aim_, mode_);
}

std::optional<std::int16_t>* Datum::overrideOf(DatumOverride id) {
  if (id == DatumOverride::kFrameStyle) return &frame_;
  return id == DatumOverride::kFootStyle ? &foot_ : nullptr;
}

HRESULT Datum::getOverride(DatumOverride id, VARIANT* out) {
  const std::optional<std::int16_t>* field = overrideOf(id);
  // An override that is not set fails just as an unknown one does, so the caller can fall back on
  // the style.
  return field && *field ? answer(Variant::ofInt16(**field).detach(), out) : E_FAIL;
}

HRESULT Datum::setOverride(DatumOverride id, VARIANT value) {
  std::optional<std::int16_t>* field = overrideOf(id);
  return field && value.vt == VT_I2 ? change(*field, value.iVal) : E_INVALIDARG;
}

std::vector<geo::Vec3*> Datum::points() {
  std::vector<geo::Vec3*> all = SurfaceSymbol::points();
  addIfSet(all, base_);
  addIfSet(all, location_);
  return all;
}

std::vector<Vec2> Datum::stem(double textHeight) const {
  std::vector<Vec2> stem = hasLeader_ ? path() : std::vector<Vec2>{};
  if (stem.empty() && base_) stem.push_back(base_->xy());
  // Without a leader or a base there is nothing to stand on, and trace draws nothing.
  if (stem.empty()) return stem;
  if (location_ && distance(stem.back(), location_->xy()) > geo::kEqualPoint) stem.push_back(location_->xy());
  // A single point gets an upright stem, 11 long for a text height of 5. A stem that is not empty
  // therefore has two points at least, which trace relies on.
  if (stem.size() == 1) stem.push_back(stem.front() + leftOf(geo::direction(angle_)) * (kStemLength * textHeight));
  return stem;
}

void Datum::trace(Strokes& strokes) const {
  std::vector<Vec2> line = stem(strokes.look().textHeight);
  if (line.empty() || !(strokes.look().textHeight > 0)) return;
  Strokes::Tip tip = hasLeader_ ? tipFor(leaderStart_) : Strokes::Tip::kArrowhead;
  if (tip == Strokes::Tip::kArrowhead) {
    // A datum has its foot where other leaders have an arrowhead.
    line.front() = traceFoot(strokes, line.front(), unit(line[1] - line[0]));
    tip = Strokes::Tip::kNone;
  }
  // Comes after the foot, because in a stem of two points the neighbour read here is the end that
  // the foot has just moved.
  line.back() = traceFrame(strokes, line.rbegin()[1], line.back());
  strokes.leader(line, tip);
}

Vec2 Datum::traceFoot(Strokes& strokes, Vec2 base, Vec2 towards) const {
  // The foot stands on the side of the surface that the stem goes to, and squares to a stem that runs along it.
  constexpr double kLeastRise = 0.25;
  const Vec2 along = geo::direction(angle_);
  const double rise = cross(along, towards);
  // A negative rise turns the foot over to the other side of the surface. Below a quarter, which
  // is about 14°, the stem counts as running along it and the foot is turned to face the stem.
  const Stencil foot(strokes, base, geo::angleOf(std::abs(rise) > kLeastRise ? along * rise : -leftOf(towards)));

  const std::int16_t form = foot_.value_or(DatumStyle::kFoot);
  if (form == zyn::symbol::kBarFoot) {
    const gfx::Pen pen = strokes.list().pen();
    strokes.list().setPen(thickened(pen));
    foot.lines({{-kFrameHeight / 2, kFootHeight / 3}, {kFrameHeight / 2, kFootHeight / 3}});
    // Puts the pen back, so that the stem and frame are not drawn thick.
    strokes.list().setPen(pen);
    return foot.toDrawing({0, kFootHeight / 3});
  }
  constexpr double kHalfBase = kFootHeight / std::numbers::sqrt3;
  // The half base of 1/√3 makes the triangle equilateral at a height of 1.
  const std::vector<Vec2> triangle{{-kHalfBase, 0}, {kHalfBase, 0}, {0, kFootHeight}};
  if (form != zyn::symbol::kOpenTriangle) foot.filled(triangle);
  foot.polygon(triangle);
  return foot.toDrawing(triangle.back());
}

Vec2 Datum::traceFrame(Strokes& strokes, Vec2 from, Vec2 end) const {
  const Stencil atEnd(strokes, end);
  const Vec2 onwards = end == from ? Vec2{0, 1} : unit(end - from);
  const bool isRound = frame_.value_or(DatumStyle::kFrame) == zyn::symbol::kRoundFrame;
  // The frame widens with the name but is not narrower than it is high, so a short name gets a
  // square.
  const Vec2 half = Vec2{std::max(kFrameHeight, atEnd.sizeOf(name_).x + 1), kFrameHeight} / 2;
  const Vec2 toCenter = onwards * (isRound ? half.x : reachOfBox(half, onwards));

  const bool endsInCenter = location_ && location_->xy() == end;
  // The frame is centred on a location that ends the stem, and otherwise stands beyond the end and
  // touches it.
  const Stencil center = endsInCenter ? atEnd : atEnd.at(toCenter);
  isRound ? center.circle({}, half.x) : center.rectangle(-half, half);
  center.text(name_, {}, Stencil::kCenter);

  // The captions keep away from the stem.
  const Stencil beside =
      center.under(geo::Affine::scaling(onwards.x < -geo::kEqualPoint ? -1 : 1, 1)).at({half.x + 2 * Stencil::kGap, 0});
  // For a stem that runs to the left, beside is mirrored, so the captions stand to the left of the
  // frame.
  beside.text(upCaption_, {0, Stencil::kGap}, Stencil::kBottomLeft);
  beside.text(downCaption_, {0, -Stencil::kGap}, Stencil::kTopLeft);
  // The point on the frame's edge that faces the stem, so that the line does not run into the
  // frame.
  return center.toDrawing(-toCenter);
}

}  // namespace zynhost
