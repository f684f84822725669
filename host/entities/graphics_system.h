#pragma once

#include <string>

#include <platform/interfaces/drawable.h>

#include "host/graphics/display_list.h"
#include "host/objects/lists.h"

namespace zynhost {

/// Collects what is drawn, for one picture.
class GraphicsSystem final : public Implements<Component<IKwGraphicsSystem>, IKwDrawContext> {
 public:
  std::string picture() const;
  void clear() { drawn_ = {}; }

  HRESULT begin() override;
  HRESULT draw(int, IKwDrawable* drawable) override;
  HRESULT end() override;

  HRESULT getRegenKind(long* out) override { return answer(kRegenPlain, out); }
  HRESULT show(IKwDrawable* drawable) override;

 private:
  gfx::DisplayList drawn_;
  int openPasses_ = 0;
};

/// The objects to show highlighted, or those to show plain again. An object is in one of the two at most, and once.
class HighlightSet final : public ObjectCollection {
 public:
  void setOpposite(HighlightSet& opposite) { opposite_ = &opposite; }

  HRESULT append(IKwDbObject* object, int) override;

 private:
  HighlightSet* opposite_ = nullptr;
};

}  // namespace zynhost
