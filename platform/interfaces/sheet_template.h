#pragma once

#include <platform/component/bstr.h>
#include <platform/component/class_factory.h>
#include <platform/component/unknown.h>

struct IKwGeExtents;
struct IKwGeMatrix3d;

/// The component is made by `CoCreateInstance`, not by the locator.
inline GUID sheetTemplateClassId() {
  GUID classId{};
  CLSIDFromString(L"{458DA852-520E-4322-B10F-0FBFD74B5037}", &classId);
  return classId;
}

enum SheetTemplateKind : long {
  /// Frame, title block and parts-list rows are block references with attributes.
  kTemplateOfBlocks = 1,
  /// Title block and parts list are plain texts that lie in cells.
  kTemplateOfTextCells = 2,
};

/// The layout that a sheet template file describes, in millimetres of paper, and what has been measured of the sheet
/// that it is applied to. Indexes count from 0; one that is out of range fails and writes nothing.
struct IKwSheetTemplate : IUnknown {
  static constexpr GUID kIid = "E09187CA-5FF3-4CED-9625-D80E5BEBD7AC"_guid;

  /// Forgets all that the component held, also when it fails.
  virtual HRESULT load(const wchar_t* path, long kind) = 0;

  // A template of blocks. A block that it does not name has the empty name.

  virtual HRESULT getFrameBlockName(BSTR* out) = 0;
  virtual HRESULT getFrameTagCount(long* out) = 0;
  virtual HRESULT getFrameTag(BSTR* out, long index) = 0;
  virtual HRESULT getTitleBlockName(BSTR* out) = 0;
  virtual HRESULT getTitleTagCount(long* out) = 0;
  virtual HRESULT getTitleTag(BSTR* out, long index) = 0;
  virtual HRESULT getBomRowBlockName(BSTR* out) = 0;
  virtual HRESULT getBomColumnTagCount(long* out) = 0;
  virtual HRESULT getBomColumnTag(BSTR* out, long index) = 0;

  // A template of text cells

  virtual HRESULT getScale(double* scale, long* found) = 0;
  /// How far the title block's lower right corner lies from the sheet's, unless the template leaves that `unstated`.
  virtual HRESULT getTitleOffset(long* toTheLeft, long* upwards, long* unstated) = 0;
  virtual HRESULT getTitleBlockSize(long* width, long* height) = 0;
  virtual HRESULT getTitleCellCount(long* out) = 0;
  /// From the title block's lower left corner.
  virtual HRESULT getTitleCell(long index, BSTR* name, double* x, double* y, double* width, double* height) = 0;
  virtual HRESULT getBomColumnCount(long* out) = 0;
  virtual HRESULT getBomColumn(long index, BSTR* name, double* width) = 0;
  virtual HRESULT getBomRowHeights(double* header, double* row) = 0;
  /// 0 when the template has no parts list.
  virtual HRESULT getBomTableWidth(double* out) = 0;
  /// Non-zero when each further column block of the parts list has a header row of its own.
  virtual HRESULT getBomFlag(long* out) = 0;

  // The sheet

  virtual HRESULT getSheetSize(double* width, double* height) = 0;
  virtual HRESULT setSheetSize(double width, double height) = 0;
  virtual HRESULT getBasePoint(double* x, double* y) = 0;
  virtual HRESULT setBasePoint(double x, double y) = 0;
  virtual HRESULT getTextCount(long* out) = 0;
  /// Fills the caller's box.
  virtual HRESULT getText(long index, BSTR* text, IKwGeExtents* box) = 0;
  virtual HRESULT addText(BSTR text, IKwGeExtents* box) = 0;
  /// While it is `on`, the matrix moves the box of each text that is added.
  virtual HRESULT setTextTransform(long on, IKwGeMatrix3d* matrix) = 0;
};
