#pragma once

#include <platform/interfaces/database.h>
#include <platform/interfaces/sheet.h>
#include <platform/runtime/error_status.h>

#include "src/sheet/references.h"

/// A drawing that has been read to take a part from. Its objects are good for as long as it lives.
class PartFile {
 public:
  explicit PartFile(const wchar_t* path);

  /// The current one. Null when the file could not be read, or has none.
  Ref<IKwDbPaperTableRecord> sheet() const { return fetch(drawing_, &IKwDatabase::currentSheet); }

  /// Copies a reference of this drawing, with its block, onto a sheet of another. It takes that drawing's current
  /// colour, layer and linetype.
  Plenk::ErrorStatus insert(const Reference& part, const Ref<IKwDbPaperTableRecord>& sheet) const;

 private:
  Ref<IKwHostDatabase> copyWithBlock(const Reference& part) const;

  Ref<IKwDatabase> drawing_;
};
