/*
 * Converts between a stored solid and the fill it is drawn as, carrying the blank and united flags
 * both ways.
 */
#include "host/entities/solid.h"

#include <utility>

namespace zynhost {

Ref<Solid> Solid::showing(const gfx::Fill& fill) {
  Ref<Solid> solid = make<Solid>();
  solid->replaceLoops(fill.loops);
  solid->blank_ = fill.blank;
  solid->united_ = fill.united;
  return solid;
}

void Solid::fields(Archive& archive) {
  Area::fields(archive);
  archive(blank_, united_);
}

void Solid::describe(gfx::DisplayList& list, const Nesting&) const {
  gfx::Fill fill = coveredArea();
  fill.blank = blank_;
  fill.united = fill.united || united_;
  list.addFill(std::move(fill));
}

HRESULT Solid::setLoops(IKwGeObjectCollection* curves) {
  // The loops are made before anything changes, so a collection that yields none leaves the solid
  // as it was.
  auto loops = loopsAlong(curves);
  if (!loops) return E_INVALIDARG;
  change(united_, false);
  return replaceLoops(std::move(*loops));
}

}  // namespace zynhost
