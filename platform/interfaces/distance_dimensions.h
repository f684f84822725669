#pragma once

#include <cstdint>

#include <platform/interfaces/dimension.h>

struct IKwRefPoint;

// Each `create` completes a new dimension. The bundled host measures for itself, and has no use for the value, the
// angles and the arguments that have no name.

struct IKwDbRadialDimensionLarge : virtual IKwDbDimension {
  static constexpr GUID kIid = "E7EBBB77-4D0D-4B8D-9B4E-07B55DDCEF16"_guid;

  virtual HRESULT chordRefPoint(IKwRefPoint** out) = 0;
  virtual HRESULT setChordRefPoint(IKwRefPoint* point) = 0;
  /// Null until one has been set.
  virtual HRESULT overrideCenterRefPoint(IKwRefPoint** out) = 0;
  virtual HRESULT setOverrideCenterRefPoint(IKwRefPoint* point) = 0;
  virtual HRESULT centerPoint(IKwGePoint3d** out) = 0;
  virtual HRESULT setCenterPoint(IKwGePoint3d* point) = 0;
  /// The ends of the jog: on the chord point's side, and on the override centre's.
  virtual HRESULT jogPoint(IKwGePoint3d** out) = 0;
  virtual HRESULT setJogPoint(IKwGePoint3d* point) = 0;
  virtual HRESULT secondJogPoint(IKwGePoint3d** out) = 0;
  virtual HRESULT setSecondJogPoint(IKwGePoint3d* point) = 0;
  virtual HRESULT create(IKwRefPoint* chord, IKwGePoint3d* jog, IKwGePoint3d* secondJog, IKwRefPoint* overrideCenter,
                         IKwGePoint3d* center, double radius, const wchar_t* text, IKwDbDimStyleTableRecord* style,
                         std::int32_t, const wchar_t* prefix, const wchar_t* postfix, const wchar_t* note) = 0;
};

struct IKwDbDimHalf : virtual IKwDbDimension {
  static constexpr GUID kIid = "88BB13FC-2E2D-4600-BBF7-E0EE4AF48EBD"_guid;

  /// The second of the two points.
  virtual HRESULT setRightPoint(IKwGePoint3d* point) = 0;
  virtual HRESULT extLength(double* out) = 0;
  virtual HRESULT setExtLength(double length) = 0;
  virtual HRESULT create(IKwRefPoint* first, IKwRefPoint* second, IKwGePoint3d* position, double oblique,
                         double rotation, double, std::int32_t, double value, const wchar_t* text,
                         IKwDbDimStyleTableRecord* style, std::int32_t, const wchar_t* prefix, const wchar_t* postfix,
                         const wchar_t* note) = 0;
};

struct IKwDbDimRay : virtual IKwDbDimension {
  static constexpr GUID kIid = "B0C74FB2-C96B-4102-B010-789776B2EC82"_guid;

  virtual HRESULT dragTxtLoc(long* out) = 0;
  virtual HRESULT setDragTxtLoc(long location) = 0;
  virtual HRESULT xLine1Start(IKwRefPoint** out) = 0;
  virtual HRESULT setXLine1Start(IKwRefPoint* point) = 0;
  virtual HRESULT xLine1End(IKwRefPoint** out) = 0;
  virtual HRESULT setXLine1End(IKwRefPoint* point) = 0;
  virtual HRESULT create(IKwRefPoint* start, IKwRefPoint* end, IKwGePoint3d* textPoint, std::int32_t, double value,
                         const wchar_t* text, IKwDbDimStyleTableRecord* style, std::int32_t, std::int32_t, std::int32_t,
                         std::int32_t) = 0;
};
