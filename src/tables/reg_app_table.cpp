/*
 * Looks up records by name and constructs the table and record wrappers. When the table has a host
 * object, getAt turns a failed lookup of whatever kind into kNotApplicable.
 */
#include <platform/interfaces/tables.h>
#include <zyndb/reg_app_table.h>

#include "src/core/creation.h"
#include "src/tables/table_of.h"

template class ZynDbLookupTableOf<ZynDbRegAppTableRecord>;
template class ZynDbTableOf<ZynDbRegAppTableRecord>;

ZYN_DEFINE_CLASS(ZynDbRegAppTable, ZynDbSymbolTable, kPlainTableClassId)
ZYN_DEFINE_CLASS(ZynDbRegAppTableRecord, ZynDbSymbolTableRecord, "8C80CFF9-27B6-428E-9A3D-5EAF4E1CBA51"_guid)

ZynDbRegAppTable::ZynDbRegAppTable(IKwZynObject* implementation) {
  bindOrCreate(implementation, ClassIndex::kPlainTable);
}

Plenk::ErrorStatus ZynDbRegAppTable::getAt(const wchar_t* name, ZynDbRegAppTableRecord*& record, ZynDb::OpenMode mode,
                                           bool openErased) const {
  const Plenk::ErrorStatus status = ZynDbTableOf::getAt(name, record, mode, openErased);
  // Without a host object the base status passes through, so callers can tell a missing table from
  // a failed lookup.
  return status != Plenk::kOk && implementation() ? Plenk::kNotApplicable : status;
}

ZynDbRegAppTableRecord::ZynDbRegAppTableRecord(IKwZynObject* implementation) {
  bindOrCreate(implementation, ClassIndex::kRegAppRecord);
}
