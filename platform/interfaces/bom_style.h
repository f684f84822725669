#pragma once

#include <cstddef>
#include <cstdint>

#include <platform/interfaces/tables.h>

struct IKwColor;

/// The lines of a parts list, each with a colour and a weight of its own.
enum class BomLine : std::uint8_t {
  kHeaderOuter,
  kHeaderVertical,
  kHeaderHorizontal,
  kBodyOuter,
  kBodyVertical,
  kBodyHorizontal,
};

inline constexpr std::size_t kBomLineCount = 6;

/// The head of one column.
struct IKwBomStyleCell : IUnknown {
  static constexpr GUID kIid = "7B0E4C93-52DA-4F61-9A38-E1C6F2085D47"_guid;

  virtual HRESULT getCaption(BSTR* out) = 0;
};

/// The style of a parts list. Lengths are millimetres of paper, and a colour holds the word of a `ZynCmColor`.
struct IKwDbBomStyleTableRecord : virtual IKwDbRecord {
  static constexpr GUID kIid = "3EC14FC6-D802-4215-BF83-7EC4CAB8A011"_guid;

  virtual HRESULT getItemHeight(double* out) = 0;
  virtual HRESULT setItemHeight(double height) = 0;
  virtual HRESULT getTextColor(IKwColor** out) = 0;
  virtual HRESULT setTextColor(IKwColor* color) = 0;
  virtual HRESULT getLineColor(BomLine line, IKwColor** out) = 0;
  virtual HRESULT setLineColor(BomLine line, IKwColor* color) = 0;
  virtual HRESULT getLineWeight(BomLine line, float* millimetres, long* mode) = 0;
  virtual HRESULT setLineWeight(BomLine line, float millimetres, long mode) = 0;
  virtual HRESULT getLinetype(IKwDbLinetypeTableRecord** out) = 0;
  virtual HRESULT setLinetype(IKwDbLinetypeTableRecord* linetype) = 0;

  virtual HRESULT getTotalWidth(double* out) = 0;
  virtual HRESULT getTotalHeight(double* out) = 0;
  virtual HRESULT getHeaderCellNum(int* out) = 0;
  /// The number of columns.
  virtual HRESULT getTableCellNum(int* out) = 0;
  /// Null for a column that there is not.
  virtual HRESULT getTableCell(int column, IKwBomStyleCell** out) = 0;
};
