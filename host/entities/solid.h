/*
 * An area entity drawn as a fill, which adds two flags to the loops of its base class; both start
 * out false and are archived with it.
 */
#pragma once

#include "host/entities/area.h"

namespace zynhost {

class Solid final : public Implements<Area, IKwDbSolid> {
 public:
  /// A new solid that looks like the fill.
  static Ref<Solid> showing(const gfx::Fill& fill);

  void fields(Archive& archive) override;

  HRESULT getPatternType(int* out) override { return answer(0, out); }
  HRESULT setLoops(IKwGeObjectCollection* curves) override;

 protected:
  void describe(gfx::DisplayList& list, const Nesting&) const override;

 private:
  bool blank_ = false;
  bool united_ = false;
};

}  // namespace zynhost
