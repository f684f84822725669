#include "host/entities/curve_text.h"

#include <algorithm>

#include "host/entities/curve.h"
#include "host/graphics/curved_text.h"
#include "host/objects/database.h"

namespace zynhost {
namespace {

using Fit = gfx::CurvedText::Fit;

/// The version of the native file from which a curved text holds its reference point.
constexpr std::uint32_t kPointHeldSince = 3;

Fit fitOf(int alignMode) {
  const auto fit = static_cast<Fit>(alignMode);
  return fit >= Fit::kWholeCurve && fit <= Fit::kCentered ? fit : Fit::kCentered;
}

}  // namespace

void CurveText::fields(Archive& archive) {
  Entity::fields(archive);
  archive(contents_, style_, curve_);
  // Where files of version 3 hold the reference point, earlier ones hold a link to it, which leads to an object of the
  // drawing, such as an entry of a dictionary, or is null. The text takes a copy, as it does of any point held
  // elsewhere. Such a file is written with the link null, since the point is the text's own.
  if (archive.version() < kPointHeldSince) {
    Link<RefPoint> filed;
    archive(filed);
    if (filed) archive.onceLoaded([this, point = Ref<RefPoint>(filed.get())] { setReferencedPoint(point.get()); });
  }
  archive.since(kPointHeldSince, point_);
  archive(offset_, startParam_, middleParam_, endParam_, height_, spacing_, alignMode_, side_, direction_,
          reversedCharacters_);
}

HRESULT CurveText::setReferencedPoint(IKwRefPoint* point) {
  RefPoint* given = as<RefPoint>(point);
  if (point && !given) return E_INVALIDARG;
  return changeParts([&] { point_ = Part<RefPoint>(given); });
}

void CurveText::enteredDrawing() {
  Entity::enteredDrawing();
  if (!style_) style_ = {drawing()->current<TextStyle>(TableId::kTextStyles)};
}

geo::CurvePtr CurveText::path() const {
  const Curve* curve = as<Curve>(curve_.get());
  if (!curve || !curve->isAlive()) return nullptr;
  const auto [from, to] = std::minmax(startParam_, endParam_);
  const geo::CurvePtr stretch = curve->shape()->between(std::max(from, 0.0), std::min(to, 1.0));
  const bool backwards = (startParam_ > endParam_) != (direction_ != 0);
  return stretch && backwards ? stretch->reversed() : stretch;
}

void CurveText::describe(gfx::DisplayList& list, const Nesting&) const {
  const geo::CurvePtr along = path();
  if (!along) return;
  list.addText(gfx::layOutAlong({.contents = contents_,
                                 .height = height_,
                                 .font = fontOf(style_.get()),
                                 .oblique = style_ ? style_->oblique() : 0,
                                 .fit = fitOf(alignMode_),
                                 .spacing = spacing_,
                                 .offset = offset_,
                                 .below = side_ != 0,
                                 .reversedCharacters = reversedCharacters_},
                                *along));
}

}  // namespace zynhost
