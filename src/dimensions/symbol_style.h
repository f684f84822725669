#pragma once

#include <platform/interfaces/symbols.h>

#include "src/core/point_lists.h"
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

/// Where a symbol that points along a leader stands.
struct Pointing {
  const ZynGePoint3d& start;
  /// After the start.
  const ZynArray<ZynGePoint3d>& leaderPoints;
  /// A `zyn::symbol::Direction`.
  short direction;
};

/// The body of the constructors of the symbols that point along a leader and keep their entries in a list: the style,
/// the direction and the leader, then a list from `newList` with the one entry that `firstEntry` makes, which
/// `setList` hands to the symbol. Without a style or a list it goes no further.
template <class I, class List>
void constructPointing(const Access<I>& symbol, ZynDbObjectId style, Ref<typename I::Style> (*current)(),
                       const Pointing& pointing, HRESULT (I::*setList)(List*), auto newList, auto firstEntry) {
  if (!takeStyle(symbol, style, current)) return;
  symbol->setDirection(pointing.direction);
  symbol.setObject(&I::setLeaderPoints, makePointCollection(pointing.leaderPoints));
  symbol.setPoint(&I::setStartPoint, pointing.start);

  const Ref<List> list = newList();
  if (!list) return;
  list->append(firstEntry().get(), 0);
  symbol.call(setList, list.get());
}

/// The body of every symbol's `setStyle`.
template <class I>
Plenk::ErrorStatus setStyleOf(ZynDbObject& wrapper, ZynDbObjectId id) {
  return writing<I>(wrapper).call(&I::setStyle, objectAs<typename I::Style>(id).get());
}
