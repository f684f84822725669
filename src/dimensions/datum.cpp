#include <zyndb/datum.h>

#include "src/core/creation.h"
#include "src/core/point_lists.h"
#include "src/dimensions/symbol_style.h"
#include "src/dimensions/text_copies.h"

namespace {

using Datum = IKwDbDimDatum;

short overriddenOrStyles(const ZynDbDimDatum& symbol, DatumOverride id, auto styleGetter) {
  const auto datum = reading<Datum>(symbol);
  Variant value;
  if (datum && succeeded(datum->getOverride(id, value.put()))) return value.get().iVal;
  return fetchValue(datum.object(&Datum::getStyle), styleGetter);
}

Plenk::ErrorStatus setOverride(const ZynDbDimDatum& symbol, DatumOverride id, short value) {
  if (const Plenk::ErrorStatus refused = checkChange(symbol); refused != Plenk::kOk) return refused;
  unchecked<Datum>(symbol).call(&Datum::setOverride, id, Variant::ofInt16(value).get());
  return Plenk::kOk;
}

}  // namespace

ZYN_DEFINE_CLASS(ZynDbDimDatum, ZynDbEntity, "EBE7FAA2-A9DB-4C6D-A156-5BA4ED6DF79A"_guid)

ZynDbDimDatum::ZynDbDimDatum(IKwZynObject* implementation) { bindOrCreate(implementation, MechanicalIndex::kDatum); }

ZynDbDimDatum::ZynDbDimDatum(const ZynGePoint3d& base, int mode, double angle, const wchar_t* name, ZynDbObjectId style)
    : ZynDbDimDatum() {
  const auto datum = unchecked<Datum>(*this);
  if (!takeStyle(datum, style, currentDatumStyle)) return;
  datum.setFlag(&Datum::setLeaderLine, false);
  datum->setDatumMode(mode);
  datum->setSymbolAngle(angle);
  datum.setPoint(&Datum::setBasePoint, base);
  datum.setText(&Datum::setDatumName, name);
}

ZynDbDimDatum::ZynDbDimDatum(const ZynGePoint3d& start, const ZynGePoint3d& end, double angle, const wchar_t* name,
                             ZynDbObjectId style)
    : ZynDbDimDatum() {
  const auto datum = unchecked<Datum>(*this);
  if (!takeStyle(datum, style, currentDatumStyle)) return;
  datum.setFlag(&Datum::setLeaderLine, true);
  datum->setDatumMode(0);
  datum->setSymbolAngle(angle);
  datum.setPoint(&Datum::setStartPoint, start);
  datum.setObject(&Datum::setLeaderPoints, makePointCollection({end}));
  datum.setText(&Datum::setDatumName, name);
}

short ZynDbDimDatum::symbolFrmStyle() const {
  return overriddenOrStyles(*this, DatumOverride::kFrameStyle, &Datum::Style::getSymbolFrmStyle);
}

Plenk::ErrorStatus ZynDbDimDatum::setSymbolFrmStyle(short frame) {
  return setOverride(*this, DatumOverride::kFrameStyle, frame);
}

short ZynDbDimDatum::symbolStaStyle() const {
  return overriddenOrStyles(*this, DatumOverride::kFootStyle, &Datum::Style::getSymbolStaStyle);
}

Plenk::ErrorStatus ZynDbDimDatum::setSymbolStaStyle(short foot) {
  return setOverride(*this, DatumOverride::kFootStyle, foot);
}

wchar_t* ZynDbDimDatum::datumName() const {
  return newTextUnlessEmpty(reading<Datum>(*this).text(&Datum::getDatumName).view());
}

Plenk::ErrorStatus ZynDbDimDatum::setDatumName(const wchar_t* text) {
  return writing<Datum>(*this).setText(&Datum::setDatumName, text);
}

ZynGePoint3d ZynDbDimDatum::basePoint() const { return reading<Datum>(*this).point(&Datum::getBasePoint); }

Plenk::ErrorStatus ZynDbDimDatum::setBasePoint(const ZynGePoint3d& point) {
  return writing<Datum>(*this).setPoint(&Datum::setBasePoint, point);
}

ZynGePoint3d ZynDbDimDatum::locPoint() const { return reading<Datum>(*this).point(&Datum::getLocPoint); }

Plenk::ErrorStatus ZynDbDimDatum::setLocPoint(const ZynGePoint3d& point) {
  return writing<Datum>(*this).setPoint(&Datum::setLocPoint, point);
}

double ZynDbDimDatum::symbolAngle() const { return reading<Datum>(*this).value(&Datum::getSymbolAngle); }

Plenk::ErrorStatus ZynDbDimDatum::setSymbolAngle(double angle) {
  return writing<Datum>(*this).call(&Datum::setSymbolAngle, angle);
}

int ZynDbDimDatum::datumAim() const { return reading<Datum>(*this).value(&Datum::getDatumAim); }

Plenk::ErrorStatus ZynDbDimDatum::setDatumAim(int aim) { return writing<Datum>(*this).call(&Datum::setDatumAim, aim); }

int ZynDbDimDatum::datumMode() const { return reading<Datum>(*this).value(&Datum::getDatumMode); }

Plenk::ErrorStatus ZynDbDimDatum::setDatumMode(int mode) {
  return writing<Datum>(*this).call(&Datum::setDatumMode, mode);
}
