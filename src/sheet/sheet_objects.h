#pragma once

#include <platform/component/ref.h>
#include <platform/interfaces/db_object.h>
#include <platform/interfaces/sheet.h>

// The host objects that hang on a sheet. Each answer is null when a step on the way yields nothing.

inline Ref<IKwPaperInfo> paperInfoOf(const Ref<IKwDbPaperTableRecord>& sheet) {
  Ref<IKwDbObject> found;
  if (const auto named = fetch(sheet, &IKwDbPaperTableRecord::getNamedObjects)) {
    named->getByName(Bstr(kPaperInfoName).get(), found.put());
  }
  return query<IKwPaperInfo>(found);
}
