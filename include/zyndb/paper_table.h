#pragma once

#include <zyndb/paper_table_record.h>
#include <zyndb/symbol_table.h>

/// The sheets of a drawing, one of which is the current one. A new drawing has one, named "Model".
class ZYN_API ZynDbPaperTable : public ZynDbTableOf<ZynDbPaperTableRecord> {
 public:
  ZYN_DECLARE_CLASS(ZynDbPaperTable)

  explicit ZynDbPaperTable(IKwZynObject* implementation = nullptr);

  /// When no sheet is named "Model", that name gives the first sheet; `has` knows no such rule. `record` is null after
  /// a failure.
  Plenk::ErrorStatus getAt(const wchar_t* name, ZynDbPaperTableRecord*& record, ZynDb::OpenMode mode,
                           bool openErased = false) const;
  Plenk::ErrorStatus getAt(const wchar_t* name, ZynDbObjectId& id, bool openErased = false) const;

  /// The sheet and its block enter the table's drawing when the record is closed. It does not become the current one.
  Plenk::ErrorStatus add(ZynDbPaperTableRecord* record);
  Plenk::ErrorStatus add(ZynDbObjectId& id, ZynDbPaperTableRecord* record);

  /// Erased sheets are not counted, and have no index.
  int getPaperCount() const;
  /// The caller frees the name with `SysFreeString`. `kIndexOutOfRange` when there is no such sheet.
  Plenk::ErrorStatus getPaperNameByIndex(int index, wchar_t*& name) const;

  /// The record is not opened. Null when no sheet is current. The first live sheet stands in for an erased one.
  ZynDbPaperTableRecord* CurrentPaper() const;
  ZynDbObjectId CurrentPaperId() const;
  /// The current sheet's block is the drawing's current space. `kNullArgument` for a null record, and `kNotAvailable`
  /// for an id that names no sheet.
  Plenk::ErrorStatus setCurrentPaper(ZynDbPaperTableRecord* record);
  Plenk::ErrorStatus setCurrentPaperId(ZynDbObjectId id);
};
