/*
 * Fills the class registry once, on first use, and makes components from it by class id or by
 * table place.
 */
#include "host/binding/classes.h"

#include <algorithm>

namespace zynhost {

const Classes& Classes::all() {
  // Never destroyed, since an application may itself be a static object.
  static const Classes* const all = [] {
    auto* classes = new Classes;
    // Goes first, because it registers base classes that the later lists build on, and a parent
    // must precede its children.
    addCoreClasses(*classes);
    addTableClasses(*classes);
    addCurveClasses(*classes);
    addShapeClasses(*classes);
    addEntityClasses(*classes);
    addSymbolClasses(*classes);
    addDimensionClasses(*classes);
    addSheetClasses(*classes);
    return classes;
  }();
  return *all;
}

Ref<IUnknown> Classes::create(const GUID& classId) const {
  for (const auto& [id, maker] : byClassId_) {
    if (id == classId) return maker();
  }
  return nullptr;
}

void Classes::addMaker(std::vector<Maker>& makers, std::size_t place, Maker maker) {
  // Grows but never shrinks: with ten makers, place 3 leaves ten and place 12 makes thirteen, the
  // gaps staying empty.
  makers.resize(std::max(makers.size(), place + 1));
  if (!makers[place]) makers[place] = maker;
}

Classes::Maker Classes::objectMaker(KindIndex kind) {
  return {[](KindIndex made) -> Ref<IUnknown> { return Ref<IKwZynObject>(makeObject(made)); }, kind};
}

}  // namespace zynhost
