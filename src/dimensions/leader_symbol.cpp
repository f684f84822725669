#include <zyndb/datum.h>
#include <zyndb/geometric_tolerance.h>
#include <zyndb/roughness.h>
#include <zyndb/weld.h>

#include "src/core/own_interface.h"
#include "src/core/point_lists.h"
#include "src/dimensions/symbol_style.h"
#include "src/dimensions/text_copies.h"

template <>
struct InterfaceOf<ZynDbDimRough> : Answers<IKwDbDimRough> {};
template <>
struct InterfaceOf<ZynDbDimDatum> : Answers<IKwDbDimDatum> {};
template <>
struct InterfaceOf<ZynDbDimWeld> : Answers<IKwDbDimWeld> {};
template <>
struct InterfaceOf<ZynDbDimGeoTol> : Answers<IKwDbDimGeoTol> {};

template <class Class>
ZynGePoint3d ZynDbLeaderSymbolOf<Class>::startPoint() const {
  return reading<Own<Class>>(*this).point(&Own<Class>::getStartPoint);
}

template <class Class>
Plenk::ErrorStatus ZynDbLeaderSymbolOf<Class>::setStartPoint(const ZynGePoint3d& point) {
  return writing<Own<Class>>(*this).setPoint(&Own<Class>::setStartPoint, point);
}

template <class Class>
ZynArray<ZynGePoint3d> ZynDbLeaderSymbolOf<Class>::leaderPoints() const {
  return readPointCollection(reading<Own<Class>>(*this).object(&Own<Class>::getLeaderPoints));
}

template <class Class>
Plenk::ErrorStatus ZynDbLeaderSymbolOf<Class>::setLeaderPoints(const ZynArray<ZynGePoint3d>& points) {
  return writing<Own<Class>>(*this).setObject(&Own<Class>::setLeaderPoints, makePointCollection(points));
}

template <class Class>
ZynDbObjectId ZynDbLeaderSymbolOf<Class>::style() const {
  return reading<Own<Class>>(*this).id(&Own<Class>::getStyle);
}

template <class Class>
Plenk::ErrorStatus ZynDbLeaderSymbolOf<Class>::setStyle(ZynDbObjectId style) {
  return setStyleOf<Own<Class>>(*this, style);
}

template <class Class>
Plenk::ErrorStatus ZynDbLeaderSymbolOf<Class>::setPaperScale(double scale) {
  return setPaperScaleOf<Own<Class>>(*this, scale);
}

template <class Class>
bool ZynDbSurfaceSymbolOf<Class>::leaderLine() const {
  return reading<Own<Class>>(*this).flag(&Own<Class>::getLeaderLine, true);
}

template <class Class>
Plenk::ErrorStatus ZynDbSurfaceSymbolOf<Class>::setLeaderLine(bool on) {
  return writing<Own<Class>>(*this).setFlag(&Own<Class>::setLeaderLine, on);
}

template <class Class>
short ZynDbSurfaceSymbolOf<Class>::leaderStartMode() const {
  return reading<Own<Class>>(*this).value(&Own<Class>::getLeaderStartMode);
}

template <class Class>
Plenk::ErrorStatus ZynDbSurfaceSymbolOf<Class>::setLeaderStartMode(short mode) {
  return writing<Own<Class>>(*this).call(&Own<Class>::setLeaderStartMode, mode);
}

template <class Class>
unsigned char ZynDbSurfaceSymbolOf<Class>::hideFlag() const {
  return reading<Own<Class>>(*this).value(&Own<Class>::getHideFlag);
}

template <class Class>
Plenk::ErrorStatus ZynDbSurfaceSymbolOf<Class>::setHideFlag(unsigned char flag) {
  return writing<Own<Class>>(*this).call(&Own<Class>::setHideFlag, flag);
}

template <class Class>
wchar_t* ZynDbSurfaceSymbolOf<Class>::upCaption() const {
  return newTextUnlessEmpty(reading<Own<Class>>(*this).text(&Own<Class>::getUpCaption).view());
}

template <class Class>
Plenk::ErrorStatus ZynDbSurfaceSymbolOf<Class>::setUpCaption(const wchar_t* text) {
  return writing<Own<Class>>(*this).setText(&Own<Class>::setUpCaption, text);
}

template <class Class>
wchar_t* ZynDbSurfaceSymbolOf<Class>::downCaption() const {
  return newTextUnlessEmpty(reading<Own<Class>>(*this).text(&Own<Class>::getDownCaption).view());
}

template <class Class>
Plenk::ErrorStatus ZynDbSurfaceSymbolOf<Class>::setDownCaption(const wchar_t* text) {
  return writing<Own<Class>>(*this).setText(&Own<Class>::setDownCaption, text);
}

template class ZynDbLeaderSymbolOf<ZynDbDimRough>;
template class ZynDbLeaderSymbolOf<ZynDbDimDatum>;
template class ZynDbLeaderSymbolOf<ZynDbDimWeld>;
template class ZynDbLeaderSymbolOf<ZynDbDimGeoTol>;
template class ZynDbSurfaceSymbolOf<ZynDbDimRough>;
template class ZynDbSurfaceSymbolOf<ZynDbDimDatum>;
