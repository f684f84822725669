/*
 * Binds the text style table and its record class to the platform's text style interface. Each
 * accessor obtains that interface from the wrapped object, through `reading` in a getter and
 * `writing` in a setter, and hands a member pointer to a helper that makes the call. The record
 * keeps no copy of a value here, so a getter asks the platform object anew at every call.
 */
#include <platform/interfaces/text_style.h>
#include <zyndb/text_style_table.h>

#include "src/tables/style_table.h"

ZYN_DEFINE_STYLE_TABLE(ZynDbTextStyleTable, Attach::kYes)
ZYN_DEFINE_STYLE_RECORD(ZynDbTextStyleTableRecord, "B9BD09D2-0EAA-4FE7-9FF6-A23F19FE8954"_guid)
template class ZynDbTableOf<ZynDbTextStyleTableRecord>;

ZynDbTextStyleTableRecord::ZynDbTextStyleTableRecord(IKwZynObject* implementation) {
  bindOrCreate(implementation, ClassIndex::kTextStyleRecord);
}

Plenk::ErrorStatus ZynDbTextStyleTableRecord::efont(const wchar_t*& name) const {
  return reading<Interface>(*this).getText(&Interface::efont, name);
}

// The name passes through `orEmpty` first, so that a null pointer is not what the interface
// receives.
Plenk::ErrorStatus ZynDbTextStyleTableRecord::setEFont(const wchar_t* name) {
  return writing<Interface>(*this).setText(&Interface::setEFont, orEmpty(name));
}

Plenk::ErrorStatus ZynDbTextStyleTableRecord::cfont(const wchar_t*& name) const {
  return reading<Interface>(*this).getText(&Interface::cfont, name);
}

Plenk::ErrorStatus ZynDbTextStyleTableRecord::setCFont(const wchar_t* name) {
  return writing<Interface>(*this).setText(&Interface::setCFont, orEmpty(name));
}

// Gives both font fields the same name, `setCFont` before `setEFont`. The status returned is that
// of the second call, and the four integers have no effect.
Plenk::ErrorStatus ZynDbTextStyleTableRecord::setFont(const wchar_t* name, int, int, int, int) {
  setCFont(name);
  return setEFont(name);
}

// The numeric getters return the bare value and so have no status by which to report a failure.
double ZynDbTextStyleTableRecord::xScaleWest() const { return reading<Interface>(*this).value(&Interface::xScaleWest); }

Plenk::ErrorStatus ZynDbTextStyleTableRecord::setXScaleWest(double factor) {
  return writing<Interface>(*this).call(&Interface::setXScaleWest, factor);
}

double ZynDbTextStyleTableRecord::xScaleChina() const {
  return reading<Interface>(*this).value(&Interface::xScaleChina);
}

Plenk::ErrorStatus ZynDbTextStyleTableRecord::setXScaleChina(double factor) {
  return writing<Interface>(*this).call(&Interface::setXScaleChina, factor);
}

// The interface knows this value as `styleFactor`, so the getter and the setter must both use that
// pair of names. `yIntFac` has the same name on both sides.
double ZynDbTextStyleTableRecord::xIntFac() const { return reading<Interface>(*this).value(&Interface::styleFactor); }

Plenk::ErrorStatus ZynDbTextStyleTableRecord::setXIntFac(double factor) {
  return writing<Interface>(*this).call(&Interface::setStyleFactor, factor);
}

double ZynDbTextStyleTableRecord::yIntFac() const { return reading<Interface>(*this).value(&Interface::yIntFac); }

Plenk::ErrorStatus ZynDbTextStyleTableRecord::setYIntFac(double factor) {
  return writing<Interface>(*this).call(&Interface::setYIntFac, factor);
}

double ZynDbTextStyleTableRecord::textSize() const { return reading<Interface>(*this).value(&Interface::textSize); }

Plenk::ErrorStatus ZynDbTextStyleTableRecord::setTextSize(double height) {
  return writing<Interface>(*this).call(&Interface::setTextSize, height);
}

double ZynDbTextStyleTableRecord::obliquingAngle() const {
  return reading<Interface>(*this).value(&Interface::obliquingAngle);
}

Plenk::ErrorStatus ZynDbTextStyleTableRecord::setObliquingAngle(double angle) {
  return writing<Interface>(*this).call(&Interface::setObliquingAngle, angle);
}
