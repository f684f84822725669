#pragma once

#include <cstdint>

#include <platform/interfaces/dimension.h>

struct IKwRefPoint;

// Each `create` completes a new dimension. The bundled host has no use for the arguments that have no name and, but for
// the origin dimension, measures for itself.

enum OrdinateAxis : std::int32_t { kOrdinateX = 0, kOrdinateY = 1 };

struct IKwDbOrdinateDimension : virtual IKwDbDimension {
  static constexpr GUID kIid = "B5F6A2DF-B97B-4E2E-9ABE-44A94F2D054C"_guid;

  virtual HRESULT definingRefPoint(IKwRefPoint** out) = 0;
  virtual HRESULT setDefiningRefPoint(IKwRefPoint* point) = 0;
  virtual HRESULT originPoint(IKwGePoint3d** out) = 0;
  virtual HRESULT setOriginPoint(IKwGePoint3d* point) = 0;
  virtual HRESULT setAxis(std::int32_t axis) = 0;
  virtual HRESULT axis(std::int32_t* out) = 0;
  virtual HRESULT leaderEndPoint(IKwGePoint3d** out) = 0;
  virtual HRESULT setLeaderEndPoint(IKwGePoint3d* point) = 0;
  /// The leader's last stretch begins at `elbow`, which becomes the dimension position. The bundled host works out the
  /// elbow's foot and the text point anew whenever it draws.
  virtual HRESULT create(IKwRefPoint* defining, IKwGePoint3d* foot, IKwGePoint3d* elbow, IKwGePoint3d* textPoint,
                         IKwGePoint3d* origin, double, std::int32_t, double value, const wchar_t* text,
                         IKwDbDimStyleTableRecord* style, std::int32_t, std::int32_t axis, std::int32_t, std::int32_t,
                         std::int32_t, std::int32_t) = 0;
};

/// A hole position takes every direction but `kDirectionX` for y, and the others every one but `kDirectionY` for x.
enum CoordinateDirection : long { kDirectionX = 0, kDirectionY = 1, kDirectionTurnedY = 2 };

/// The sign flag that drops a value's sign.
inline constexpr long kSignDropped = 1;

/// What the four kinds below share.
struct IKwDbCoordinateDimension : virtual IKwDbDimension {
  static constexpr GUID kIid = "E94C1A67-2F08-4D3B-87A5-C3B6905D41FE"_guid;

  virtual HRESULT startPoint(IKwRefPoint** out) = 0;
  virtual HRESULT setStartPoint(IKwRefPoint* point) = 0;
  virtual HRESULT ucsOrign(IKwGePoint3d** out) = 0;
  virtual HRESULT setUcsOrign(IKwGePoint3d* point) = 0;
  virtual HRESULT ucsAngle(double* out) = 0;
  virtual HRESULT setUcsAngle(double angle) = 0;
  virtual HRESULT setDirection(long direction) = 0;
  virtual HRESULT direction(long* out) = 0;
  virtual HRESULT setSignFlag(long flag) = 0;
  virtual HRESULT signFlag(long* out) = 0;
  virtual HRESULT setDrawOrignPoint(VARIANT_BOOL on) = 0;
  virtual HRESULT drawOrignPoint(VARIANT_BOOL* out) = 0;
  virtual HRESULT setOrignArrow(long arrow) = 0;
  virtual HRESULT orignArrow(long* out) = 0;
};

struct IKwDbDimCoord : virtual IKwDbCoordinateDimension {
  static constexpr GUID kIid = "2625E87C-DD55-4F06-A845-9169DB4DD7AD"_guid;

  virtual HRESULT create(IKwRefPoint* start, IKwGePoint3d* location, IKwGePoint3d* origin, double ucsAngle,
                         double value, std::int32_t, long, IKwDbDimStyleTableRecord* style, std::int32_t,
                         long direction, long signFlag, const wchar_t* prefix, const wchar_t* postfix,
                         const wchar_t* note) = 0;
};

struct IKwDbDimHolePos : virtual IKwDbCoordinateDimension {
  static constexpr GUID kIid = "D2268B2E-A1E7-4B16-92D8-269105866357"_guid;

  virtual HRESULT create(IKwRefPoint* start, IKwGePoint3d* location, IKwGePoint3d* origin, double ucsAngle,
                         double value, std::int32_t, IKwDbDimStyleTableRecord* style, std::int32_t, long direction,
                         long signFlag, const wchar_t* prefix, const wchar_t* postfix, const wchar_t* note) = 0;
};

struct IKwDbDimOriAlign : virtual IKwDbCoordinateDimension {
  static constexpr GUID kIid = "7BFC2939-444F-4419-BA41-77423A0B75AC"_guid;

  virtual HRESULT alignPoint(IKwGePoint3d** out) = 0;
  virtual HRESULT setAlignPoint(IKwGePoint3d* point) = 0;
  virtual HRESULT dimLineOn(long* out) = 0;
  virtual HRESULT setDimLineOn(long on) = 0;
  virtual HRESULT arrowOn(long* out) = 0;
  virtual HRESULT setArrowOn(long on) = 0;
};

struct IKwDbDimOrigin : virtual IKwDbCoordinateDimension {
  static constexpr GUID kIid = "E2368B89-5FA9-4D5A-B227-C8BEE1A1402F"_guid;

  virtual HRESULT bidirectionalText(VARIANT_BOOL* out) = 0;
  virtual HRESULT setBidirectionalText(VARIANT_BOOL on) = 0;
  virtual HRESULT create(IKwRefPoint* start, IKwGePoint3d* location, VARIANT_BOOL bidirectionalText,
                         IKwGePoint3d* origin, double ucsAngle, double value, const wchar_t* text,
                         IKwDbDimStyleTableRecord* style, std::int32_t, const wchar_t* prefix, const wchar_t* postfix,
                         const wchar_t* note) = 0;
};
