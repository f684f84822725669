#pragma once

#include <platform/component/unknown.h>

struct IKwAttributeCollection;
struct IKwDbBlockTableRecord;
struct IKwDbObjColl;
struct IKwGeMatrix3d;
struct IKwGePoint3d;

/// A block placed in a drawing. A layout is one too: it places a sheet's block.
struct IKwDbBlockReference : IUnknown {
  static constexpr GUID kIid = "7403580E-CB2F-4A11-B3F6-F649F277562E"_guid;

  virtual HRESULT getBlockRecord(IKwDbBlockTableRecord** out) = 0;
  virtual HRESULT setBlockRecord(IKwDbBlockTableRecord* block) = 0;

  virtual HRESULT getPosition(IKwGePoint3d** out) = 0;
  virtual HRESULT setPosition(IKwGePoint3d* position) = 0;
  virtual HRESULT getRotation(double* out) = 0;
  virtual HRESULT setRotation(double angle) = 0;
  virtual HRESULT getScaleX(double* out) = 0;
  virtual HRESULT setScaleX(double factor) = 0;
  virtual HRESULT getScaleY(double* out) = 0;
  virtual HRESULT setScaleY(double factor) = 0;
  virtual HRESULT getScaleZ(double* out) = 0;
  virtual HRESULT setScaleZ(double factor) = 0;
  /// From the block's coordinates to those in which the reference and its attributes stand.
  virtual HRESULT getBlockTransform(IKwGeMatrix3d** out) = 0;

  /// The attributes that are not erased; null when there are none.
  virtual HRESULT getAttributeCollection(IKwAttributeCollection** out) = 0;
  /// All of them, and never null. An attribute that is appended here becomes the reference's.
  virtual HRESULT getAttributeObjects(IKwDbObjColl** out) = 0;
};
