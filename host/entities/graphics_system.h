#pragma once

#include <string>

#include <platform/interfaces/drawable.h>

#include "host/graphics/display_list.h"
#include "host/graphics/svg_picture.h"
#include "host/objects/lists.h"

namespace zynhost {

/// Collects what is drawn, for one picture. That shows all of it until its one view is given a window.
class GraphicsSystem final : public Implements<Component<IKwGraphicsSystem>, IKwDrawContext, IKwViewManager, IKwView> {
 public:
  std::string picture() const;
  void clear() { drawn_ = {}; }

  HRESULT begin() override;
  HRESULT draw(int, IKwDrawable* drawable) override;
  HRESULT end() override;

  HRESULT getViewManager(IKwViewManager** out) override { return handOut(this, out); }
  HRESULT getCurrentView(IKwView** out) override { return handOut(this, out); }
  HRESULT setWindow(double x, double y, double width, double height) override;
  HRESULT refresh(int) override { return answer(nextWindow_, &page_.window); }

  HRESULT getRegenKind(long* out) override { return answer(kRegenPlain, out); }
  HRESULT show(IKwDrawable* drawable) override;

 private:
  gfx::DisplayList drawn_;
  gfx::Page page_;
  geo::Box nextWindow_;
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
