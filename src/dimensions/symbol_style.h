#pragma once

#include <platform/interfaces/symbols.h>

#include "src/dimensions/construction.h"

// Of the working drawing; each is null when there is none.
Ref<IKwDbRoughStyleTableRecord> currentRoughStyle();
Ref<IKwDbDatumStyleTableRecord> currentDatumStyle();
Ref<IKwDbCutsStyleTableRecord> currentCutsStyle();
Ref<IKwDbWeldStyleTableRecord> currentWeldStyle();
Ref<IKwDbGeoTolStyleTableRecord> currentGeoTolStyle();

/// The first step of a symbol's constructor, which goes no further when this answers false.
template <class I>
bool takeStyle(const Access<I>& symbol, ZynDbObjectId id, Ref<typename I::Style> (*current)()) {
  return symbol.setObject(&I::setStyle, resolveStyle(id, current)) == Plenk::kOk;
}

/// The body of every symbol's `setStyle`.
template <class I>
Plenk::ErrorStatus setStyleOf(ZynDbObject& wrapper, ZynDbObjectId id) {
  return writing<I>(wrapper).call(&I::setStyle, objectAs<typename I::Style>(id).get());
}
