/*
 * Exposes a multi-line text held by the host through IKwDbText. Most methods make a reading or
 * writing access and forward one value. Contents, style and justification go to the helpers in
 * text_properties, and explosion goes to replaceByPieces. Line spacing, background fill and
 * bounding points are translated between the host's form and the one callers see.
 */
#include <array>

#include <platform/interfaces/text.h>
#include <platform/interfaces/text_style.h>
#include <zyndb/text.h>

#include "src/core/creation.h"
#include "src/entities/explosion.h"
#include "src/entities/text_properties.h"

using namespace text_properties;

ZYN_DEFINE_CLASS(ZynDbMText, ZynDbEntity, "76D76221-4358-465D-BC53-4449B3004657"_guid)

ZynDbMText::ZynDbMText(IKwZynObject* implementation) { bindOrCreate(implementation, ClassIndex::kText); }

ZynGePoint3d ZynDbMText::location() const { return reading<IKwDbText>(*this).point(&IKwDbText::getPosition); }

Plenk::ErrorStatus ZynDbMText::setLocation(const ZynGePoint3d& location) {
  return writing<IKwDbText>(*this).setPoint(&IKwDbText::setPosition, location);
}

wchar_t* ZynDbMText::contents() const { return contentsOf<IKwDbText>(*this); }

int ZynDbMText::setContents(const wchar_t* contents) { return replaceContents(writing<IKwDbText>(*this), contents); }

// Null means that the call failed. A text without characters is passed through orEmpty, so that
// callers can tell the two apart. The result is detached and belongs to the caller.
wchar_t* ZynDbMText::text() const {
  Bstr shown;
  if (reading<IKwDbText>(*this).call(&IKwDbText::getText, 0, shown.put()) != Plenk::kOk) return nullptr;
  return Bstr(orEmpty(shown.get())).detach();
}

double ZynDbMText::rotation() const { return reading<IKwDbText>(*this).value(&IKwDbText::getRotation); }

Plenk::ErrorStatus ZynDbMText::setRotation(double angle) {
  return writing<IKwDbText>(*this).call(&IKwDbText::setRotation, angle);
}

double ZynDbMText::textHeight() const { return reading<IKwDbText>(*this).value(&IKwDbText::getTextHeight); }

Plenk::ErrorStatus ZynDbMText::setTextHeight(double height) {
  return writing<IKwDbText>(*this).call(&IKwDbText::setTextHeight, height);
}

ZynDbObjectId ZynDbMText::textStyle() const { return reading<IKwDbText>(*this).id(&IKwDbText::getStyleObject); }

Plenk::ErrorStatus ZynDbMText::setTextStyle(ZynDbObjectId style) { return setStyle(*this, style); }

Plenk::ErrorStatus ZynDbMText::setTxtMode(ZynDb::TextHorzMode horizontal, ZynDb::TextVertMode vertical) {
  return setModes(*this, horizontal, vertical);
}

double ZynDbMText::width() const { return reading<IKwDbText>(*this).value(&IKwDbText::getBoxWidth); }

Plenk::ErrorStatus ZynDbMText::setWidth(double width) {
  return writing<IKwDbText>(*this).call(&IKwDbText::setBoxWidth, width);
}

double ZynDbMText::height() const { return reading<IKwDbText>(*this).value(&IKwDbText::getBoxHeight); }

Plenk::ErrorStatus ZynDbMText::setHeight(double height) {
  return writing<IKwDbText>(*this).call(&IKwDbText::setBoxHeight, height);
}

ZynDb::LineSpacingStyle ZynDbMText::lineSpacingStyle() const {
  // Settings other than fixed spacing are all reported as minimum spacing, and the setter maps
  // styles in the same way.
  const bool isFixed = reading<IKwDbText>(*this).value(&IKwDbText::getLayoutSetting) == kLayoutFixedSpacing;
  return isFixed ? ZynDb::kLineSpacingFixed : ZynDb::kLineSpacingMinimum;
}

Plenk::ErrorStatus ZynDbMText::setLineSpacingStyle(ZynDb::LineSpacingStyle style) {
  const LayoutSetting setting = style == ZynDb::kLineSpacingFixed ? kLayoutFixedSpacing : kLayoutMinimumSpacing;
  return writing<IKwDbText>(*this).call(&IKwDbText::setLayoutSetting, setting);
}

double ZynDbMText::lineSpacingFactor() const {
  return reading<IKwDbText>(*this).value(&IKwDbText::getLineSpacingFactor);
}

Plenk::ErrorStatus ZynDbMText::setLineSpacingFactor(double factor) {
  return writing<IKwDbText>(*this).call(&IKwDbText::setLineSpacingFactor, factor);
}

bool ZynDbMText::backgroundFillOn() const {
  // The fallback is off, so a text that cannot be read has no fill. Comparing with off makes each
  // other host value count as on.
  return reading<IKwDbText>(*this).value(&IKwDbText::getBackgroundFill, kBackgroundFillOff) != kBackgroundFillOff;
}

Plenk::ErrorStatus ZynDbMText::setBackgroundFill(bool on) {
  return writing<IKwDbText>(*this).call(&IKwDbText::setBackgroundFill, on ? kBackgroundFillOn : kBackgroundFillOff);
}

// Appends the points and leaves those already in the array. The buffer has a fixed size and starts
// zeroed, and the count stays 0 if the host does not fill it in.
void ZynDbMText::getBoundingPoints(ZynArray<ZynGePoint3d>& points) const {
  std::array<double, kMaxBoundingCoordinates> coordinates{};
  int count = 0;
  reading<IKwDbText>(*this).call(&IKwDbText::getBoundingCoordinates, coordinates.data(), &count);
  // The count is in coordinates, not points: 12 gives four points, at i = 0, 3, 6 and 9. The bound
  // i + 2 drops an incomplete last group, so 8 gives two points.
  for (int i = 0; i + 2 < count; i += 3) points.append({coordinates[i], coordinates[i + 1], coordinates[i + 2]});
}

Plenk::ErrorStatus ZynDbMText::explodeToOwnerSpace() {
  // The writing access serves only as the check. The text passes its own implementation as the
  // object to erase, so the pieces take its place.
  return writing<IKwDbText>(*this) ? replaceByPieces(*this, implementation()) : Plenk::kNotAvailable;
}
