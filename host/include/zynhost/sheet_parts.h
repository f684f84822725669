#pragma once

#include <optional>

#include <platform/export.h>
#include <platform/geometry/point3d.h>
#include <zyndb/object_id.h>

// How an application authors the parts of a sheet. It draws a block in millimetres of paper, appends a reference to it
// to a sheet, closes that, and says here what it is. A drawing that is saved then can be given to
// `ZynDbPaperTableRecord::setFrameByFile`, `setTitleByFile` or `setParaTableByFile`.
//
// Each answers false, and changes nothing, unless the id is that of a block reference on a sheet. It need not be open.

namespace zynhost {

/// The frame before it stays as an ordinary reference. `titleBasePoint` is where the title block's position belongs,
/// in millimetres from the frame's; without it that is the paper's lower right corner.
ZYN_API bool makeFrame(ZynDbObjectId reference, const std::optional<ZynGePoint3d>& titleBasePoint = std::nullopt);

/// The title block before it stays as an ordinary reference. The block's origin should be its lower right corner.
ZYN_API bool makeTitleBlock(ZynDbObjectId reference);

/// Where a parameter table goes when its sheet's scale changes.
enum class TablePlacement {
  kStaysInDrawing,
  kStaysOnPaper,
  /// These two corners lie within the frame's margins.
  kUpperLeftCorner,
  kLowerLeftCorner,
};

ZYN_API bool makeParameterTable(ZynDbObjectId reference, TablePlacement placement = TablePlacement::kStaysOnPaper);

}  // namespace zynhost
