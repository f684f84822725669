/*
 * Implements the table of coordinate systems and its record on top of the platform's interfaces.
 * The table has its own `add`, which picks the append operation by whether the record is already
 * in a database, and the overload with an id builds on it. The record's accessors pass origin and
 * axes straight to the wrapped object.
 */
#include <platform/interfaces/ucs.h>
#include <zyndb/ucs_table.h>

#include "src/core/creation.h"
#include "src/tables/table_of.h"

// The template bodies stand in a header that table sources include, so these instantiations are
// what gives the linker the members for this record class.
template class ZynDbLookupTableOf<ZynDbUCSTableRecord>;
template class ZynDbTableOf<ZynDbUCSTableRecord>;

ZYN_DEFINE_CLASS(ZynDbUCSTable, ZynDbSymbolTable, kPlainTableClassId)
ZYN_DEFINE_CLASS(ZynDbUCSTableRecord, ZynDbSymbolTableRecord, "F284EAB1-3EE0-4B16-9B7A-9E10350567E2"_guid)

ZynDbUCSTable::ZynDbUCSTable(IKwZynObject* implementation) { bindOrCreate(implementation, ClassIndex::kPlainTable); }

Plenk::ErrorStatus ZynDbUCSTable::add(ZynDbUCSTableRecord* record) {
  const auto records = writing<IKwDbContainer>(*this);
  // The container is fetched before this test, but a null record still gives `kNullArgument`, even
  // when the container is not available either.
  if (!record) return Plenk::kNullArgument;
  const auto core = implementationAs<IKwDbObject>(record);
  if (!records || !core) return Plenk::kNotAvailable;
  // A record whose state bit says that it is in a database already takes the resident route; one
  // that is new goes through the plain append.
  const HRESULT added =
      hasStateBit(*core, kObjFlagInDatabase) ? records->appendResident(core.get()) : records->append(core.get(), 0);
  // Only `S_OK` counts. Another success code such as `S_FALSE` is reported as `kNotAvailable`.
  return added == S_OK ? Plenk::kOk : Plenk::kNotAvailable;
}

Plenk::ErrorStatus ZynDbUCSTable::add(ZynDbObjectId& id, ZynDbUCSTableRecord* record) {
  return idOfAdded(add(record), record, id);
}

ZynDbUCSTableRecord::ZynDbUCSTableRecord(IKwZynObject* implementation) {
  bindOrCreate(implementation, ClassIndex::kUcsRecord);
}

ZynGePoint3d ZynDbUCSTableRecord::origin() const { return reading<Interface>(*this).point(&Interface::origin); }

void ZynDbUCSTableRecord::setOrigin(const ZynGePoint3d& origin) {
  writing<Interface>(*this).setPoint(&Interface::setOrigin, origin);
}

ZynGeVector3d ZynDbUCSTableRecord::xAxis() const { return reading<Interface>(*this).vector(&Interface::xAxis); }

void ZynDbUCSTableRecord::setXAxis(const ZynGeVector3d& axis) {
  writing<Interface>(*this).setVector(&Interface::setXAxis, axis);
}

ZynGeVector3d ZynDbUCSTableRecord::yAxis() const { return reading<Interface>(*this).vector(&Interface::yAxis); }

void ZynDbUCSTableRecord::setYAxis(const ZynGeVector3d& axis) {
  writing<Interface>(*this).setVector(&Interface::setYAxis, axis);
}
