#include "host/entities/block_reference.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <platform/interfaces/attributes.h>

#include "host/entities/block_graphics.h"
#include "host/entities/block_pieces.h"
#include "host/geometry/angles.h"
#include "host/objects/lists.h"
#include "host/objects/values.h"

namespace zynhost {
namespace {

using geo::Affine;
using geo::Vec2;

/// The attributes that a reference had when it was asked. It can be added to, but gives none away.
class AttributeObjects final : public ObjectCollection {
 public:
  explicit AttributeObjects(BlockReference& reference) : reference_(&reference) {}

  HRESULT append(IKwDbObject* object, int) override {
    const HRESULT added = reference_->addAttribute(as<Object>(object));
    return succeeded(added) ? add(object) : added;
  }
  HRESULT remove(IKwDbObject*) override { return E_NOTIMPL; }
  HRESULT removeAll() override { return E_NOTIMPL; }

 private:
  Ref<BlockReference> reference_;
};

bool isAttribute(Object* object) { return static_cast<bool>(query<IKwDbAttribute>(object)); }

}  // namespace

void BlockReference::fields(Archive& archive) {
  Entity::fields(archive);
  archive(block_, placement_, attributes_);
}

bool BlockReference::isSound() const {
  return Entity::isSound() && std::all_of(attributes_.begin(), attributes_.end(),
                                          [](const Part<Entity>& part) { return isAttribute(part.get()); });
}

// Placement

Affine BlockReference::Placement::map() const {
  return Affine::translation(position.xy()) * Affine::rotation(rotation) * Affine::scaling(scaleX, scaleY);
}

Transform BlockReference::blockTransform() const {
  const geo::Vec3 origin = block_ ? block_->origin() : geo::Vec3{};
  return {placement_.map() * Affine::translation(-origin.xy()), placement_.scaleZ,
          placement_.position.z - origin.z * placement_.scaleZ};
}

HRESULT BlockReference::getBlockTransform(IKwGeMatrix3d** out) {
  return handOut(makeComponent<MatrixValue>(blockTransform()), out);
}

HRESULT BlockReference::place(const Placement& next) {
  transformAttributes({.plane = next.map() * placement_.map().inverse(),  //
                       .zOffset = next.position.z - placement_.position.z});
  return change(placement_, next);
}

bool BlockReference::transform(const Transform& map) {
  const Affine axes = map.plane * Affine::rotation(placement_.rotation);
  const Vec2 along = unit(axes.xAxis);
  const double across = cross(along, axes.yAxis);
  constexpr double kLeastShear = 1e-9;
  if (!(std::abs(dot(along, axes.yAxis)) < kLeastShear * std::abs(across))) return false;

  transformAttributes(map);
  return succeeded(change(placement_, {.position = map.point(placement_.position),
                                       .rotation = geo::angleOf(along),
                                       .scaleX = placement_.scaleX * norm(axes.xAxis),
                                       .scaleY = placement_.scaleY * across,
                                       .scaleZ = placement_.scaleZ * map.zScale}));
}

// Attributes

void BlockReference::transformAttributes(const Transform& map) {
  // An attribute refuses a map that has no inverse, and so stays where it is while a scale factor is zero.
  for (const Part<Entity>& attribute : attributes_) attribute->transform(map);
}

std::vector<Entity*> BlockReference::attributes() const {
  std::vector<Entity*> live;
  for (const Part<Entity>& attribute : attributes_) {
    if (attribute->isAlive()) live.push_back(attribute.get());
  }
  return live;
}

HRESULT BlockReference::addAttribute(Object* attribute) {
  if (!isAttribute(attribute)) return E_INVALIDARG;
  if (attribute->holder() == this) return S_FALSE;
  return changeParts([&] { attributes_.emplace_back(attribute); });
}

HRESULT BlockReference::getAttributeCollection(IKwAttributeCollection** out) {
  std::vector<Ref<IKwDbAttribute>> live;
  for (Entity* attribute : attributes()) live.push_back(query<IKwDbAttribute>(attribute));
  return handOut(live.empty() ? nullptr : makeComponent<List<IKwAttributeCollection>>(std::move(live)), out);
}

HRESULT BlockReference::getAttributeObjects(IKwDbObjColl** out) {
  const auto objects = makeComponent<AttributeObjects>(*this);
  for (const Part<Entity>& attribute : attributes_) objects->add(attribute.get());
  return handOut(objects, out);
}

// Graphics

void BlockReference::describe(gfx::DisplayList& list, const Nesting& here) const {
  addBlockGraphics(list, *this, here);
}

std::vector<Ref<Entity>> BlockReference::pieces() const { return blockPieces(*this); }

}  // namespace zynhost
