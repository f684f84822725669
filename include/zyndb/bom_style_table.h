#pragma once

#include <zyndb/color.h>
#include <zyndb/symbol_table.h>

struct IKwDbBomStyleTableRecord;

/// How a parts list is drawn: its columns, the height of its rows, and its lines and texts. Lengths are millimetres of
/// paper.
class ZYN_API ZynDbBomStyleTableRecord : public ZynDbSymbolTableRecord {
 public:
  ZYN_DECLARE_CLASS(ZynDbBomStyleTableRecord)
  using Interface = IKwDbBomStyleTableRecord;

  /// Once added, a new style is opened through another wrapper than the one that made it.
  explicit ZynDbBomStyleTableRecord(IKwZynObject* implementation = nullptr);

  Plenk::ErrorStatus getName(wchar_t*& name) const override;
  Plenk::ErrorStatus setName(const wchar_t* name) override;

  /// Of one row.
  double itemHeight() const;
  void setItemHeight(double height);
  ZynCmColor txtColor() const;
  Plenk::ErrorStatus setTxtColor(const ZynCmColor& color);
  ZynDbObjectId linetypeObjectId() const;
  /// An id that names no linetype changes nothing.
  void setLinetypeObjectId(ZynDbObjectId linetype);

  // The colours of the header's outline and of its inner vertical and horizontal lines; then those of the body's.

  ZynCmColor headerLnColor() const;
  Plenk::ErrorStatus setHeaderLnColor(const ZynCmColor& color);
  ZynCmColor headerInnerVLnColor() const;
  Plenk::ErrorStatus setHeaderInnerVLnColor(const ZynCmColor& color);
  ZynCmColor headerInnerHLnColor() const;
  Plenk::ErrorStatus setHeaderInnerHLnColor(const ZynCmColor& color);
  ZynCmColor bdOuterLnColor() const;
  Plenk::ErrorStatus setBdOuterLnColor(const ZynCmColor& color);
  ZynCmColor verLnColor() const;
  Plenk::ErrorStatus setVerLnColor(const ZynCmColor& color);
  ZynCmColor horLnColor() const;
  Plenk::ErrorStatus setHorLnColor(const ZynCmColor& color);

  // The weights of the same lines. A getter answers `kLineWeightNone` when the host's width is no standard weight, and
  // a setter sets 0 for anything but a standard weight.

  ZynDb::LineWeight HdOuterLnLineWeight() const;
  Plenk::ErrorStatus setHdOuterLnLineWeight(ZynDb::LineWeight weight);
  ZynDb::LineWeight HdVerLnLineWeight() const;
  Plenk::ErrorStatus setHdVerLnLineWeight(ZynDb::LineWeight weight);
  ZynDb::LineWeight HdHorLnLineWeight() const;
  Plenk::ErrorStatus setHdHorLnLineWeight(ZynDb::LineWeight weight);
  ZynDb::LineWeight BdOuterLnLineWeight() const;
  Plenk::ErrorStatus setBdOuterLnLineWeight(ZynDb::LineWeight weight);
  ZynDb::LineWeight BdVerLnLineWeight() const;
  Plenk::ErrorStatus setBdVerLnLineWeight(ZynDb::LineWeight weight);
  ZynDb::LineWeight BdHorLnLineWeight() const;
  Plenk::ErrorStatus setBdHorLnLineWeight(ZynDb::LineWeight weight);

  double totalWidth() const;
  /// In the bundled host, of the header and one row.
  double totalHeight() const;
  int headerCellNum() const;
  /// The number of columns.
  int tableCellNum() const;
  /// The caller frees it with `SysFreeString`. Null for a column that there is not.
  wchar_t* GetTableCellCaptionAt(int index) const;
};

using ZynDbBomStyleTableIterator = ZynDbIteratorOf<ZynDbBomStyleTableRecord>;

class ZYN_API ZynDbBomStyleTable : public ZynDbTableOf<ZynDbBomStyleTableRecord> {
 public:
  ZYN_DECLARE_CLASS(ZynDbBomStyleTable)

  explicit ZynDbBomStyleTable(IKwZynObject* implementation = nullptr);
};
