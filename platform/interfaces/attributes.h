#pragma once

#include <platform/component/bstr.h>
#include <platform/component/unknown.h>
#include <platform/interfaces/collections.h>

/// What the interfaces of attributes and of their definitions begin with. Both objects also answer `IKwDbText`.
struct IKwDbTaggedText : IUnknown {
  static constexpr GUID kIid = "71C4E9B2-0D63-4A58-9F1E-B82A5D37C604"_guid;

  virtual HRESULT getTag(BSTR* out) = 0;
  virtual HRESULT setTag(BSTR tag) = 0;
  virtual HRESULT getLockPosition(VARIANT_BOOL* out) = 0;
  virtual HRESULT setLockPosition(VARIANT_BOOL locked) = 0;
};

struct IKwDbAttribute : virtual IKwDbTaggedText {
  static constexpr GUID kIid = "5C87E563-A82D-4873-B3C0-D20999E3EDE9"_guid;

  virtual HRESULT getValue(BSTR* out) = 0;
  virtual HRESULT setValue(BSTR value) = 0;
};

struct IKwDbAttributeDefinition : virtual IKwDbTaggedText {
  static constexpr GUID kIid = "F3D6F7C6-9155-465F-8FF7-3A049F83911E"_guid;

  virtual HRESULT getPrompt(BSTR* out) = 0;
  virtual HRESULT setPrompt(BSTR prompt) = 0;
  virtual HRESULT getDefaultText(BSTR* out) = 0;
  virtual HRESULT setDefaultText(BSTR text) = 0;
};

struct IKwAttributeCollection : IKwListOf<IKwDbAttribute> {
  static constexpr GUID kIid = "C82B5F17-6E94-4D3A-A0B6-39F7D1E8452C"_guid;
};
