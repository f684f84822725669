#include "host/entities/graphics_system.h"

#include "host/entities/entity.h"

namespace zynhost {

std::string GraphicsSystem::picture() const { return gfx::svgPicture(drawn_, page_); }

HRESULT GraphicsSystem::begin() {
  ++openPasses_;
  return S_OK;
}

HRESULT GraphicsSystem::draw(int, IKwDrawable* drawable) {
  return openPasses_ > 0 && drawable ? drawable->draw(this) : E_UNEXPECTED;
}

HRESULT GraphicsSystem::end() {
  if (openPasses_ == 0) return E_UNEXPECTED;
  --openPasses_;
  return S_OK;
}

HRESULT GraphicsSystem::setWindow(double x, double y, double width, double height) {
  nextWindow_ = {{x, y}, {x + width, y + height}};
  return S_OK;
}

HRESULT GraphicsSystem::show(IKwDrawable* drawable) {
  const Entity* entity = as<Entity>(drawable);
  if (!entity) return E_INVALIDARG;
  if (!entity->isShown()) return S_OK;
  const gfx::DisplayList graphics = entity->graphics();
  if (graphics.isIncomplete()) return E_OUTOFMEMORY;
  drawn_.append(graphics);
  return S_OK;
}

HRESULT HighlightSet::append(IKwDbObject* object, int) {
  opposite_->remove(object);
  remove(object);
  return add(object);
}

}  // namespace zynhost
