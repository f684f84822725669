#include <platform/interfaces/sheet.h>
#include <zyndb/paper_table_record.h>

#include "src/core/creation.h"
#include "src/tables/table_of.h"

ZYN_DEFINE_CLASS(ZynDbPaperTableRecord, ZynDbBlockTableRecord, "979F2FD6-CA62-42B8-9CB8-D47716DD1DD7"_guid)

ZynDbPaperTableRecord::ZynDbPaperTableRecord(IKwZynObject* implementation) : ZynDbBlockTableRecord(Unbound{}) {
  if (!bindOrCreate(implementation, ClassIndex::kSheetRecord)) return;
  const auto sheet = unchecked<Interface>(*this);
  sheet.setText(&Interface::setName, L"Tmp");
  sheet.call(&Interface::initialize);
}

Plenk::ErrorStatus ZynDbPaperTableRecord::getName(wchar_t*& name) const { return readName(*this, name); }

Plenk::ErrorStatus ZynDbPaperTableRecord::setName(const wchar_t* name) { return writeName(*this, name); }
