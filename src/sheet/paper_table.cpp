/*
 * Gives access to a drawing's sheets: finding them by name or position, adding them, counting them
 * and choosing the current one. Each method opens the table's container for reading or writing and
 * passes on what it finds as a wrapper, an id or a status. Adding a sheet also settles the owner
 * of the block that holds its contents, so that both belong to the same drawing.
 */
#include <platform/interfaces/database.h>
#include <platform/interfaces/sheet.h>
#include <zyndb/paper_table.h>

#include "src/core/creation.h"
#include "src/tables/table_of.h"

// Explicit instantiation places the members of both templates in this translation unit, where the
// definitions they need are included.
template class ZynDbLookupTableOf<ZynDbPaperTableRecord>;
template class ZynDbTableOf<ZynDbPaperTableRecord>;

ZYN_DEFINE_CLASS(ZynDbPaperTable, ZynDbSymbolTable, "611180B4-0E2D-4848-A63E-BACB8A983D19"_guid)

namespace {

using Sheet = IKwDbPaperTableRecord;

// A sheet that really bears the name wins. Failing that, `kModelSheetName` stands for the first
// sheet, whatever that one is called.
Ref<Sheet> findSheet(const Access<IKwDbContainer>& sheets, const wchar_t* name, bool erasedToo) {
  if (auto named = findRecord<Sheet>(sheets, name, erasedToo)) return named;
  for (const auto& first : containerItems<Sheet>(sheets, !erasedToo)) {
    // The loop returns in its first round, since only the first sheet can stand for the model
    // name. An empty container falls through to null.
    return isNamed(kModelSheetName, name) ? first : nullptr;
  }
  return nullptr;
}

}  // namespace

ZynDbPaperTable::ZynDbPaperTable(IKwZynObject* implementation) {
  bindOrCreate(implementation, ClassIndex::kPaperTable);
}

Plenk::ErrorStatus ZynDbPaperTable::getAt(const wchar_t* name, ZynDbPaperTableRecord*& record, ZynDb::OpenMode mode,
                                          bool openErased) const {
  const auto sheets = reading<IKwDbContainer>(*this);
  record = nullptr;
  return openFound(findSheet(sheets, name, openErased), record, mode);
}

Plenk::ErrorStatus ZynDbPaperTable::getAt(const wchar_t* name, ZynDbObjectId& id, bool openErased) const {
  return lookUpId<ZynDbPaperTableRecord>(*this, name, id, openErased);
}

Plenk::ErrorStatus ZynDbPaperTable::add(ZynDbPaperTableRecord* record) {
  if (const Plenk::ErrorStatus status = addOnClose(record); status != Plenk::kOk) return status;
  const auto block = query<IKwDbObject>(unchecked<Sheet>(*record).object(&Sheet::getSheetBlock));
  // Only a block that `markAsNew` accepts gets an owner here, so one that it turns down keeps the
  // owner it has.
  if (block && markAsNew(*block)) {
    const auto drawing = unchecked<IKwDbObject>(*this).object(&IKwDbObject::getDatabase);
    block->setOwnerObject(query<IKwDbObject>(fetch(drawing, &IKwDatabase::blockTable)).get());
  }
  return Plenk::kOk;
}

Plenk::ErrorStatus ZynDbPaperTable::add(ZynDbObjectId& id, ZynDbPaperTableRecord* record) {
  // The sheet is added while the arguments are worked out, so its id is asked for only afterwards.
  return idOfAdded(add(record), record, id);
}

int ZynDbPaperTable::getPaperCount() const {
  // Stays 0 when the container cannot be read.
  int count = 0;
  reading<IKwDbContainer>(*this).call(&IKwDbContainer::countFiltered, kObjFlagAlive, &count);
  return count;
}

Plenk::ErrorStatus ZynDbPaperTable::getPaperNameByIndex(int index, wchar_t*& name) const {
  const auto sheets = reading<IKwDbContainer>(*this);
  if (!sheets) return sheets.failure();
  int position = 0;
  for (const auto& sheet : liveItems<Sheet>(sheets)) {
    // Positions start at 0 and count live sheets only, in the container's order. With three live
    // sheets, index 2 gives the third, while 3 or -1 matches none and ends in `kIndexOutOfRange`.
    if (position++ == index) return Access<Sheet>(sheet, Plenk::kNotAvailable).getText(&Sheet::getName, name);
  }
  return Plenk::kIndexOutOfRange;
}

ZynDbPaperTableRecord* ZynDbPaperTable::CurrentPaper() const {
  return wrapperOf<ZynDbPaperTableRecord>(reading<IKwDbContainer>(*this).object(&IKwDbContainer::currentItem));
}

ZynDbObjectId ZynDbPaperTable::CurrentPaperId() const {
  return reading<IKwDbContainer>(*this).id(&IKwDbContainer::currentItem);
}

Plenk::ErrorStatus ZynDbPaperTable::setCurrentPaper(ZynDbPaperTableRecord* record) {
  return record ? setCurrentPaperId(record->objectId()) : afterWriteCheck(*this, Plenk::kNullArgument);
}

Plenk::ErrorStatus ZynDbPaperTable::setCurrentPaperId(ZynDbObjectId id) {
  const auto sheets = writing<IKwDbContainer>(*this);
  // The container must open for writing, the id must lead to an object and the container must
  // accept it. Whichever of these fails, the answer is the same `kNotAvailable`.
  return sheets && coreOf(id) && succeeded(sheets->setCurrentItem(coreOf(id))) ? Plenk::kOk : Plenk::kNotAvailable;
}
