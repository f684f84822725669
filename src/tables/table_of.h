#pragma once

#include <zyndb/symbol_table.h>

#include "src/core/access.h"
#include "src/core/lookup.h"

// The bodies that all tables share. A table's source file instantiates them for its record class, whose `Interface`
// gives the names.

/// The host class of the tables that have none of their own.
inline constexpr GUID kPlainTableClassId = "38083A18-C6A9-4CB1-A106-71BD42038A90"_guid;

/// Hands out the wrapper of a record that a lookup has found, open in the mode.
template <class Record, class Found>
Plenk::ErrorStatus openFound(const Ref<Found>& found, Record*& record, ZynDb::OpenMode mode) {
  const auto core = query<IKwDbObject>(found);
  if (!query<IKwZynObject>(core)) return Plenk::kNotAvailable;
  if (!recordOpenMode(*core, mode)) return Plenk::kNotAvailable;
  record = wrapperOf<Record>(core);
  return Plenk::kOk;
}

/// The lookup to an id, by way of the table's own lookup to a record.
template <class Record, class Table>
Plenk::ErrorStatus lookUpId(const Table& table, const wchar_t* name, ZynDbObjectId& id, bool openErased) {
  Record* record = nullptr;
  if (table.getAt(name, record, ZynDb::kOpenForRead, openErased) != Plenk::kOk || !record) return Plenk::kNotAvailable;
  id = record->objectId();
  return Plenk::kOk;
}

template <class Record>
Plenk::ErrorStatus ZynDbLookupTableOf<Record>::getAt(const wchar_t* name, Record*& record, ZynDb::OpenMode mode,
                                                     bool openErased) const {
  return openFound(findRecord<typename Record::Interface>(reading<IKwDbContainer>(*this), name, openErased), record,
                   mode);
}

template <class Record>
Plenk::ErrorStatus ZynDbLookupTableOf<Record>::getAt(const wchar_t* name, ZynDbObjectId& id, bool openErased) const {
  return lookUpId<Record>(*this, name, id, openErased);
}

template <class Record>
bool ZynDbLookupTableOf<Record>::has(const wchar_t* name) const {
  return static_cast<bool>(findRecord<typename Record::Interface>(reading<IKwDbContainer>(*this), name));
}

template <class Record>
Plenk::ErrorStatus ZynDbTableOf<Record>::add(ZynDbObjectId& id, Record* record) {
  return idOfAdded(add(record), record, id);
}

/// The interface through which a record's own `getName` and `setName` go.
template <class Record>
struct NameInterfaceOf {
  using type = typename Record::Interface;
};

template <class Record>
Plenk::ErrorStatus readName(const Record& record, wchar_t*& name) {
  using I = typename NameInterfaceOf<Record>::type;
  return reading<I>(record).getText(&I::getName, name);
}

template <class Record>
Plenk::ErrorStatus writeName(Record& record, const wchar_t* name) {
  using I = typename NameInterfaceOf<Record>::type;
  return writing<I>(record).setText(&I::setName, orEmpty(name));
}
