/*
 * Draws a balloon: a leader from a dot on the part to a row of touching circles, one for each
 * number. `describe` first sizes the circles with `ringOf`, because the leader must end on the rim
 * of the first one, and then sets them side by side.
 */
#include "host/sheet/balloon.h"

#include <algorithm>

#include "host/annotations/strokes.h"

namespace zynhost {

void BalloonNumber::fields(Archive& archive) {
  Object::fields(archive);
  archive(style_, rowIndex_, text_);
}

void Balloon::fields(Archive& archive) {
  Annotation::fields(archive);
  archive(start_, locations_, options_, style_, table_, numbers_);
}

HRESULT Balloon::addItem(IKwDbPartNoItem* item) {
  const Ref<BalloonNumber> number = as<BalloonNumber>(item);
  return number ? changeParts([&] { numbers_.emplace_back(number); }) : E_INVALIDARG;
}

HRESULT Balloon::getItem(unsigned long position, IKwDbPartNoItem** out) {
  return handOut(position < numbers_.size() ? numbers_[position].get() : nullptr, out);
}

// The pointers lead into `locations_` and hold until that list is changed.
std::vector<geo::Vec3*> Balloon::points() {
  std::vector<geo::Vec3*> all{&start_};
  for (geo::Vec3& location : locations_) all.push_back(&location);
  return all;
}

Balloon::Ring Balloon::ringOf(const BalloonNumber& number) const {
  // The number's own style goes first, then the balloon's, then a default look.
  const PartnoStyle* style = number.style() ? number.style() : style_.get();
  const SymbolLook look = style ? style->look() : SymbolLook();
  const gfx::Text text{.contents = number.text(),
                       .height = look.textHeight * paperScale(),
                       .alignment = gfx::Alignment::kMiddleCenter,
                       .font = fontOf(look.textStyle)};
  // One size serves the numbers of one and of two digits.
  const double usualRadius = text.height + look.textGap * paperScale();
  // Half the diagonal of the text is the least circle around it. With height 3.5, gap 1 and scale
  // 1 the usual radius is 4.5; a text 12 wide has the diagonal 12.5 and needs 6.25 + 0.5 = 6.75.
  return {text, std::max(usualRadius, norm(gfx::layOut(text).size) / 2 + look.textGap * paperScale() / 2)};
}

// Needs at least one location, which `describe` checks first. The last location is the circle's
// center, so it is replaced by the point on the rim that faces the point before it.
void Balloon::addLeader(gfx::DisplayList& list, double ringRadius) const {
  std::vector<geo::Vec2> path{start_.xy()};
  for (const geo::Vec3 location : locations_) path.push_back(location.xy());
  const geo::Vec2 center = path.back();
  path.pop_back();
  const geo::Vec2 outwards = path.back() - center;
  // If the point before lies inside the circle, no rim point is added; this also avoids dividing
  // by a zero length.
  if (norm(outwards) > ringRadius) path.push_back(center + outwards * (ringRadius / norm(outwards)));
  Strokes(list, lookOf(style_ ? style_->look() : SymbolLook(), paperScale())).leader(path, Strokes::Tip::kDot);
}

void Balloon::describe(gfx::DisplayList& list, const Nesting&) const {
  std::vector<Ring> rings;
  for (const Part<BalloonNumber>& number : numbers_) {
    if (number) rings.push_back(ringOf(*number));
  }
  if (rings.empty() || locations_.empty()) return;
  addLeader(list, rings.front().radius);

  // Further circles follow on the side that is away from the part.
  const geo::Vec2 onwards{locations_.back().x < start_.x ? -1.0 : 1.0, 0};
  // Starting one radius back puts the first circle right on the location. Radii of 4, 4 and 6 give
  // centers at 0, 8 and 18.
  geo::Vec2 edge = locations_.back().xy() - onwards * rings.front().radius;
  for (Ring& ring : rings) {
    ring.text.position = edge + onwards * ring.radius;
    list.addCircle(ring.text.position, ring.radius);
    list.addText(ring.text);
    edge = ring.text.position + onwards * ring.radius;
  }
}

}  // namespace zynhost
