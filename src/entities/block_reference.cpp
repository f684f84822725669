#include <platform/interfaces/block_reference.h>
#include <platform/interfaces/collections.h>
#include <platform/interfaces/drawable.h>
#include <platform/interfaces/entity.h>
#include <platform/interfaces/tables.h>
#include <zyndb/attribute.h>
#include <zyndb/block_reference.h>

#include "src/core/access.h"
#include "src/core/creation.h"
#include "src/core/walk.h"
#include "src/entities/explosion.h"

ZYN_DEFINE_CLASS(ZynDbBlockReference, ZynDbEntity, "D38B4EBA-A81F-4B28-AA19-71A60D884004"_guid)
ZYN_DEFINE_CLASS(ZynDbMInsertBlock, ZynDbBlockReference, "912CCBC8-F300-4447-842C-6661747754B3"_guid)

namespace {

using Interface = IKwDbBlockReference;

Access<Interface> changing(ZynDbBlockReference& reference) {
  return writing<Interface>(reference, Plenk::kNotApplicable);
}

/// `held` becomes the attribute that the reference then holds, which for one that belongs elsewhere is a copy.
Plenk::ErrorStatus attach(ZynDbBlockReference& reference, ZynDbAttribute* attribute, Ref<IKwDbObject>& held) {
  const auto attributes = changing(reference).object(&Interface::getAttributeObjects);
  if (!attribute) return Plenk::kNotAvailable;
  const auto core = implementationAs<IKwDbObject>(*attribute);
  if (!attributes || !core) return Plenk::kNotApplicable;

  unchecked<IKwDbEntity>(*attribute).setFlag(&IKwDbEntity::setInvisibleFlag, false);
  if (failed(attributes->append(core.get(), 0))) return Plenk::kNotApplicable;
  // What has been appended comes last.
  for (const auto& each : listItems<IKwDbObject>(attributes)) held = each;
  unchecked<IKwDrawable>(reference).call(&IKwDrawable::regenerate);
  return Plenk::kOk;
}

}  // namespace

ZynDbBlockReference::ZynDbBlockReference(IKwZynObject* implementation) {
  bindOrCreate(implementation, ClassIndex::kBlockReference);
}

ZynDbObjectId ZynDbBlockReference::blockTableRecord() const {
  return reading<Interface>(*this).id(&Interface::getBlockRecord);
}

Plenk::ErrorStatus ZynDbBlockReference::setBlockTableRecord(ZynDbObjectId block) {
  return changing(*this).setId(&Interface::setBlockRecord, block);
}

ZynGePoint3d ZynDbBlockReference::position() const { return reading<Interface>(*this).point(&Interface::getPosition); }

Plenk::ErrorStatus ZynDbBlockReference::setPosition(const ZynGePoint3d& position) {
  return changing(*this).setPoint(&Interface::setPosition, position);
}

ZynGeScale3d ZynDbBlockReference::scaleFactors() const {
  const auto reference = reading<Interface>(*this);
  return {reference.value(&Interface::getScaleX, 1), reference.value(&Interface::getScaleY, 1),
          reference.value(&Interface::getScaleZ, 1)};
}

Plenk::ErrorStatus ZynDbBlockReference::setScaleFactors(const ZynGeScale3d& factors) {
  const auto reference = changing(*this);
  reference.call(&Interface::setScaleX, factors.x);
  reference.call(&Interface::setScaleY, factors.y);
  return reference.call(&Interface::setScaleZ, factors.z);
}

double ZynDbBlockReference::rotation() const { return reading<Interface>(*this).value(&Interface::getRotation); }

Plenk::ErrorStatus ZynDbBlockReference::setRotation(double angle) {
  return changing(*this).call(&Interface::setRotation, angle);
}

ZynGeVector3d ZynDbBlockReference::normal() const {
  assertReadEnabled();
  return {0, 0, 1};
}

Plenk::ErrorStatus ZynDbBlockReference::appendAttribute(ZynDbAttribute* attribute) {
  Ref<IKwDbObject> held;
  return attach(*this, attribute, held);
}

Plenk::ErrorStatus ZynDbBlockReference::appendAttribute(ZynDbObjectId& id, ZynDbAttribute* attribute) {
  Ref<IKwDbObject> held;
  const Plenk::ErrorStatus status = attach(*this, attribute, held);
  if (status == Plenk::kOk) id = fetchValue(held, &IKwDbObject::getObjectIdValue);
  return status;
}

ZynDbObjectIterator* ZynDbBlockReference::attributeIterator() {
  return checkWrite(*this) == Plenk::kOk ? newAttributeIterator() : nullptr;
}

ZynDbObjectIterator* ZynDbBlockReference::attributeIterator_RealTime() const {
  assertReadEnabled();
  return newAttributeIterator();
}

ZynDbObjectIterator* ZynDbBlockReference::newAttributeIterator() const {
  const auto attributes = unchecked<Interface>(*this).object(&Interface::getAttributeObjects);
  const KwPosition first = fetchValue(attributes, &IKwDbObjColl::getFirst);
  return first != 0 ? new ZynDbObjectIterator(attributes.get(), first, /*walkAll=*/true) : nullptr;
}

Plenk::ErrorStatus ZynDbBlockReference::explodeToOwnerSpace() {
  if (!writing<Interface>(*this)) return Plenk::kNotAvailable;
  // There is no snapshot of a reference that is not committed yet, or whose first change came through another wrapper.
  return replaceByPieces(*this, snapshot() ? snapshot() : implementation());
}

ZynDbMInsertBlock::ZynDbMInsertBlock(IKwZynObject* implementation) : ZynDbBlockReference(Unbound{}) {
  bindOrCreate(implementation, ClassIndex::kMultipleBlockReference);
}
