#pragma once

#include <platform/component/ref.h>
#include <platform/interfaces/block_reference.h>
#include <platform/interfaces/database.h>
#include <platform/interfaces/db_object.h>
#include <platform/interfaces/entity.h>
#include <platform/interfaces/parts_list.h>
#include <platform/interfaces/sheet.h>

// The host objects that hang on a sheet. Each answer is null when a step on the way yields nothing.

inline Ref<IKwDbBlockTableRecord> blockOf(const Ref<IKwDbPaperTableRecord>& sheet) {
  return fetch(sheet, &IKwDbPaperTableRecord::getSheetBlock);
}

inline Ref<IKwDatabase> drawingOf(const Ref<IKwDbPaperTableRecord>& sheet) {
  return fetch(query<IKwDbObject>(sheet), &IKwDbObject::getDatabase);
}

inline Ref<IKwDbDataTable> dataTableOf(const Ref<IKwDbPaperTableRecord>& sheet) {
  return fetch(sheet, &IKwDbPaperTableRecord::getDataTable);
}

inline Ref<IKwDbBomTable> partsListOf(const Ref<IKwDbPaperTableRecord>& sheet) {
  return fetch(sheet, &IKwDbPaperTableRecord::getBomTable);
}

inline Ref<IKwPaperInfo> paperInfoOf(const Ref<IKwDbPaperTableRecord>& sheet) {
  Ref<IKwDbObject> found;
  if (const auto named = fetch(sheet, &IKwDbPaperTableRecord::getNamedObjects)) {
    named->getByName(Bstr(kPaperInfoName).get(), found.put());
  }
  return query<IKwPaperInfo>(found);
}

inline Ref<IKwDbBlockReference> frameOf(const Ref<IKwPaperInfo>& paper) {
  return query<IKwDbBlockReference>(fetch(paper, &IKwPaperInfo::getFrameReference));
}

inline Ref<IKwDbBlockReference> titleOf(const Ref<IKwPaperInfo>& paper) {
  return query<IKwDbBlockReference>(fetch(paper, &IKwPaperInfo::getTitleReference));
}

/// `object` is a `Ref` of any interface.
template <class Object>
void notifyChange(const Object& object) {
  if (const auto core = query<IKwDbObject>(object)) core->notifyChange(0, 0);
}
