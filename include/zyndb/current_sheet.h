#pragma once

#include <platform/export.h>
#include <platform/runtime/error_status.h>
#include <zyndb/object_id.h>

class ZynDbDatabase;

// Short cuts to a drawing's current sheet, which need not be open. A null database is the working one.

/// A `ZynDbDataTable`.
ZYN_API ZynDbObjectId GetZynDbDataTable(ZynDbDatabase* database);
/// The `ZynDbBomTable` that draws it, which comes with the first row and stands on the title block; else the null id.
ZYN_API ZynDbObjectId GetZynDbBomTable(ZynDbDatabase* database);

/// The block reference, or the null id when the sheet has none.
ZYN_API ZynDbObjectId GetZynDbTitleBlk(ZynDbDatabase* database);
ZYN_API ZynDbObjectId GetZynDbFrameBlk(ZynDbDatabase* database);

/// Stores the three values and rescales nothing, unlike `ZynDbPaperTableRecord::setPaperScale`.
///
/// Its answer for success is 1, which is `kNotImplemented`. `kNoSheetData` when there is no sheet to write to.
ZYN_API Plenk::ErrorStatus SetCurPaperSizeAndScale(ZynDbDatabase* database, double width, double height, double scale);
