#include <platform/interfaces/bom_style.h>
#include <platform/interfaces/parts_list.h>
#include <zyndb/bom_table.h>

#include "src/core/access.h"
#include "src/core/creation.h"

ZYN_DEFINE_CLASS(ZynDbBomTable, ZynDbEntity, "B995FCED-A25A-4940-8D79-D92A345F37CE"_guid)

namespace {

using List = IKwDbBomTable;

Access<List> read(const ZynDbBomTable& list) { return reading<List>(list, Plenk::kNotApplicable); }

Access<List> write(ZynDbBomTable& list) { return writing<List>(list, Plenk::kNotApplicable); }

}  // namespace

ZynDbBomTable::ZynDbBomTable(IKwZynObject* implementation) { bindOrCreate(implementation, MechanicalIndex::kBomTable); }

ZynDbObjectId ZynDbBomTable::GetReltnBomStyle() const { return read(*this).id(&List::getBomStyle); }

ZynDbObjectId ZynDbBomTable::GetReltnDataTable() const { return read(*this).id(&List::getDataTable); }

Plenk::ErrorStatus ZynDbBomTable::SetReltnDataTable(ZynDbObjectId table) {
  return write(*this).call(&List::setDataTable, objectAs<IKwDbDataTable>(table).get());
}

long ZynDbBomTable::GetBomItemCount() const { return read(*this).value(&List::getBomItemCount); }

double ZynDbBomTable::getScale() const { return read(*this).value(&List::getScale); }

Plenk::ErrorStatus ZynDbBomTable::setScale(double scale) { return write(*this).call(&List::setScale, scale); }

int ZynDbBomTable::getRelLocType() const { return read(*this).value(&List::getRelLocType); }

Plenk::ErrorStatus ZynDbBomTable::setRelLocType(int type) { return write(*this).call(&List::setRelLocType, type); }

ZynGePoint3d ZynDbBomTable::getLocPoint() const { return read(*this).point(&List::getLocPoint); }

Plenk::ErrorStatus ZynDbBomTable::setLocPoint(const ZynGePoint3d& point) {
  return writing<List>(*this).setPoint(&List::setLocPoint, point);
}

ZynGePoint3d ZynDbBomTable::getBreakPoint() const { return read(*this).point(&List::getBreakPoint); }

Plenk::ErrorStatus ZynDbBomTable::setBreakPoint(const ZynGePoint3d& point) {
  return writing<List>(*this).setPoint(&List::setBreakPoint, point);
}

int ZynDbBomTable::getBreakDir() const { return read(*this).value(&List::getBreakDir); }

Plenk::ErrorStatus ZynDbBomTable::setBreakDir(int direction) {
  return write(*this).call(&List::setBreakDir, direction);
}

Plenk::ErrorStatus ZynDbBomTable::SetBreakLines(long rows, short flag) {
  return write(*this).call(&List::setBreakLines, rows, flag);
}

Plenk::ErrorStatus ZynDbBomTable::EmptyBreakLines() const {
  return readingToChange<List>(*this, Plenk::kNotApplicable).call(&List::emptyBreakLines);
}

long ZynDbBomTable::GetBreakLineSize() const { return read(*this).value(&List::getBreakLineSize); }
