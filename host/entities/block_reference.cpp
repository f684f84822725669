/*
 * Turns a reference's position, rotation and scale factors into the map that places its block, and
 * keeps its attributes in step with that map. A change of placement first moves the attributes and
 * then stores the new values, because the move is worked out from the old ones. Drawing, measuring
 * and taking apart are left to helpers, which come back for `blockTransform()` and `attributes()`.
 */
#include "host/entities/block_reference.h"

#include <algorithm>
#include <cmath>

#include "host/entities/block_graphics.h"
#include "host/entities/block_pieces.h"
#include "host/geometry/angles.h"
#include "host/objects/lists.h"
#include "host/objects/values.h"

namespace zynhost {
namespace {

using geo::Affine;
using geo::Vec2;

/// The attributes that a reference had when it was asked. It can be added to, but gives none away. What is appended
/// comes last, as the attribute that the reference holds.
class AttributeObjects final : public ObjectCollection {
 public:
  explicit AttributeObjects(BlockReference& reference) : reference_(&reference) {}

  // The collection lists what `addAttribute` answers and not the argument, since the reference may
  // hold a copy.
  HRESULT append(IKwDbObject* object, int) override {
    Attribute* attribute = as<Attribute>(object);
    return attribute ? add(&reference_->addAttribute(*attribute)) : E_INVALIDARG;
  }
  HRESULT remove(IKwDbObject*) override { return E_NOTIMPL; }
  HRESULT removeAll() override { return E_NOTIMPL; }

 private:
  Ref<BlockReference> reference_;
};

}  // namespace

void BlockReference::fields(Archive& archive) {
  Entity::fields(archive);
  archive(block_, placement_, attributes_);
  // The other methods use each part without a null check, so none may be empty.
  archive.require(std::ranges::all_of(attributes_, [](const Part<Attribute>& part) { return part.get() != nullptr; }));
}

// Placement

Affine BlockReference::Placement::map() const {
  // The rightmost factor acts first. With scaleX 2, a quarter turn and position (10, 0), the point
  // (1, 0) goes to (2, 0), then (0, 2), then (10, 2).
  return Affine::translation(position.xy()) * Affine::rotation(rotation) * Affine::scaling(scaleX, scaleY);
}

Transform BlockReference::blockTransform() const {
  const geo::Vec3 origin = block_ ? block_->origin() : geo::Vec3{};
  // The block's origin is taken off before scaling, so it lands exactly on the position. In
  // height, origin 3, scaleZ 2 and position 10 give the offset 4, and 3 * 2 + 4 is 10 again.
  return {placement_.map() * Affine::translation(-origin.xy()), placement_.scaleZ,
          placement_.position.z - origin.z * placement_.scaleZ};
}

HRESULT BlockReference::getBlockTransform(IKwGeMatrix3d** out) {
  return handOut(makeComponent<MatrixValue>(blockTransform()), out);
}

HRESULT BlockReference::setPosition(IKwGePoint3d* position) {
  const geo::Vec3 offset = valueOf(position) - placement_.position;
  transformAttributes({.plane = Affine::translation(offset.xy()), .zOffset = offset.z});
  return change(placement_.position, valueOf(position));
}

HRESULT BlockReference::place(double Placement::*field, double value) {
  if (placement_.*field == value) return S_OK;
  Placement next = placement_;
  next.*field = value;
  // Undoes the old placement and applies the new one. At position x 10, unturned, with scaleX
  // going from 2 to 6, an attribute at x 14 goes back to 2 in the block and on to 22.
  transformAttributes({next.map() * placement_.map().inverse()});
  return change(placement_, next);
}

bool BlockReference::transform(const Transform& map) {
  const Affine axes = map.plane * Affine::rotation(placement_.rotation);
  const Vec2 along = unit(axes.xAxis);
  // Signed, so that a mirroring ends up in scaleY. Mirroring x at rotation 0 gives `along` (-1, 0)
  // and `across` -1: half a turn with scaleY negated.
  const double across = cross(along, axes.yAxis);
  constexpr double kLeastShear = 1e-9;
  // The turned axes must still be at right angles. Doubling x alone passes at rotation 0 but not
  // at 45 degrees. The negated comparison also refuses a flattened axis and NaN.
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
  for (const Part<Attribute>& attribute : attributes_) attribute->transform(map);
}

// Erased attributes stay in `attributes_` and still go along with the reference; they are only
// left out here.
std::vector<Attribute*> BlockReference::attributes() const {
  std::vector<Attribute*> live;
  for (const Part<Attribute>& attribute : attributes_) {
    if (attribute->isAlive()) live.push_back(attribute.get());
  }
  return live;
}

Attribute& BlockReference::addAttribute(Attribute& attribute) {
  // Adding an attribute that is already held changes nothing, so it is not listed twice.
  if (attribute.holder() == this) return attribute;
  changeParts([&] { attributes_.emplace_back(&attribute); });
  return *attributes_.back();
}

HRESULT BlockReference::getAttributeCollection(IKwAttributeCollection** out) {
  const auto live = makeComponent<List<IKwAttributeCollection>>();
  for (Attribute* attribute : attributes()) live->add(attribute);
  return handOut(live->items().empty() ? nullptr : live, out);
}

HRESULT BlockReference::getAttributeObjects(IKwDbObjColl** out) {
  const auto objects = makeComponent<AttributeObjects>(*this);
  for (const Part<Attribute>& attribute : attributes_) objects->add(attribute.get());
  return handOut(objects, out);
}

// Graphics

void BlockReference::describe(gfx::DisplayList& list, const Nesting& here) const {
  addBlockGraphics(list, *this, here);
}

geo::Box BlockReference::bounds() const { return blockBounds(*this); }

std::vector<Ref<Entity>> BlockReference::pieces() const { return blockPieces(*this); }

}  // namespace zynhost
