#pragma once

#include <cstdint>

#include <platform/component/bstr.h>
#include <platform/component/unknown.h>

struct IKwDbObjColl;
struct IKwGePoint3d;

/// What the interface of every kind of record begins with.
struct IKwDbRecord : IUnknown {
  static constexpr GUID kIid = "E51B7A94-28C6-4D0F-A3E7-9C64D0B2F81A"_guid;

  virtual HRESULT getName(BSTR* out) = 0;
  virtual HRESULT setName(BSTR name) = 0;
};

struct IKwDbBlockTableRecord : virtual IKwDbRecord {
  static constexpr GUID kIid = "53656CE8-D470-4873-93E6-E669A954CBD9"_guid;

  virtual HRESULT setOrigin(IKwGePoint3d* origin) = 0;
  /// Those that are not erased.
  virtual HRESULT getAttributeDefinitions(IKwDbObjColl** out) = 0;
};

/// The room in the buffer of `readDashes`.
inline constexpr int kMaxDashes = 16;

struct IKwDbLinetypeTableRecord : virtual IKwDbRecord {
  static constexpr GUID kIid = "D78F85E3-5FB7-4741-ACBD-FB94B7069D12"_guid;

  virtual HRESULT getComments(BSTR* out) = 0;
  virtual HRESULT setComments(BSTR comments) = 0;
  virtual HRESULT getDashCount(int* out) = 0;
  virtual HRESULT readDashes(float* dashes, int* count) = 0;
  virtual HRESULT writeDashes(const float* dashes, int count) = 0;
};

struct IKwDbLayerTableRecord : virtual IKwDbRecord {
  static constexpr GUID kIid = "8D05E0AE-C179-43CE-8F4C-57502556FDBC"_guid;

  virtual HRESULT getDescription(BSTR* out) = 0;
  virtual HRESULT setDescription(BSTR description) = 0;
  virtual HRESULT getOn(VARIANT_BOOL* out) = 0;
  virtual HRESULT setOn(VARIANT_BOOL on) = 0;
  virtual HRESULT getFrozen(VARIANT_BOOL* out) = 0;
  virtual HRESULT setFrozen(VARIANT_BOOL frozen) = 0;
  virtual HRESULT getLocked(VARIANT_BOOL* out) = 0;
  virtual HRESULT setLocked(VARIANT_BOOL locked) = 0;
  virtual HRESULT getViewportDefault(VARIANT_BOOL* out) = 0;
  virtual HRESULT setViewportDefault(VARIANT_BOOL frozen) = 0;
  virtual HRESULT getLinetype(IKwDbLinetypeTableRecord** out) = 0;
  virtual HRESULT setLinetype(IKwDbLinetypeTableRecord* linetype) = 0;
  /// The word of a `ZynCmColor`, with blue in the low byte.
  virtual HRESULT getColor(std::uint32_t* out) = 0;
  virtual HRESULT setColor(std::uint32_t word) = 0;
  virtual HRESULT getLineWeight(float* millimetres, long* mode) = 0;
  virtual HRESULT setLineWeight(float millimetres, long mode) = 0;
};

struct IKwDbRegAppTableRecord : virtual IKwDbRecord {
  static constexpr GUID kIid = "537F5F53-9C61-46A1-AE5C-0F5B0B445EA0"_guid;
};

struct IKwDbLayerTable : IUnknown {
  static constexpr GUID kIid = "4A92C6D0-E735-4F18-B05C-7D1E83A9624B"_guid;

  virtual HRESULT getLayerZero(IKwDbLayerTableRecord** out) = 0;
};

struct IKwDbLinetypeTable : IUnknown {
  static constexpr GUID kIid = "B3607F2D-19A8-4E54-86BD-C5F2E4970A31"_guid;

  virtual HRESULT getContinuous(IKwDbLinetypeTableRecord** out) = 0;
  virtual HRESULT getRecordByName(const wchar_t* name, IKwDbLinetypeTableRecord** out) = 0;
  /// Adds the linetype of that name from a linetype file, or defines it anew.
  virtual HRESULT loadFromFile(BSTR name, BSTR fileName) = 0;
};
