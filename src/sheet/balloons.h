#pragma once

#include <string_view>

#include <platform/component/ref.h>
#include <platform/geometry/point3d.h>
#include <platform/interfaces/sheet.h>
#include <platform/runtime/error_status.h>

/// For the first row of the sheet's data table that has exactly this part number; `kInvalidInput` when none has.
Plenk::ErrorStatus addBalloon(const Ref<IKwDbPaperTableRecord>& sheet, std::wstring_view partNumber,
                              const ZynGePoint3d& leaderPoint, const ZynGePoint3d& position);

/// Gives each number of the sheet's balloons its row's part number. One whose row is gone keeps its text, and so does a
/// balloon that was copied here and belongs to another table.
void renumberBalloons(const Ref<IKwDbPaperTableRecord>& sheet);
