#pragma once

#include <zyndb/block_table.h>

struct IKwDbPaperTableRecord;

/// One sheet of a drawing. Entities that are appended to it, and those that its iterator walks, are its block's.
class ZYN_API ZynDbPaperTableRecord : public ZynDbBlockTableRecord {
 public:
  ZYN_DECLARE_CLASS(ZynDbPaperTableRecord)
  using Interface = IKwDbPaperTableRecord;

  /// A new sheet is named "Tmp", and is A3 landscape at 1:1.
  explicit ZynDbPaperTableRecord(IKwZynObject* implementation = nullptr);

  Plenk::ErrorStatus getName(wchar_t*& name) const override;
  Plenk::ErrorStatus setName(const wchar_t* name) override;
};
