#include <algorithm>
#include <initializer_list>
#include <numbers>

#include <platform/interfaces/text_style.h>
#include <zyndb/roughness.h>

#include "src/core/creation.h"
#include "src/core/point_lists.h"
#include "src/dimensions/symbol_style.h"
#include "src/dimensions/text_copies.h"
#include "src/dimensions/text_measure.h"

namespace {

using Rough = IKwDbDimRough;
using Style = Rough::Style;

void writeRoughProperties(const Access<Rough>& rough, short symbol, const wchar_t* minRough, const wchar_t* upCaption,
                          const wchar_t* downCaption, const wchar_t* upValue, const wchar_t* downValue,
                          const wchar_t* excess, short vein) {
  rough->setSymbol(symbol);
  rough.setText(&Rough::setMinRough, minRough);
  rough.setText(&Rough::setUpCaption, upCaption);
  rough.setText(&Rough::setDownCaption, downCaption);
  rough.setText(&Rough::setUpValue, upValue);
  rough.setText(&Rough::setDownValue, downValue);
  rough.setText(&Rough::setExcess, excess);
  rough->setVein(vein);
}

double widestSideText(const Access<Rough>& rough, const Ref<Style>& style) {
  const auto textStyle = fetch(style, &Style::getTextStyle);
  const double height = fetchValue(style, &Style::getTextHeight);
  using TextGetter = HRESULT (Rough::*)(BSTR*);
  double widest = 0;
  for (const TextGetter getter :
       std::initializer_list<TextGetter>{&Rough::getUpCaption, &Rough::getDownCaption, &Rough::getMinRough}) {
    widest = std::max(widest, measureObjectTextWidth(rough.text(getter).str(), height, textStyle.get()));
  }
  return widest;
}

struct Shoulder {
  ZynGePoint3d location;
  ZynGePoint3d end;
};

Shoulder layoutRoughLeader(const Access<Rough>& rough, const ZynGePoint3d& start, const ZynGePoint3d& bend) {
  // The legs rise at 60 degrees, so each reaches sideways by its height over the root of 3.
  const auto style = rough.object(&Rough::getStyle);
  const double reachPerHeight = fetchValue(style, &Style::getScale, 1) / std::numbers::sqrt3;
  const double shortReach = fetchValue(style, &Style::getSymbolHeight1) * reachPerHeight;
  const double longReach = fetchValue(style, &Style::getSymbolHeight2) * reachPerHeight;
  const double length = shortReach + longReach + widestSideText(rough, style);

  const auto fromBend = [&](double offset) { return bend + ZynGeVector3d(offset, 0, 0); };
  if (bend.x > start.x) return {fromBend(shortReach), fromBend(length)};
  return {fromBend(-longReach), fromBend(-length)};
}

}  // namespace

ZYN_DEFINE_CLASS(ZynDbDimRough, ZynDbEntity, "64E92135-BB0B-4C37-BEE3-E7DCDABF179E"_guid)

ZynDbDimRough::ZynDbDimRough(IKwZynObject* implementation) {
  bindOrCreate(implementation, MechanicalIndex::kRoughness);
}

ZynDbDimRough::ZynDbDimRough(const ZynGePoint3d& location, short symbol, const wchar_t* minRough, ZynDbObjectId style,
                             const wchar_t* upCaption, const wchar_t* downCaption, const wchar_t* upValue,
                             const wchar_t* downValue, const wchar_t* excess, short vein)
    : ZynDbDimRough() {
  const auto rough = unchecked<Rough>(*this);
  if (!takeStyle(rough, style, currentRoughStyle)) return;
  rough.setPoint(&Rough::setLocPoint, location);
  writeRoughProperties(rough, symbol, minRough, upCaption, downCaption, upValue, downValue, excess, vein);
}

ZynDbDimRough::ZynDbDimRough(const ZynGePoint3d& start, const ZynGePoint3d& bend, short symbol, const wchar_t* minRough,
                             ZynDbObjectId style, const wchar_t* upCaption, const wchar_t* downCaption,
                             const wchar_t* upValue, const wchar_t* downValue, const wchar_t* excess, short vein)
    : ZynDbDimRough() {
  const auto rough = unchecked<Rough>(*this);
  if (!takeStyle(rough, style, currentRoughStyle)) return;
  rough.setFlag(&Rough::setLeaderLine, true);
  rough.setPoint(&Rough::setStartPoint, start);
  // First, because the layout measures the texts.
  writeRoughProperties(rough, symbol, minRough, upCaption, downCaption, upValue, downValue, excess, vein);

  const Shoulder shoulder = layoutRoughLeader(rough, start, bend);
  rough.setPoint(&Rough::setLocPoint, shoulder.location);
  rough.setObject(&Rough::setLeaderPoints, makePointCollection({start, bend, shoulder.end}));
}

short ZynDbDimRough::symbol() const { return reading<Rough>(*this).value(&Rough::getSymbol); }

Plenk::ErrorStatus ZynDbDimRough::setSymbol(short kind) { return writing<Rough>(*this).call(&Rough::setSymbol, kind); }

bool ZynDbDimRough::sameReqirement() const { return reading<Rough>(*this).flag(&Rough::getSameRequirement, true); }

Plenk::ErrorStatus ZynDbDimRough::setSameReqirement(bool on) {
  return writing<Rough>(*this).setFlag(&Rough::setSameRequirement, on);
}

short ZynDbDimRough::vein() const { return reading<Rough>(*this).value(&Rough::getVein); }

Plenk::ErrorStatus ZynDbDimRough::setVein(short lay) { return writing<Rough>(*this).call(&Rough::setVein, lay); }

wchar_t* ZynDbDimRough::upValue() const {
  return newTextUnlessEmpty(reading<Rough>(*this).text(&Rough::getUpValue).view());
}

Plenk::ErrorStatus ZynDbDimRough::setUpValue(const wchar_t* text) {
  return writing<Rough>(*this).setText(&Rough::setUpValue, text);
}

wchar_t* ZynDbDimRough::downValue() const {
  return newTextUnlessEmpty(reading<Rough>(*this).text(&Rough::getDownValue).view());
}

Plenk::ErrorStatus ZynDbDimRough::setDownValue(const wchar_t* text) {
  return writing<Rough>(*this).setText(&Rough::setDownValue, text);
}

wchar_t* ZynDbDimRough::excess() const {
  return newTextUnlessEmpty(reading<Rough>(*this).text(&Rough::getExcess).view());
}

Plenk::ErrorStatus ZynDbDimRough::setExcess(const wchar_t* text) {
  return writing<Rough>(*this).setText(&Rough::setExcess, text);
}

wchar_t* ZynDbDimRough::minRough() const {
  return newTextUnlessEmpty(reading<Rough>(*this).text(&Rough::getMinRough).view());
}

Plenk::ErrorStatus ZynDbDimRough::setMinRough(const wchar_t* text) {
  return writing<Rough>(*this).setText(&Rough::setMinRough, text);
}

ZynGePoint3d ZynDbDimRough::locPoint() const { return reading<Rough>(*this).point(&Rough::getLocPoint); }

Plenk::ErrorStatus ZynDbDimRough::setLocPoint(const ZynGePoint3d& point) {
  return writing<Rough>(*this).setPoint(&Rough::setLocPoint, point);
}

double ZynDbDimRough::angle() const { return reading<Rough>(*this).value(&Rough::getAngle); }

Plenk::ErrorStatus ZynDbDimRough::setAngle(double angle) { return writing<Rough>(*this).call(&Rough::setAngle, angle); }
