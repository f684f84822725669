#pragma once

#include <cstdint>

#include <platform/interfaces/dimension.h>

struct IKwRefPoint;

/// Along what a linear dimension measures: its rotation, or, as a new one does, the line through its points.
enum LinearOption : std::int32_t { kLinearRotated = 0, kLinearAligned = 1 };

struct IKwDbLinearDimension : IKwDbMovableTextDimension {
  static constexpr GUID kIid = "6A152BDB-FF45-44FB-9BFE-4D6EA2047115"_guid;

  /// The directions of the dimension line and of the extension lines.
  virtual HRESULT rotation(double* out) = 0;
  virtual HRESULT setRotation(double angle) = 0;
  virtual HRESULT oblique(double* out) = 0;
  virtual HRESULT setOblique(double angle) = 0;
  /// Where the first and the second extension line meet the dimension line.
  virtual HRESULT intLPoint(IKwGePoint3d** out) = 0;
  virtual HRESULT intRPoint(IKwGePoint3d** out) = 0;
  virtual HRESULT xLine1RefPoint(IKwRefPoint** out) = 0;
  virtual HRESULT setXLine1RefPoint(IKwRefPoint* point) = 0;
  virtual HRESULT xLine2RefPoint(IKwRefPoint** out) = 0;
  virtual HRESULT setXLine2RefPoint(IKwRefPoint* point) = 0;
  virtual HRESULT setLinearOption(std::int32_t option) = 0;
};

struct IKwDb2LineAngularDimension : IKwDbMovableTextDimension {
  static constexpr GUID kIid = "4F94EDCB-8B62-4E7F-915A-D65BE2BE0938"_guid;

  virtual HRESULT xLine1StartRefPoint(IKwRefPoint** out) = 0;
  virtual HRESULT setXLine1StartRefPoint(IKwRefPoint* point) = 0;
  virtual HRESULT xLine1EndRefPoint(IKwRefPoint** out) = 0;
  virtual HRESULT setXLine1EndRefPoint(IKwRefPoint* point) = 0;
  virtual HRESULT xLine2StartRefPoint(IKwRefPoint** out) = 0;
  virtual HRESULT setXLine2StartRefPoint(IKwRefPoint* point) = 0;
  virtual HRESULT xLine2EndRefPoint(IKwRefPoint** out) = 0;
  virtual HRESULT setXLine2EndRefPoint(IKwRefPoint* point) = 0;
};

/// The points of the two kinds that span a sector. It has no id of its own.
struct IKwDbSectorDimension : virtual IKwDbDimension {
  virtual HRESULT centerRefPoint(IKwRefPoint** out) = 0;
  virtual HRESULT setCenterRefPoint(IKwRefPoint* point) = 0;
  virtual HRESULT xLine1RefPoint(IKwRefPoint** out) = 0;
  virtual HRESULT setXLine1RefPoint(IKwRefPoint* point) = 0;
  virtual HRESULT xLine2RefPoint(IKwRefPoint** out) = 0;
  virtual HRESULT setXLine2RefPoint(IKwRefPoint* point) = 0;
};

struct IKwDb3PointAngularDimension : IKwDbSectorDimension, IKwDbMovableTextDimension {
  static constexpr GUID kIid = "62238154-01FB-4385-A4B9-C03FEAACDB7A"_guid;
};

struct IKwDbArcDimension : IKwDbSectorDimension {
  static constexpr GUID kIid = "BE58F001-F2C0-4121-B66A-CD9BC0ACBD6C"_guid;
};

// Each `create` completes a new dimension. Its extent point becomes the dimension position, and its last three texts
// are the prefix, the postfix and the note. The bundled host measures for itself, and uses neither
// the value nor the two integers.

struct IKwDbRadialDimension : virtual IKwDbDimension {
  static constexpr GUID kIid = "A782EC60-4839-4A0A-A3B9-05168ABC8880"_guid;

  virtual HRESULT chordRefPoint(IKwRefPoint** out) = 0;
  virtual HRESULT setChordRefPoint(IKwRefPoint* point) = 0;
  virtual HRESULT setCenterRefPoint(IKwRefPoint* point) = 0;
  virtual HRESULT centerPoint(IKwGePoint3d** out) = 0;
  virtual HRESULT setCenterPoint(IKwGePoint3d* point) = 0;
  virtual HRESULT create(IKwRefPoint* chord, IKwRefPoint* center, IKwGePoint3d* extent, IKwGePoint3d* centerPoint,
                         std::int32_t, double radius, const wchar_t* text, IKwDbDimStyleTableRecord* style,
                         std::int32_t, const wchar_t* prefix, const wchar_t* postfix, const wchar_t* note) = 0;
};

struct IKwDbDiametricDimension : virtual IKwDbDimension {
  static constexpr GUID kIid = "83166ECB-EC3F-41DA-9502-1C63B6FCC8E9"_guid;

  virtual HRESULT chordRefPoint(IKwRefPoint** out) = 0;
  virtual HRESULT setChordRefPoint(IKwRefPoint* point) = 0;
  virtual HRESULT farChordRefPoint(IKwRefPoint** out) = 0;
  virtual HRESULT setFarChordRefPoint(IKwRefPoint* point) = 0;
  virtual HRESULT create(IKwRefPoint* chord, IKwRefPoint* farChord, IKwGePoint3d* extent, std::int32_t, double diameter,
                         const wchar_t* text, IKwDbDimStyleTableRecord* style, std::int32_t, const wchar_t* prefix,
                         const wchar_t* postfix, const wchar_t* note) = 0;
};
