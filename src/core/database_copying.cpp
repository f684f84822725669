// The operations that the host carries out on whole drawings: inserting one, making one, and finding what one needs.

#include <algorithm>
#include <span>

#include <platform/interfaces/bom_style.h>
#include <platform/interfaces/database.h>
#include <platform/interfaces/parts_list.h>
#include <platform/interfaces/sheet.h>
#include <platform/interfaces/tables.h>
#include <zyndb/database.h>

#include "src/core/access.h"
#include "src/core/creation.h"
#include "src/core/lookup.h"

namespace {

constexpr const wchar_t* kTemporarySheetName = L"Tmp";
constexpr const wchar_t* kTemporaryBlockName = L"*Tmp";

template <class Record>
void erase(const Ref<Record>& record) {
  if (const auto core = query<IKwDbObject>(record)) core->clearStateBits(kObjFlagAlive);
}

template <class Record>
bool append(const Ref<IKwDbContainer>& table, const Ref<Record>& record) {
  return table && succeeded(table->append(query<IKwDbObject>(record).get(), 0));
}

Ref<IKwDbBlockTableRecord> findBlock(const Ref<IKwDatabase>& drawing, const wchar_t* name) {
  return findRecord<IKwDbBlockTableRecord>(fetch(drawing, &IKwDatabase::blockTable), name);
}

Ref<IKwDbBlockTableRecord> addBlock(const Ref<IKwDatabase>& drawing, const wchar_t* name) {
  auto block = createBlockTableRecordImpl();
  if (!block) return nullptr;
  block->setName(Bstr(name).get());
  return append(fetch(drawing, &IKwDatabase::blockTable), block) ? block : nullptr;
}

Ref<IKwDbPaperTableRecord> addTemporarySheet(const Ref<IKwDatabase>& drawing, IKwDbBlockTableRecord& block) {
  auto sheet = createSheetRecordImpl();
  if (!sheet) return nullptr;
  sheet->setName(Bstr(kTemporarySheetName).get());
  sheet->initialize();
  if (const auto table = fetch(sheet, &IKwDbPaperTableRecord::getDataTable)) {
    table->setBomStyle(currentRecord<IKwDbBomStyleTableRecord>(drawing, &IKwDatabase::bomStyleTable).get());
  }
  sheet->setSheetBlock(&block);
  return append(fetch(drawing, &IKwDatabase::sheetTable), sheet) ? sheet : nullptr;
}

/// The host inserts into the current sheet, so for the time of the call that is one whose block is the given one.
bool insertInto(const Ref<IKwDatabase>& drawing, IKwDbBlockTableRecord& block, IKwHostDatabase* source) {
  const auto sheet = addTemporarySheet(drawing, block);
  if (!sheet) return false;
  const auto previous = fetch(drawing, &IKwDatabase::currentSheet);
  const bool inserted =
      succeeded(drawing->setCurrentSheet(sheet.get())) &&
      succeeded(drawing->insertDatabase(source, createDbObjectCollection().get(), createDbObjectCollection().get(), 0));
  drawing->setCurrentSheet(previous.get());
  erase(sheet);
  return inserted;
}

/// Null after a failure, which leaves the block erased.
Ref<IKwDbBlockTableRecord> insertAsBlock(const Ref<IKwDatabase>& drawing, const wchar_t* name,
                                         IKwHostDatabase* source) {
  auto block = addBlock(drawing, name);
  if (block && insertInto(drawing, *block, source)) return block;
  erase(block);
  return nullptr;
}

/// A new drawing in which the block has the given name.
Ref<IKwHostDatabase> copyBlockAs(IKwDatabase& source, const Ref<IKwDbBlockTableRecord>& block, const wchar_t* name) {
  const auto objects = createDbObjectCollection();
  if (!objects) return nullptr;
  objects->append(query<IKwDbObject>(block).get(), 0);
  for (const auto& entity : liveItems<IKwDbObject>(block)) objects->append(entity.get(), 0);

  const Bstr ownName = fetchText(block, &IKwDbBlockTableRecord::getName);
  Ref<IKwHostDatabase> copy;
  block->setName(Bstr(name).get());
  source.copyObjects(objects.get(), copy.put());
  block->setName(ownName.get());
  return copy;
}

bool isCurrentItem(IKwDbObject* object) {
  const auto owner = query<IKwDbContainer>(fetch(object, &IKwDbObject::getOwnerObject));
  return sameObject(fetch(owner, &IKwDbContainer::currentItem), object);
}

bool isReferredTo(IKwDbObject* object, std::span<ZynDbStub* const> stubs) {
  return std::any_of(stubs.begin(), stubs.end(), [&](const ZynDbStub* id) {
    const ZynDbStub& stub = zyn::readStub(id);
    if (!(stub.state & kObjFlagAlive) || !stub.core) return false;
    VARIANT_BOOL refers = VARIANT_FALSE;
    stub.core->references(kReferenceKindLink, object, &refers);
    return refers != VARIANT_FALSE && !sameObject(stub.core, object);
  });
}

}  // namespace

