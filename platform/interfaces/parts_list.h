#pragma once

#include <platform/component/bstr.h>
#include <platform/component/unknown.h>

struct IKwDbBomStyleTableRecord;
struct IKwDbPartnoStyleTableRecord;
struct IKwGePoint3d;
struct IKwGePointList;
struct IKwRefPoint;

/// One row of a data table.
struct IKwDbDataItem : IUnknown {
  static constexpr GUID kIid = "6DE5D51F-D142-4060-86BE-1A7719536561"_guid;

  /// The number by which balloons refer to the row, wherever it stands.
  virtual HRESULT getIndex(unsigned long* out) = 0;
  virtual HRESULT setIndex(unsigned long index) = 0;
  virtual HRESULT getHideItemFlag(long* out) = 0;
  virtual HRESULT setHideItemFlag(long flag) = 0;
  virtual HRESULT getMergeItemFlag(long* out) = 0;
  virtual HRESULT setMergeItemFlag(long flag) = 0;

  virtual HRESULT getSize(unsigned long* out) = 0;
  virtual HRESULT resetSize(unsigned long size) = 0;
  /// Null beyond the last cell.
  virtual HRESULT getAt(unsigned long column, BSTR* out) = 0;
  virtual HRESULT setAt(unsigned long column, BSTR text) = 0;
};

/// The rows of a parts list. A getter hands out null for a row that is not there.
struct IKwDbDataTable : IUnknown {
  static constexpr GUID kIid = "EBC7B884-C4AA-49BE-8AF3-25E46C6B0CB0"_guid;

  virtual HRESULT getBomStyle(IKwDbBomStyleTableRecord** out) = 0;
  virtual HRESULT setBomStyle(IKwDbBomStyleTableRecord* style) = 0;
  /// The column of the part numbers, which balloons show.
  virtual HRESULT getIndexColumn(long* out) = 0;

  virtual HRESULT addItem(IKwDbDataItem* row) = 0;
  virtual HRESULT insertItem(unsigned long position, IKwDbDataItem* row) = 0;
  virtual HRESULT insertItemToDefaultPos(IKwDbDataItem* row, const wchar_t* prefix, long option, short flag) = 0;
  virtual HRESULT removeItem(IKwDbDataItem* row, short firstFlag, short secondFlag, long* report) = 0;
  virtual HRESULT removeItemByIndex(unsigned long index, short firstFlag, short secondFlag, long* report) = 0;
  virtual HRESULT removeAllItems() = 0;

  virtual HRESULT getItemCount(unsigned long* out) = 0;
  virtual HRESULT getItemAt(unsigned long position, IKwDbDataItem** out) = 0;
  virtual HRESULT getItemByIndex(unsigned long index, IKwDbDataItem** out) = 0;
  /// The rows that are drawn.
  virtual HRESULT getVisualItemCount(unsigned long* out) = 0;
  virtual HRESULT getVisualItemAt(unsigned long position, IKwDbDataItem** out) = 0;
  /// The rows that are read and written as the parts list.
  virtual HRESULT getFillinItemCount(unsigned long* out) = 0;
  virtual HRESULT getFillinItemAt(unsigned long position, IKwDbDataItem** out) = 0;

  virtual HRESULT getNextPartNoValue(BSTR prefix, long option, long* out) = 0;
  virtual HRESULT getPartMinMaxValue(BSTR prefix, long option, long* smallest, long* largest) = 0;
};

/// The entity that draws a data table.
struct IKwDbBomTable : IUnknown {
  static constexpr GUID kIid = "BE7BE783-1D57-49E2-9FDB-EF009E173C15"_guid;

  virtual HRESULT getBomStyle(IKwDbBomStyleTableRecord** out) = 0;
  virtual HRESULT getDataTable(IKwDbDataTable** out) = 0;
  virtual HRESULT setDataTable(IKwDbDataTable* table) = 0;
  virtual HRESULT getBomItemCount(long* out) = 0;

  virtual HRESULT getScale(double* out) = 0;
  virtual HRESULT setScale(double scale) = 0;
  virtual HRESULT getRelLocType(short* out) = 0;
  virtual HRESULT setRelLocType(int type) = 0;
  /// The lower right corners of the first and of the second column block.
  virtual HRESULT getLocPoint(IKwGePoint3d** out) = 0;
  virtual HRESULT setLocPoint(IKwGePoint3d* point) = 0;
  virtual HRESULT getBreakPoint(IKwGePoint3d** out) = 0;
  virtual HRESULT setBreakPoint(IKwGePoint3d* point) = 0;

  virtual HRESULT getBreakDir(short* out) = 0;
  virtual HRESULT setBreakDir(int direction) = 0;
  virtual HRESULT setBreakLines(long rows, short flag) = 0;
  virtual HRESULT emptyBreakLines() = 0;
  virtual HRESULT getBreakLineSize(long* out) = 0;
};

/// One number of a balloon.
struct IKwDbPartNoItem : IUnknown {
  static constexpr GUID kIid = "E3D60E4F-3FD6-41E8-9223-4F135F732D5F"_guid;

  virtual HRESULT setStyle(IKwDbPartnoStyleTableRecord* style) = 0;
  /// The index number of its row.
  virtual HRESULT getRowIndex(unsigned long* out) = 0;
  virtual HRESULT setRowIndex(unsigned long index) = 0;
  virtual HRESULT setText(BSTR text) = 0;
};

/// A balloon: a leader from a part to the numbers of its rows.
struct IKwDbPartNo : IUnknown {
  static constexpr GUID kIid = "461A9241-B1CD-480E-97BF-DA2BECE43ED6"_guid;

  virtual HRESULT setLeaderStart(IKwRefPoint* start) = 0;
  /// The leader runs through them, and the balloon stands at the last.
  virtual HRESULT setLocationPoints(IKwGePointList* points) = 0;
  /// What these select is the host's matter.
  virtual HRESULT setFirstOption(long value) = 0;
  virtual HRESULT setSecondOption(long value) = 0;
  virtual HRESULT setThirdOption(long value) = 0;
  virtual HRESULT setFourthOption(long value) = 0;
  virtual HRESULT setStyle(IKwDbPartnoStyleTableRecord* style) = 0;
  virtual HRESULT getDataTable(IKwDbDataTable** out) = 0;
  virtual HRESULT setDataTable(IKwDbDataTable* table) = 0;
  virtual HRESULT setScale(double scale) = 0;

  virtual HRESULT addItem(IKwDbPartNoItem* item) = 0;
  virtual HRESULT getItemCount(unsigned long* out) = 0;
  /// Null beyond the last.
  virtual HRESULT getItem(unsigned long position, IKwDbPartNoItem** out) = 0;
};
