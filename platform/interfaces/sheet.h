#pragma once

#include <platform/interfaces/tables.h>

struct IKwDbContainer;

/// One sheet of a drawing.
struct IKwDbPaperTableRecord : virtual IKwDbRecord {
  static constexpr GUID kIid = "35F0DC00-3C1A-4522-852F-75E6D22533C8"_guid;

  /// Completes a new sheet once it has its name.
  virtual HRESULT initialize() = 0;
  /// Drawing units per millimetre of paper.
  virtual HRESULT getScale(double* out) = 0;
  virtual HRESULT setScale(double scale) = 0;
  /// The block that holds the sheet's entities.
  virtual HRESULT getSheetBlock(IKwDbBlockTableRecord** out) = 0;
  virtual HRESULT setSheetBlock(IKwDbBlockTableRecord* block) = 0;
  virtual HRESULT getUcsTable(IKwDbContainer** out) = 0;
};
