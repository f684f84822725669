#include <string_view>

#include <platform/interfaces/block_reference.h>
#include <platform/interfaces/database.h>
#include <platform/interfaces/entity.h>
#include <platform/interfaces/sheet.h>
#include <platform/interfaces/tables.h>
#include <zyndb/block_table.h>
#include <zyndb/database.h>
#include <zyndb/entity.h>

#include "src/core/creation.h"
#include "src/core/host.h"
#include "src/entities/database_defaults.h"
#include "src/tables/table_of.h"

template class ZynDbLookupTableOf<ZynDbBlockTableRecord>;
template class ZynDbTableOf<ZynDbBlockTableRecord>;

ZYN_DEFINE_CLASS(ZynDbBlockTable, ZynDbSymbolTable, "02EA2C4D-3925-4D2B-85E6-5B4DF7330D84"_guid)
ZYN_DEFINE_CLASS(ZynDbBlockTableRecord, ZynDbSymbolTableRecord, "B65F3081-5C0E-4D00-97B4-0C5231051AF1"_guid)

namespace {

Ref<IKwDbBlockTableRecord> modelSpaceOf(const Ref<IKwDatabase>& drawing) {
  const int spaceMode = fetchValue(drawing, &IKwDatabase::getSpaceMode);
  const auto layout =
      spaceMode >= kFirstManagedSpaceMode && spaceMode <= kLastManagedSpaceMode
          ? fetch(fetch(drawing, &IKwDatabase::getLayoutManager), &IKwLayoutManager::getModelSpaceLayout)
          : fetch(drawing, &IKwDatabase::getModelSpaceLayout);
  return fetch(layout, &IKwDbBlockReference::getBlockRecord);
}

Ref<IKwDbBlockTableRecord> currentSpaceOf(const Ref<IKwDatabase>& drawing) {
  const auto layouts = fetch(drawing, &IKwDatabase::getLayoutManager);
  return fetch(fetch(layouts, &IKwLayoutManager::getCurrentLayout), &IKwDbBlockReference::getBlockRecord);
}

// These two ask for no further interface where the host hands out the same pointer, as the bundled one does.

bool isWorkingDrawing(const Ref<IKwDatabase>& drawing, const Ref<IKwDatabase>& working) {
  return working && (drawing == working || sameObject(drawing, working));
}

/// Whether `block`, the implementation of `holder`, is where the drawing puts an entity that has no owner.
bool isCurrentSpace(const Ref<IKwDatabase>& drawing, const ZynDbObject& holder, const Ref<IKwDbObject>& block) {
  const auto space = currentSpaceOf(drawing);
  return (space && space == implementationAs<IKwDbBlockTableRecord>(holder)) || sameObject(space, block);
}

/// The record that holds the entities: for a sheet, its block.
const ZynDbObject& holderOfEntities(const ZynDbBlockTableRecord& record) {
  const auto sheetBlock = unchecked<IKwDbPaperTableRecord>(record).object(&IKwDbPaperTableRecord::getSheetBlock);
  const auto* block = wrapperOf<ZynDbObject>(sheetBlock);
  return block ? *block : record;
}

/// The host refuses to fill some blocks, such as one of a drawing that has been read over.
Plenk::ErrorStatus appendAtOnce(IKwDbContainer& block, IKwDatabase* drawing, IKwDbObject& entity) {
  if (hasStateBit(entity, kObjFlagInDatabase)) {
    return succeeded(block.appendResident(&entity)) ? Plenk::kOk : Plenk::kNotAvailable;
  }
  const auto properties = query<IKwDbEntity>(&entity);
  if (!properties) return Plenk::kNotAvailable;
  applyDatabaseDefaults(properties.get(), drawing, OwnRecords::kKeep);
  return succeeded(block.append(&entity, 0)) ? Plenk::kOk : Plenk::kNotAvailable;
}

}  // namespace

ZynDbBlockTable::ZynDbBlockTable(IKwZynObject* implementation) {
  bindOrCreate(implementation, ClassIndex::kBlockTable);
}

