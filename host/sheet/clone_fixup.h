#pragma once

#include <utility>
#include <vector>

#include <platform/component/implements.h>
#include <platform/interfaces/sheet.h>

#include "host/objects/database.h"
#include "host/sheet/sheet.h"

namespace zynhost {

/// A frame or title block that is replaced is erased, and so is its block unless something else shows it. A block that
/// comes in keeps its name, beside any other of that name, since that is what a block template knows it by.
class CloneFixup final : public Component<IKwCloneFixup> {
 public:
  HRESULT setDatabase(IKwDatabase* database) override { return answer(as<Database>(database), &drawing_); }
  HRESULT setSheet(IKwDbPaperTableRecord* sheet) override { return answer(as<Sheet>(sheet), &sheet_); }
  HRESULT setCloneResult(IKwHostDatabase* copies) override { return answer(as<Database>(copies), &copies_); }
  HRESULT run() override;

  HRESULT addClone(IKwDbObject* original, IKwDbObject* clone) override;
  HRESULT completeClones(IKwDbObject* owner) override;

 private:
  void insert(BlockReference& original);

  Ref<Database> drawing_;
  Ref<Sheet> sheet_;
  Ref<Database> copies_;
  /// Each after its original.
  std::vector<std::pair<Ref<Object>, Ref<Object>>> clones_;
};

}  // namespace zynhost
