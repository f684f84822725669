/*
 * Gives entities their drawing, extents, highlighting, grips, transforms and explosion by passing
 * the work to the host interfaces of the implementation. Drawing and highlighting also need the
 * host context, and grip points need the working database. Several snap, grip and stretch methods
 * have no data to give or change: they only make the open-state check and then report success.
 */
#include <memory>

#include <platform/component/safe_array.h>
#include <platform/interfaces/database.h>
#include <platform/interfaces/drawable.h>
#include <platform/interfaces/entity.h>
#include <platform/interfaces/ucs.h>
#include <zyndb/entity.h>

#include "src/core/access.h"
#include "src/core/creation.h"
#include "src/core/host.h"
#include "src/core/walk.h"

namespace {

// Success here means that the check was made, not that something was found: the callers' output
// arrays stay as they were.
Plenk::ErrorStatus readsNothing(const ZynDbEntity& entity) {
  entity.assertReadEnabled();
  return Plenk::kOk;
}

// Counterpart of readsNothing for methods that would modify the entity; kOk is the status handed
// to the write check.
Plenk::ErrorStatus changesNothing(ZynDbEntity& entity) { return afterWriteCheck(entity, Plenk::kOk); }

/// A piece of another object stands for that object.
Plenk::ErrorStatus addToSet(const ZynDbEntity& entity, IKwDbObjColl* (CZynContextData::*set)()) {
  CZynContextData* context = hostContext();
  if (!context || !entity.implementation()) return Plenk::kNotAvailable;
  auto object = implementationAs<IKwDbObject>(entity);
  // An object that is not in the database itself is replaced by its owner, so the set receives the
  // object the user can actually select.
  if (!object || !hasStateBit(*object, kObjFlagInDatabase)) {
    object = query<IKwDbObject>(fetch(entity.implementation(), &IKwZynObject::getOwner));
  }
  // The member pointer picks the highlight or the unhighlight set, which lets both public methods
  // share this body.
  const Ref<IKwDbObjColl> objects = (context->*set)();
  // With no set or no object nothing is added, and the result is still kOk.
  if (objects && object) objects->append(object.get(), 0);
  return Plenk::kOk;
}

}  // namespace

void ZynDbEntity::Draw(IUnknown* context) {
  unchecked<IKwDrawable>(*this).call(&IKwDrawable::draw, query<IKwDrawContext>(context).get());
}

Plenk::ErrorStatus ZynDbEntity::draw() {
  CZynContextData* context = hostContext();
  if (!context) return Plenk::kNotAvailable;
  const Ref<IKwGraphicsSystem> graphics = context->GetGraphicsSystem();
  const auto drawable = implementationAs<IKwDrawable>(*this);
  if (!graphics || !drawable) return Plenk::kNotApplicable;

  graphics->begin();
  const HRESULT result = graphics->draw(0, drawable.get());
  // Closes the bracket opened by begin before the result is looked at, so a failed draw does not
  // leave it open.
  graphics->end();
  return succeeded(result) ? Plenk::kOk : Plenk::kNotApplicable;
}

// The box comes from the host's graphics, so these are built first when there are none yet. Only x
// and y are asked for; z keeps the default of ZynGePoint3d in both corners.
Plenk::ErrorStatus ZynDbEntity::getGeomExtents(ZynDbExtents& extents) const {
  const auto entity = unchecked<IKwDbEntity>(*this, Plenk::kNotApplicable);
  if (!entity) return entity.failure();
  if (!entity.object(&IKwDbEntity::getDisplayData)) entity->updateGraphics();

  ZynGePoint3d min;
  ZynGePoint3d max;
  entity->getBox2d(&min.x, &min.y, &max.x, &max.y);
  // A maximum below its minimum marks a box that holds nothing yet, and one regeneration is tried.
  // The comparison is strict, so a single point such as (3, 3) to (3, 3) counts as a valid box.
  if (max.x < min.x || max.y < min.y) {
    unchecked<IKwDrawable>(*this).call(&IKwDrawable::regenerate);
    entity->getBox2d(&min.x, &min.y, &max.x, &max.y);
  }
  return extents.set(min, max);
}

Plenk::ErrorStatus ZynDbEntity::getSubentPathsAtGsMarker(unsigned long type, int gsMarker, const ZynGePoint3d&,
                                                         const ZynGeMatrix3d&, int& numPaths,
                                                         ZynDbFullSubentPath*& paths, int, ZynDbObjectId*) const {
  assertReadEnabled();
  // There is one path, made from the arguments and the entity's own id. The array passes to the
  // caller, who has to free it with delete[].
  paths = new ZynDbFullSubentPath[1]{ZynDbFullSubentPath(objectId(), type, gsMarker)};
  numPaths = 1;
  return Plenk::kOk;
}

// The path is ignored: the whole entity, or its owner, goes into the set.
Plenk::ErrorStatus ZynDbEntity::highlight(const ZynDbFullSubentPath&, int) const {
  return addToSet(*this, &CZynContextData::GetHighlightSet);
}

// Adds to a set of its own and does not take anything out of the highlight set.
Plenk::ErrorStatus ZynDbEntity::unhighlight(const ZynDbFullSubentPath&, int) const {
  return addToSet(*this, &CZynContextData::GetUnhighlightSet);
}

ZynDbEntity* ZynDbEntity::subentPtr(const ZynDbFullSubentPath& path) const {
  // The host takes a list of indexes; this one has a single element, the index from the path.
  SAFEARRAY indexes{{path.subentId().index()}};
  Ref<IKwZynObject> piece;
  reading<IKwDbEntity>(*this).call(&IKwDbEntity::getSubEntity, &indexes, piece.put());
  return wrapperOf<ZynDbEntity>(piece);
}

