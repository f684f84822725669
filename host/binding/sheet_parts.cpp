#include <utility>

#include <platform/interfaces/sheet_marks.h>
#include <platform/runtime/host_context.h>
#include <zynhost/sheet_parts.h>

#include "host/objects/database.h"
#include "host/objects/named_data.h"
#include "host/sheet/sheet.h"

namespace zynhost {
namespace {

void mark(BlockReference& reference, const GUID& application, const wchar_t* name, NamedValue::Value value) {
  const Ref<NamedValue> item = make<NamedValue>();
  item->setItemName(name);
  item->setValue(std::move(value));
  reference.attachNamedData(application, item.get());
}

/// Answers the reference, or null when the id names none that is on a sheet.
BlockReference* giveType(const ZynDbStub* id, TypeId type) {
  auto* reference = as<BlockReference>(zyn::readStub(id).core);
  if (!reference || !reference->isAlive() || !reference->drawing()) return nullptr;
  const Sheet* sheet = Sheet::showing(*reference, *reference->drawing());
  if (!sheet || !sheet->paperInfo()) return nullptr;
  mark(*reference, CKwGlobalData::GetPqAppID(), kTypeIdMark, type);
  sheet->paperInfo()->adopt(*reference);
  return reference;
}

TablePlacementCode codeOf(TablePlacement placement) {
  if (placement == TablePlacement::kUpperLeftCorner) return kPlacedUpperLeft;
  return placement == TablePlacement::kLowerLeftCorner ? kPlacedLowerLeft : kPlacedFreely;
}

}  // namespace

bool makeFrame(ZynDbObjectId reference, const std::optional<ZynGePoint3d>& titleBasePoint) {
  BlockReference* frame = giveType(reference, kTypeFrame);
  if (frame && titleBasePoint) {
    const geo::Vec3 point{titleBasePoint->x, titleBasePoint->y, titleBasePoint->z};
    mark(*frame, CKwGlobalData::GetKwAppID(), kTitleBasePointMark, point);
  }
  return frame != nullptr;
}

bool makeTitleBlock(ZynDbObjectId reference) { return giveType(reference, kTypeTitleBlock) != nullptr; }

bool makeParameterTable(ZynDbObjectId reference, TablePlacement placement) {
  BlockReference* table = giveType(reference, kTypeParameterTable);
  if (table && placement != TablePlacement::kStaysInDrawing) {
    mark(*table, CKwGlobalData::GetPqAppID(), kTablePlacementMark, codeOf(placement));
  }
  return table != nullptr;
}

}  // namespace zynhost
