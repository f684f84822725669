#include "host/entities/text.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "host/geometry/angles.h"
#include "host/graphics/text_codes.h"
#include "host/objects/database.h"

namespace zynhost {

using geo::Affine;
using geo::Vec2;

Ref<Text> Text::showing(const gfx::TextRun& run, const Database* drawing) {
  const gfx::Text shown = run.asText();
  Ref<Text> text = make<Text>();
  text->contents_ = shown.contents;
  text->position_ = geo::lifted(shown.position);
  text->rotation_ = shown.rotation;
  text->height_ = shown.height;
  text->distortion_ = Affine::scaling(1, shown.mirrored ? -1 : 1);
  if (drawing) text->style_ = {as<TextStyle>(drawing->table(TableId::kTextStyles)->findLive(shown.font.name))};

  const Lettering lettering{shown.font.westernWidth, shown.font.eastAsianWidth, shown.oblique};
  if (!text->style_ || !lettering.isNear(text->lettering())) text->ownLettering_ = lettering;
  return text;
}

void Text::fields(Archive& archive) {
  Entity::fields(archive);
  archive(contents_, position_, rotation_, height_, distortion_.xAxis.x, distortion_.yAxis, style_, ownLettering_, box_,
          lineSpacing_, alignment_, layoutSetting_, backgroundFill_);
}

void Text::enteredDrawing() {
  Entity::enteredDrawing();
  if (!style_) style_ = {drawing()->current<TextStyle>(TableId::kTextStyles)};
}

HRESULT Text::setTextStyle(IKwDbTextStyleTableRecord* style) {
  const HRESULT linked = relink(style_, style);
  return succeeded(linked) ? change(ownLettering_, std::nullopt) : linked;
}

HRESULT Text::getText(int, BSTR* out) { return answer(gfx::plainText(contents_), out); }

bool Text::transform(const Transform& map) {
  if (!std::isnormal(map.plane.determinant())) return false;
  const Affine axes = map.plane * Affine::rotation(rotation_) * distortion_;
  const double rotation = geo::angleOf(axes.xAxis);
  const Affine level = Affine::rotation(-rotation) * axes;
  const double growth = std::abs(level.yAxis.y);

  willChange();
  position_ = map.point(position_);
  rotation_ = rotation;
  distortion_ = {{level.xAxis.x / growth, 0}, level.yAxis / growth};
  height_ *= growth;
  box_ = box_ * growth;
  return true;
}

// Layout

bool Text::Lettering::isNear(const Lettering& other) const {
  return distance(geo::Vec3{westernWidth, eastAsianWidth, oblique},
                  {other.westernWidth, other.eastAsianWidth, other.oblique}) < geo::kRoundingNoise;
}

Text::Lettering Text::lettering() const {
  if (ownLettering_) return *ownLettering_;
  const gfx::Font font = fontOf(style_.get());
  return {font.westernWidth, font.eastAsianWidth, style_ ? style_->oblique() : 0};
}

gfx::TextLayout Text::layout() const {
  const auto [westernWidth, eastAsianWidth, oblique] = lettering();
  gfx::TextLayout layout = gfx::layOut({.contents = contents_,
                                        .height = height_,
                                        .alignment = static_cast<gfx::Alignment>(alignment_),
                                        .font = {fontOf(style_.get()).name, westernWidth, eastAsianWidth},
                                        .oblique = oblique,
                                        .wrapWidth = box_.x,
                                        .lineSpacing = lineSpacing_});
  const Affine placement = Affine::translation(position_.xy()) * Affine::rotation(rotation_) * distortion_;
  for (gfx::TextRun& run : layout.runs) run.placement = placement * run.placement;
  for (Vec2& corner : layout.corners) corner = placement.point(corner);
  layout.size.x *= distortion_.xAxis.x;
  return layout;
}

void Text::describe(gfx::DisplayList& list, const Nesting&) const {
  const gfx::TextLayout laidOut = layout();
  if (backgroundFill_ != kBackgroundFillOff && !laidOut.runs.empty()) {
    list.addFill({.loops = {gfx::polygon({laidOut.corners.begin(), laidOut.corners.end()})}, .blank = true});
  }
  list.addText(laidOut.runs);
}

HRESULT Text::getBoundingCoordinates(double* coordinates, int* count) {
  const gfx::TextLayout laidOut = layout();
  double* next = coordinates;
  for (const Vec2 corner : laidOut.corners)
    next = std::ranges::copy(std::array{corner.x, corner.y, position_.z}, next).out;
  return answer(static_cast<int>(next - coordinates), count);
}

}  // namespace zynhost