Plenk::ErrorStatus ZynDbEntity::getOsnapPoints(ZynDb::OsnapMode, int, const ZynGePoint3d&, const ZynGePoint3d&,
                                               const ZynGeMatrix3d&, ZynArray<ZynGePoint3d>&, ZynArray<int>&,
                                               const ZynGeMatrix3d&) const {
  return readsNothing(*this);
}

Plenk::ErrorStatus ZynDbEntity::getOsnapPoints(ZynDb::OsnapMode, int, const ZynGePoint3d&, const ZynGePoint3d&,
                                               const ZynGeFastTransform&, ZynArray<ZynGePoint3d>&,
                                               ZynArray<int>&) const {
  return readsNothing(*this);
}

Plenk::ErrorStatus ZynDbEntity::getOsnapPoints(ZynDb::OsnapMode, int, const ZynGePoint3d&, const ZynGePoint3d&,
                                               const ZynGeMatrix3d&, ZynArray<ZynGePoint3d>&, ZynArray<int>&) const {
  return readsNothing(*this);
}

Plenk::ErrorStatus ZynDbEntity::getGripPoints(ZynArray<ZynDbGripData*>&, double, int, const ZynGeVector3d&, int) const {
  return readsNothing(*this);
}

// Appends to the points already in the array and leaves both integer arrays alone. Although const,
// it asks for an upgrade of the open mode through the cast before it reads.
Plenk::ErrorStatus ZynDbEntity::getGripPoints(ZynArray<ZynGePoint3d>& points, ZynArray<int>&, ZynArray<int>&) const {
  const_cast<ZynDbEntity*>(this)->upgradeOpen();
  const auto entity = reading<IKwDbEntity>(*this);
  const auto working = workingDatabaseImpl();
  const auto grips = createGripPointCollection();
  if (!entity || !working || !grips) return Plenk::kNotAvailable;

  // Grips are collected with the current coordinate system of the working database, whichever
  // database the entity is in.
  entity->collectGripPoints(fetch(working, &IKwDatabase::currentUcs).get(), grips.get());
  for (const auto& grip : listItems<IKwGripPoint>(grips)) points.append(pointOf(fetch(grip, &IKwGripPoint::getPoint)));
  return Plenk::kOk;
}

Plenk::ErrorStatus ZynDbEntity::moveGripPointsAt(const ZynArray<void*>&, const ZynGeVector3d&, int) {
  return changesNothing(*this);
}

Plenk::ErrorStatus ZynDbEntity::moveGripPointsAt(const ZynArray<int>&, const ZynGeVector3d&) {
  return changesNothing(*this);
}

Plenk::ErrorStatus ZynDbEntity::getStretchPoints(ZynArray<ZynGePoint3d>&) const { return readsNothing(*this); }

Plenk::ErrorStatus ZynDbEntity::moveStretchPointsAt(const ZynArray<int>&, const ZynGeVector3d&) {
  return changesNothing(*this);
}

// Differs from the other methods without a result in returning kNotImplemented, so an unchanged
// array cannot be taken for "no intersection".
Plenk::ErrorStatus ZynDbEntity::intersectWith(const ZynDbEntity*, ZynDb::Intersect, ZynArray<ZynGePoint3d>&, int,
                                              int) const {
  assertReadEnabled();
  return Plenk::kNotImplemented;
}

Plenk::ErrorStatus ZynDbEntity::transformBy(const ZynGeMatrix3d& matrix) {
  const auto entity = writing<IKwDbEntity>(*this, Plenk::kNotApplicable);
  // An entity that the host declares not transformable is left as it is and reported as kOk, so
  // kOk alone does not prove that it moved.
  if (fetchValue(implementation(), &IKwZynObject::canBeTransformed) == VARIANT_FALSE) return Plenk::kOk;
  if (!entity) return entity.failure();
  const auto hostMatrix = makeMatrixObject(matrix);
  if (!hostMatrix) return Plenk::kNotAvailable;
  return succeeded(entity->transformByMatrix(hostMatrix.get())) ? Plenk::kOk : Plenk::kNotApplicable;
}

Plenk::ErrorStatus ZynDbEntity::getTransformedCopy(const ZynGeMatrix3d& matrix, ZynDbEntity*& copy) const {
  // Owns the clone until the transform has succeeded. On failure the clone is deleted and the
  // caller gets null; on success the caller owns the copy.
  std::unique_ptr<ZynDbEntity> made(static_cast<ZynDbEntity*>(clone()));
  const Plenk::ErrorStatus status = made ? made->transformBy(matrix) : Plenk::kNotAvailable;
  copy = status == Plenk::kOk ? made.release() : nullptr;
  return status;
}

// Hands out clones, not the host's own pieces. A piece without a wrapper or a clone is skipped, so
// the array can grow by less than the list holds. The entries are stored from ZynObject pointers
// and must be cast back to that type first.
Plenk::ErrorStatus ZynDbEntity::explode(ZynArray<void*>& pieces) const {
  if (!implementation()) return Plenk::kNotAvailable;
  for (const auto& piece : listItems<IKwZynObject>(unchecked<IKwDbEntity>(*this).object(&IKwDbEntity::explodeToList))) {
    const ZynObject* wrapper = wrapperOf(piece);
    if (ZynObject* copy = wrapper ? wrapper->clone() : nullptr) pieces.append(copy);
  }
  return Plenk::kOk;
}
