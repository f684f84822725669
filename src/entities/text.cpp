#include <string>

#include <platform/interfaces/text.h>
#include <platform/interfaces/text_style.h>
#include <platform/text/numbers.h>
#include <zyndb/text.h>

#include "src/core/creation.h"
#include "src/core/host_values.h"
#include "src/entities/text_properties.h"

using namespace text_properties;

ZYN_DEFINE_CLASS(ZynDbText, ZynDbEntity, "76D76221-4358-465D-BC53-4449B3004657"_guid)

namespace {

using Style = IKwDbTextStyleTableRecord;

std::wstring code(const wchar_t* name, double value) { return name + zyn::formatGeneral(value) + L';'; }

Plenk::ErrorStatus putInFront(const Access<IKwDbText>& text, const std::wstring& codes) {
  return replaceContents(text, (codes + text.text(&IKwDbText::getContents).str()).c_str());
}

}  // namespace

ZynDbText::ZynDbText(IKwZynObject* implementation) { bindOrCreate(implementation, ClassIndex::kText); }

ZynDbText::ZynDbText(const ZynGePoint3d& position, const wchar_t* text, ZynDbObjectId style, double height,
                     double rotation)
    : ZynDbText() {
  const auto made = unchecked<IKwDbText>(*this);
  if (!made) return;
  setPosition(position);
  made.setText(&IKwDbText::setContents, orEmpty(text));
  setTextStyle(style);
  setHeight(height);
  setRotation(rotation);
}

ZynGePoint3d ZynDbText::position() const { return reading<IKwDbText>(*this).point(&IKwDbText::getPosition); }

Plenk::ErrorStatus ZynDbText::setPosition(const ZynGePoint3d& position) {
  return writing<IKwDbText>(*this).setPoint(&IKwDbText::setPosition, position);
}

wchar_t* ZynDbText::textString() const { return contentsOf<IKwDbText>(*this); }

Plenk::ErrorStatus ZynDbText::setTextString(const wchar_t* text) {
  return replaceContents(writing<IKwDbText>(*this), text);
}

double ZynDbText::rotation() const { return reading<IKwDbText>(*this).value(&IKwDbText::getRotation); }

Plenk::ErrorStatus ZynDbText::setRotation(double angle) {
  return writing<IKwDbText>(*this).call(&IKwDbText::setRotation, angle);
}

double ZynDbText::height() const { return reading<IKwDbText>(*this).value(&IKwDbText::getTextHeight); }

Plenk::ErrorStatus ZynDbText::setHeight(double height) {
  return writing<IKwDbText>(*this).call(&IKwDbText::setTextHeight, height);
}

ZynDbObjectId ZynDbText::textStyle() const { return reading<IKwDbText>(*this).id(&IKwDbText::getStyleObject); }

Plenk::ErrorStatus ZynDbText::setTextStyle(ZynDbObjectId style) { return setStyle(*this, style); }

Plenk::ErrorStatus ZynDbText::setTxtMode(ZynDb::TextHorzMode horizontal, ZynDb::TextVertMode vertical) {
  return setModes(*this, horizontal, vertical);
}

ZynGePoint3d ZynDbText::alignmentPoint() const {
  assertReadEnabled();
  return {};
}

Plenk::ErrorStatus ZynDbText::setAlignmentPoint(const ZynGePoint3d&) {
  return afterWriteCheck(*this, Plenk::kNotImplemented);
}

double ZynDbText::oblique() const {
  return fetchValue(reading<IKwDbText>(*this).object(&IKwDbText::getStyleObject), &Style::obliquingAngle);
}

Plenk::ErrorStatus ZynDbText::setOblique(double angle) {
  const auto text = writing<IKwDbText>(*this);
  const double pi = text ? hostPi() : 0;
  if (pi == 0) return Plenk::kNotAvailable;
  return putInFront(text, code(L"\\Q", angle * kHalfTurnInDegrees / pi));
}

double ZynDbText::widthFactor() const {
  const auto style = reading<IKwDbText>(*this).object(&IKwDbText::getStyleObject);
  if (!style) return 0;
  const double west = fetchValue(style, &Style::xScaleWest, 1);
  const double china = fetchValue(style, &Style::xScaleChina, 1);
  const auto tolerance = fetch(createMathContext(), &IKwMathContext::tolerance);
  return china - west > fetchValue(tolerance, &IKwGeTolerance::secondTolerance) ? west : china;
}

Plenk::ErrorStatus ZynDbText::setWidthFactor(double factor) {
  return putInFront(writing<IKwDbText>(*this), code(L"\\W^", factor) + code(L"\\W", factor));
}
