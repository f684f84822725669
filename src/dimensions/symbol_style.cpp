#include "src/dimensions/symbol_style.h"

#include <platform/interfaces/database.h>

#include "src/core/host.h"

namespace {

template <class Style>
Ref<Style> currentStyle(HRESULT (IKwDatabase::*table)(IKwDbContainer**)) {
  return query<Style>(fetch(fetch(workingDatabaseImpl(), table), &IKwDbContainer::currentItem));
}

}  // namespace

Ref<IKwDbRoughStyleTableRecord> currentRoughStyle() {
  return currentStyle<IKwDbRoughStyleTableRecord>(&IKwDatabase::roughStyleTable);
}

Ref<IKwDbDatumStyleTableRecord> currentDatumStyle() {
  return currentStyle<IKwDbDatumStyleTableRecord>(&IKwDatabase::datumStyleTable);
}

Ref<IKwDbCutsStyleTableRecord> currentCutsStyle() {
  return currentStyle<IKwDbCutsStyleTableRecord>(&IKwDatabase::cutsStyleTable);
}

Ref<IKwDbWeldStyleTableRecord> currentWeldStyle() {
  return currentStyle<IKwDbWeldStyleTableRecord>(&IKwDatabase::weldStyleTable);
}

Ref<IKwDbGeoTolStyleTableRecord> currentGeoTolStyle() {
  return currentStyle<IKwDbGeoTolStyleTableRecord>(&IKwDatabase::geoTolStyleTable);
}
