#pragma once

#include <platform/component/bstr.h>
#include <platform/component/unknown.h>

struct IKwGePoint3d;

/// An object that has a name of its own.
struct IKwNamedObject : IUnknown {
  static constexpr GUID kIid = "3868D900-6105-4471-899E-5A6080A83C6F"_guid;

  virtual HRESULT getName(BSTR* out) = 0;
  virtual HRESULT setEntryName(const wchar_t* name) = 0;
};

/// An item that an object carries under an application id and a name.
struct IKwNamedData : IUnknown {
  static constexpr GUID kIid = "6E318FDE-39D8-4BD6-A921-16B788B67D35"_guid;

  virtual HRESULT setItemName(const wchar_t* name) = 0;
};

/// The one value of a named data item. A getter of another kind of value fails and writes nothing.
struct IKwNamedDataValue : IUnknown {
  static constexpr GUID kIid = "FAC2119A-D81C-4CDD-ACDA-DDA62570C48A"_guid;

  virtual HRESULT getStringValue(BSTR* out) = 0;
  virtual HRESULT setStringValue(const wchar_t* value) = 0;
  virtual HRESULT getIntValue(int* out) = 0;
  virtual HRESULT getIntValueAlt(int* out) = 0;
  virtual HRESULT getRealValue(double* out) = 0;
  virtual HRESULT setRealValue(double value) = 0;
  virtual HRESULT getPointValue(IKwGePoint3d** out) = 0;
};
