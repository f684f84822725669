#pragma once

#include <platform/component/unknown.h>

struct IKwDbBlockTableRecord;

/// A block placed in a drawing. A layout is one too: it places a sheet's block.
struct IKwDbBlockReference : IUnknown {
  static constexpr GUID kIid = "7403580E-CB2F-4A11-B3F6-F649F277562E"_guid;

  virtual HRESULT getBlockRecord(IKwDbBlockTableRecord** out) = 0;
  virtual HRESULT setBlockRecord(IKwDbBlockTableRecord* block) = 0;
};
