#include "src/dimensions/construction.h"

#include <platform/interfaces/database.h>

#include "src/core/host.h"

Ref<IKwDbDimStyleTableRecord> currentDimStyle() { return fetch(workingDatabaseImpl(), &IKwDatabase::dimstyle); }

void setTextAndStyle(const Access<IKwDbDimension>& dimension, const wchar_t* text, ZynDbObjectId style) {
  if (text) dimension.setText(&IKwDbDimension::setDimensionText, text);
  dimension.setObject(&IKwDbDimension::setDimensionStyle, resolveDimStyle(style));
}

Plenk::ErrorStatus dimPostConstructCall(IKwZynObject* implementation) {
  const Access<IKwDbDimension> dimension(query<IKwDbDimension>(implementation), Plenk::kNotAvailable);
  return dimension.call(&IKwDbDimension::completeConstruction);
}
