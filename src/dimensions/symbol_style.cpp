#include "src/dimensions/symbol_style.h"

#include <platform/interfaces/database.h>

#include "src/core/host.h"
#include "src/core/lookup.h"

Ref<IKwDbRoughStyleTableRecord> currentRoughStyle() {
  return currentRecord<IKwDbRoughStyleTableRecord>(workingDatabaseImpl(), &IKwDatabase::roughStyleTable);
}

Ref<IKwDbDatumStyleTableRecord> currentDatumStyle() {
  return currentRecord<IKwDbDatumStyleTableRecord>(workingDatabaseImpl(), &IKwDatabase::datumStyleTable);
}

Ref<IKwDbCutsStyleTableRecord> currentCutsStyle() {
  return currentRecord<IKwDbCutsStyleTableRecord>(workingDatabaseImpl(), &IKwDatabase::cutsStyleTable);
}

Ref<IKwDbWeldStyleTableRecord> currentWeldStyle() {
  return currentRecord<IKwDbWeldStyleTableRecord>(workingDatabaseImpl(), &IKwDatabase::weldStyleTable);
}

Ref<IKwDbGeoTolStyleTableRecord> currentGeoTolStyle() {
  return currentRecord<IKwDbGeoTolStyleTableRecord>(workingDatabaseImpl(), &IKwDatabase::geoTolStyleTable);
}