Plenk::ErrorStatus ZynDbDatabase::insert(ZynDbObjectId& blockId, const wchar_t* blockName, ZynDbDatabase* source,
                                         bool) {
  const auto drawing = implementationAs<IKwDatabase>(*this);
  if (!drawing) return Plenk::kNotAvailable;
  if (!source) return Plenk::kInvalidInput;
  const auto block = insertAsBlock(drawing, blockName, implementationAs<IKwHostDatabase>(source).get());
  if (!block) return Plenk::kNotAvailable;
  blockId = idOf(block);
  return Plenk::kOk;
}

Plenk::ErrorStatus ZynDbDatabase::insert(ZynDbObjectId& blockId, const wchar_t* sourceBlockName,
                                         const wchar_t* destinationBlockName, ZynDbDatabase* source, bool) {
  const auto drawing = implementationAs<IKwDatabase>(*this);
  if (!drawing) return Plenk::kNotAvailable;
  if (!source || !destinationBlockName) return Plenk::kInvalidInput;
  const auto sourceDrawing = implementationAs<IKwDatabase>(source);
  const auto sourceBlock = findBlock(sourceDrawing, sourceBlockName);
  const auto copy = sourceBlock ? copyBlockAs(*sourceDrawing, sourceBlock, destinationBlockName) : nullptr;

  // The block arrives as one of the copy's records, and the temporary block stays empty.
  const auto temporary = copy ? insertAsBlock(drawing, kTemporaryBlockName, copy.get()) : nullptr;
  erase(temporary);
  const auto block = temporary ? findBlock(drawing, destinationBlockName) : nullptr;
  if (!block) return Plenk::kNotAvailable;
  blockId = idOf(block);
  return Plenk::kOk;
}

Plenk::ErrorStatus ZynDbDatabase::ZynCopy(const ZynArray<ZynDbObjectId>& ids, ZynDbDatabase*& newDatabase) {
  const auto drawing = implementationAs<IKwDatabase>(*this);
  const auto objects = drawing ? createDbObjectCollection() : nullptr;
  if (!objects) return Plenk::kNotAvailable;
  for (const ZynDbObjectId id : ids) {
    if (IKwDbObject* core = coreOf(id)) objects->append(core, 0);
  }
  Ref<IKwHostDatabase> copy;
  drawing->copyObjects(objects.get(), copy.put());
  auto* wrapper = wrapperOf<ZynDbDatabase>(copy);
  if (!wrapper) return Plenk::kNotAvailable;
  newDatabase = wrapper;
  return Plenk::kOk;
}

Plenk::ErrorStatus ZynDbDatabase::purge(ZynArray<ZynDbObjectId>& ids) {
  const auto drawing = implementationAs<IKwDatabase>(*this);
  if (!drawing || ids.length() < 1) return Plenk::kNotAvailable;
  const auto stubs = fetchValue(drawing, &IKwDatabase::getStubList);

  ZynArray<ZynDbObjectId> unused;
  for (const ZynDbObjectId id : ids) {
    IKwDbObject* object = coreOf(id);
    if (object && !isCurrentItem(object) && !isReferredTo(object, stubs)) unused.append(id);
  }
  ids = unused;
  return Plenk::kOk;
}
