/*
 * Supplies what symbol tables share: cloning, iterating, adding records and checking for them. A
 * record can enter by two routes: add appends it to the host container at once and returns its id,
 * while addOnClose only sets its owner and marks it as new.
 */
#include <zyndb/symbol_table.h>

#include "src/core/access.h"
#include "src/core/lookup.h"
#include "src/tables/table_of.h"

ZYN_DEFINE_ABSTRACT_CLASS(ZynDbSymbolTableRecord, ZynDbObject, GUID{})
ZYN_DEFINE_ABSTRACT_CLASS(ZynDbSymbolTable, ZynDbObject, kPlainTableClassId)

Plenk::ErrorStatus ZynDbSymbolTableRecord::getName(wchar_t*&) const {
  // Access is checked even though this base version has no name to give.
  assertReadEnabled();
  return Plenk::kNotImplemented;
}

Plenk::ErrorStatus ZynDbSymbolTableRecord::setName(const wchar_t*) {
  return afterWriteCheck(*this, Plenk::kNotImplemented);
}

ZynObject* ZynDbSymbolTable::clone() const {
  // The factory gets the same implementation, so the clone is a second wrapper on one host table,
  // not a copy of its records.
  const ZynClass::Factory factory = isA() ? isA()->factory() : nullptr;
  auto* copy = static_cast<ZynDbSymbolTable*>(factory ? factory(implementation()) : nullptr);
  // It wraps an object of the drawing, which would otherwise delete it at its end.
  if (copy) copy->keepForCaller();
  return copy;
}

Plenk::ErrorStatus ZynDbSymbolTable::newIterator(ZynDbSymbolTableIterator*& iterator, bool atBeginning,
                                                 bool skipDeleted) const {
  return makeIterator(iterator, atBeginning, skipDeleted);
}

Plenk::ErrorStatus ZynDbSymbolTable::add(ZynDbSymbolTableRecord* record) {
  ZynDbObjectId unused;
  return add(unused, record);
}

Plenk::ErrorStatus ZynDbSymbolTable::add(ZynDbObjectId& id, ZynDbSymbolTableRecord* record) {
  const auto records = writing<IKwDbContainer>(*this);
  // Refused write access is reported ahead of a null record. The id is set only after a successful
  // append.
  if (!records) return records.failure();
  if (!record) return Plenk::kNullArgument;
  const auto core = implementationAs<IKwDbObject>(record);
  if (!core || failed(records->append(core.get(), 0))) return Plenk::kNotAvailable;
  id = idOf(core);
  return Plenk::kOk;
}

bool ZynDbSymbolTable::has(ZynDbObjectId id) const {
  // This is a linear search, so its cost grows with the table.
  for (const auto& record : allItems<IKwDbObject>(reading<IKwDbContainer>(*this))) {
    if (idOf(record) == id) return true;
  }
  return false;
}

Plenk::ErrorStatus ZynDbSymbolTable::addOnClose(ZynDbSymbolTableRecord* record) {
  if (const Plenk::ErrorStatus refused = checkWrite(*this, 0, 0); refused != Plenk::kOk) return refused;
  if (!record) return Plenk::kNullArgument;
  const auto table = query<IKwDbObject>(implementationAs<IKwDbContainer>(*this));
  const auto core = implementationAs<IKwDbObject>(record);
  if (!table || !core) return Plenk::kNotAvailable;
  // A record already in a database counts as success, and its owner is not changed.
  if (hasStateBit(*core, kObjFlagInDatabase)) return Plenk::kOk;
  if (failed(core->setOwnerObject(table.get()))) return Plenk::kNotAvailable;
  // The mark comes last, so a record whose owner could not be set is not marked as new.
  markAsNew(*core);
  return Plenk::kOk;
}

bool ZynDbSymbolTable::hasLiveRecord(ZynDbObjectId id) const {
  return holdsLiveItem(reading<IKwDbContainer>(*this), coreOf(id));
}