Plenk::ErrorStatus ZynDbBlockTable::getAt(const wchar_t* name, ZynDbBlockTableRecord*& record, ZynDb::OpenMode mode,
                                          bool openErased) const {
  if (std::wstring_view(orEmpty(name)) != kModelSpaceName) return ZynDbTableOf::getAt(name, record, mode, openErased);
  const auto drawing = reading<IKwDbObject>(*this).object(&IKwDbObject::getDatabase);
  if (!drawing) return Plenk::kNotAvailable;
  const auto modelSpace = modelSpaceOf(drawing);
  return modelSpace ? openFound(modelSpace, record, mode) : Plenk::kReferenceMissing;
}

Plenk::ErrorStatus ZynDbBlockTable::getAt(const wchar_t* name, ZynDbObjectId& id, bool openErased) const {
  return lookUpId<ZynDbBlockTableRecord>(*this, name, id, openErased);
}

ZynDbBlockTableRecord::ZynDbBlockTableRecord(IKwZynObject* implementation) {
  bindOrCreate(implementation, ClassIndex::kBlockRecord);
}

Plenk::ErrorStatus ZynDbBlockTableRecord::getName(wchar_t*& name) const { return readName(*this, name); }

Plenk::ErrorStatus ZynDbBlockTableRecord::setName(const wchar_t* name) { return writeName(*this, name); }

Plenk::ErrorStatus ZynDbBlockTableRecord::setOrigin(const ZynGePoint3d& origin) {
  return writing<Interface>(*this).setPoint(&Interface::setOrigin, origin);
}

Plenk::ErrorStatus ZynDbBlockTableRecord::appendZynDbEntity(ZynDbEntity* entity) {
  if (const Plenk::ErrorStatus refused = checkWrite(*this, 0, 0); refused != Plenk::kOk) return refused;
  if (!entity) return Plenk::kNullArgument;
  const auto entityCore = implementationAs<IKwDbObject>(entity);
  if (!entityCore) return Plenk::kNotAvailable;

  const ZynDbObject& holder = holderOfEntities(*this);
  const auto block = implementationAs<IKwDbObject>(holder);
  const auto drawing = fetch(block, &IKwDbObject::getDatabase);
  const auto working = workingDatabaseImpl();
  if (!isWorkingDrawing(drawing, working)) {
    if (const auto entities = query<IKwDbContainer>(block)) return appendAtOnce(*entities, drawing.get(), *entityCore);
  }

  markAsNew(*entityCore);
  // An entity without an owner goes to the current space.
  const bool hasOwner = static_cast<bool>(fetch(entityCore, &IKwDbObject::getOwnerObject));
  if (hasOwner || !isCurrentSpace(working, holder, block)) entityCore->setOwnerObject(block.get());
  return Plenk::kOk;
}

Plenk::ErrorStatus ZynDbBlockTableRecord::appendZynDbEntity(ZynDbObjectId& id, ZynDbEntity* entity) {
  return idOfAdded(appendZynDbEntity(entity), entity, id);
}

Plenk::ErrorStatus ZynDbBlockTableRecord::newIterator(ZynDbBlockTableRecordIterator*& iterator, bool atBeginning,
                                                      bool skipDeleted) const {
  assertReadEnabled();
  if (!implementation()) return Plenk::kNotAvailable;
  iterator = new ZynDbBlockTableRecordIterator(*this, atBeginning, skipDeleted);
  return Plenk::kOk;
}

bool ZynDbBlockTableRecord::isLayout() const {
  return !implementation() || reading<Interface>(*this).text(&Interface::getName).view().starts_with(kSheetBlockName);
}

ZynDbObjectId ZynDbBlockTableRecord::getLayoutId() const { return isLayout() ? objectId() : ZynDbObjectId::kNull; }

ZynDbBlockTableRecordIterator::ZynDbBlockTableRecordIterator(const ZynDbBlockTableRecord& record, bool atBeginning,
                                                             bool skipDeleted)
    : ZynDbContainerIterator(holderOfEntities(record), atBeginning, skipDeleted),
      record_(const_cast<ZynDbBlockTableRecord*>(&record)) {}

Plenk::ErrorStatus ZynDbBlockTableRecordIterator::getEntity(ZynDbEntity*& entity, ZynDb::OpenMode mode, bool) const {
  return openCurrent(entity, mode);
}

Plenk::ErrorStatus ZynDbBlockTableRecordIterator::seek(const ZynDbEntity* entity) { return seekObject(entity); }
