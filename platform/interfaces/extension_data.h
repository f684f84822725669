#pragma once

#include <platform/component/bstr.h>
#include <platform/component/unknown.h>

struct resbuf;

/// The named data item in which an object carries its extension data.
struct IKwXDataHolder : IUnknown {
  static constexpr GUID kIid = "B76A27EA-298A-499A-ACC2-1E82C5F7D41D"_guid;

  /// A null name stands for all applications. The list is the caller's.
  virtual HRESULT get(BSTR applicationName, resbuf** out) = 0;
  virtual HRESULT set(const resbuf* list) = 0;
};

struct IKwDbXrecord : IUnknown {
  static constexpr GUID kIid = "522D7F8F-2BB9-4EA8-B16F-6ADC4FAB4D88"_guid;

  /// The list is the caller's.
  virtual HRESULT getChain(resbuf** out) = 0;
  virtual HRESULT setChain(const resbuf* list) = 0;
};
