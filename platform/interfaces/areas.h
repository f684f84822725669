#pragma once

#include <cstdint>

#include <platform/component/bstr.h>
#include <platform/component/unknown.h>
#include <platform/interfaces/collections.h>

struct IKwGePoint3d;
struct IKwGePointList;
struct IKwGeVector3d;

/// Geometry objects of any kind, in the order of their insertion.
struct IKwGeObjectCollection : IKwListOf<IUnknown> {
  static constexpr GUID kIid = "475BCDCB-868E-424A-963E-78F753F114DC"_guid;

  virtual HRESULT append(IUnknown* object, int reserved) = 0;
};

/// What a pattern hatch and a solid fill share: the area within some loops.
struct IKwDbArea : IUnknown {
  static constexpr GUID kIid = "5C1E83A7-2D49-4F60-B7A5-93E0D6F4182B"_guid;

  /// Only the point's z counts.
  virtual HRESULT getElevationPoint(IKwGePoint3d** out) = 0;
  virtual HRESULT setElevationPoint(IKwGePoint3d* point) = 0;
  virtual HRESULT getNormalVector(IKwGeVector3d** out) = 0;
  virtual HRESULT setNormalVector(IKwGeVector3d* normal) = 0;
  virtual HRESULT getAssociativeFlag(VARIANT_BOOL* out) = 0;
  virtual HRESULT setAssociativeFlag(VARIANT_BOOL associative) = 0;
  virtual HRESULT getPatternType(int* out) = 0;
  virtual HRESULT getHatchStyle(int* out) = 0;
  virtual HRESULT setHatchStyle(int style) = 0;

  virtual HRESULT getLoopCount(int* out) = 0;
  /// The type of the loops that are added from now on.
  virtual HRESULT setLoopType(long type) = 0;
  /// Copies the shapes of the curves. Fails, and adds nothing, for an object that is no curve or has no end.
  virtual HRESULT addLoop(IKwGeObjectCollection* curves) = 0;

  /// Null until one has been set.
  virtual HRESULT getPickPoint(IKwGePoint3d** out) = 0;
  virtual HRESULT setPickPoint(IKwGePoint3d* point) = 0;
  virtual HRESULT addPickPoint(IKwGePoint3d* point) = 0;
  virtual HRESULT getPickPointList(IKwGePointList** out) = 0;
};

struct IKwDbHatch : virtual IKwDbArea {
  static constexpr GUID kIid = "9EB4A83A-C6A9-4109-A163-5BC1684B3542"_guid;

  virtual HRESULT setPatternType(int type) = 0;
  /// Null while the hatch has none.
  virtual HRESULT getPatternName(BSTR* out) = 0;
  virtual HRESULT setPatternName(const wchar_t* name) = 0;
  virtual HRESULT getPatternDegrees(double* out) = 0;
  virtual HRESULT setPatternDegrees(double degrees) = 0;
  virtual HRESULT getPatternScale(double* out) = 0;
  virtual HRESULT setPatternScale(double scale) = 0;
  /// Fails, and changes nothing, unless the file is well formed and holds the named pattern.
  virtual HRESULT loadPatternFile(const wchar_t* path) = 0;
  virtual HRESULT evaluate(std::uint32_t* lineCount) = 0;
};

struct IKwDbSolid : virtual IKwDbArea {
  static constexpr GUID kIid = "CF739C0B-417E-4ADE-B2CE-627E1DE3F55E"_guid;

  /// As `addLoop`, in place of all earlier loops.
  virtual HRESULT setLoops(IKwGeObjectCollection* curves) = 0;
};
