#include "host/entities/area.h"

#include <algorithm>
#include <utility>

#include "host/entities/curve.h"
#include "host/entities/stored_loop.h"
#include "host/objects/lists.h"
#include "host/objects/point_list.h"

namespace zynhost {

void Area::Boundary::fields(Archive& archive) {
  archive(type, loops);
  if (archive.loading()) std::erase(loops, gfx::Loop());
}

void Area::fields(Archive& archive) {
  Entity::fields(archive);
  archive(boundaries_, elevation_, normal_, style_, associative_, pickPoint_, pickPoints_);
}

std::optional<std::vector<gfx::Loop>> Area::loopsAlong(IKwGeObjectCollection* curves) {
  std::vector<geo::CurvePtr> shapes;
  for (const Ref<IUnknown>& object : itemsOf(curves)) {
    const Curve* curve = as<Curve>(object.get());
    if (!curve || !gfx::isBounded(shapes.emplace_back(curve->shape()))) return std::nullopt;
  }
  return gfx::loopsOf(shapes);
}

HRESULT Area::addLoop(IKwGeObjectCollection* curves) {
  auto loops = loopsAlong(curves);
  if (!loops) return E_INVALIDARG;
  willChange();
  boundaries_.push_back({nextLoopType_, std::move(*loops)});
  return S_OK;
}

HRESULT Area::replaceLoops(std::vector<gfx::Loop> loops) {
  return change(boundaries_, {{nextLoopType_, std::move(loops)}});
}

std::vector<gfx::Loop> Area::allLoops() const {
  std::vector<gfx::Loop> all;
  for (const Boundary& boundary : boundaries_) all.insert(all.end(), boundary.loops.begin(), boundary.loops.end());
  return all;
}

gfx::Fill Area::coveredArea() const {
  return {.loops = gfx::loopsForStyle(allLoops(), style_), .united = gfx::unitesLoops(style_)};
}

geo::Box Area::bounds() const {
  geo::Box box;
  for (const gfx::Loop& loop : allLoops()) box.add(gfx::boundsOf(loop));
  return box;
}

bool Area::transform(const Transform& map) {
  std::vector<Boundary> images = boundaries_;
  for (Boundary& boundary : images) {
    for (gfx::Loop& loop : boundary.loops) {
      loop = gfx::transformed(loop, map.plane);
      if (!std::ranges::all_of(loop, gfx::isBounded)) return false;
    }
  }
  change(boundaries_, std::move(images));
  elevation_ = map.height(elevation_);
  if (pickPoint_) pickPoint_ = map.point(*pickPoint_);
  for (geo::Vec3& point : pickPoints_) point = map.point(point);
  return true;
}

std::vector<geo::Vec3> Area::grips() const {
  const geo::Box box = bounds();
  if (box.empty()) return {};
  return {geo::lifted(lerp(box.min, box.max, 0.5), elevation_)};
}

std::vector<Ref<Entity>> Area::pieces() const {
  std::vector<Ref<Entity>> pieces = Entity::pieces();
  for (const Ref<Entity>& piece : pieces) piece->transform({.zOffset = elevation_});
  return pieces;
}

HRESULT Area::addPickPoint(IKwGePoint3d* point) {
  willChange();
  pickPoints_.push_back(valueOf(point));
  return S_OK;
}

HRESULT Area::getPickPointList(IKwGePointList** out) { return answer(pickPoints_, out); }

}  // namespace zynhost
