#pragma once

#include <cstdint>

#include <platform/component/bstr.h>
#include <platform/component/unknown.h>

struct IKwDbObject;
struct IKwDbTextStyleTableRecord;
struct IKwGeExtents;
struct IKwGePoint3d;
struct IKwRefPoint;

/// The point of a text that lies at its position: three times the row, from the top, plus the column, from the left.
enum TextAlignmentCode : long {
  kAlignTopLeft = 0,
  kAlignMiddleCenter = 4,
  kAlignBottomLeft = 6,
  kAlignBottomRight = 8,
};

/// Any value but `kBackgroundFillOff` means on.
enum BackgroundFillFlag : std::int32_t { kBackgroundFillOn = 0, kBackgroundFillOff = 1 };

/// How a text's lines are spaced. Any value but `kLayoutFixedSpacing` means the minimum.
enum LayoutSetting : std::int32_t { kLayoutMinimumSpacing = 0, kLayoutFixedSpacing = 1 };

/// What texts, multiline texts, attributes and attribute definitions answer.
struct IKwDbText : IUnknown {
  static constexpr GUID kIid = "8DA95426-75A0-4EED-ADAB-3550991A9033"_guid;

  /// With their formatting codes.
  virtual HRESULT getContents(BSTR* out) = 0;
  virtual HRESULT setContents(BSTR contents) = 0;
  /// The characters that the contents show. `flag` is always 0.
  virtual HRESULT getText(int flag, BSTR* out) = 0;
  /// What a text that only serves for measuring is to lay out, and in which font.
  virtual HRESULT setDisplayText(const wchar_t* text) = 0;
  virtual HRESULT setFontName(const wchar_t* name) = 0;

  virtual HRESULT getPosition(IKwGePoint3d** out) = 0;
  virtual HRESULT setPosition(IKwGePoint3d* position) = 0;
  virtual HRESULT getRotation(double* out) = 0;
  virtual HRESULT setRotation(double angle) = 0;
  virtual HRESULT getAlignment(long* out) = 0;
  virtual HRESULT setAlignment(long code) = 0;
  virtual HRESULT getTextHeight(double* out) = 0;
  virtual HRESULT setTextHeight(double height) = 0;
  virtual HRESULT getStyleObject(IKwDbTextStyleTableRecord** out) = 0;
  virtual HRESULT setTextStyle(IKwDbTextStyleTableRecord* style) = 0;

  /// The frame of a multiline text.
  virtual HRESULT getBoxWidth(double* out) = 0;
  virtual HRESULT setBoxWidth(double width) = 0;
  virtual HRESULT getBoxHeight(double* out) = 0;
  virtual HRESULT setBoxHeight(double height) = 0;
  virtual HRESULT getLineSpacingFactor(double* out) = 0;
  virtual HRESULT setLineSpacingFactor(double factor) = 0;
  virtual HRESULT getLayoutSetting(std::int32_t* out) = 0;
  virtual HRESULT setLayoutSetting(std::int32_t setting) = 0;
  virtual HRESULT getBackgroundFill(std::int32_t* out) = 0;
  virtual HRESULT setBackgroundFill(std::int32_t flag) = 0;

  /// The upright box of the laid-out text; a new object each time.
  virtual HRESULT getBoundingBox(IKwGeExtents** out) = 0;
  /// Writes x, y and z of each corner of the rectangle that turns with the text, and the number of values written.
  virtual HRESULT getBoundingCoordinates(double* coordinates, int* count) = 0;
  /// The length of the longest line.
  virtual HRESULT measuredWidth(double* out) = 0;
};

/// The room in the buffer of `IKwDbText::getBoundingCoordinates`.
inline constexpr int kMaxBoundingCoordinates = 12;

/// A text that is laid along a curve.
struct IKwDbCurveText : IUnknown {
  static constexpr GUID kIid = "9A8FAA25-2FE6-4318-9E9F-D2BCCB590D7D"_guid;

  virtual HRESULT getReferencedPoint(IKwRefPoint** out) = 0;
  virtual HRESULT setReferencedPoint(IKwRefPoint* point) = 0;
  virtual HRESULT getOffset(double* out) = 0;
  virtual HRESULT setOffset(double distance) = 0;
  virtual HRESULT getStartParam(double* out) = 0;
  virtual HRESULT setStartParam(double param) = 0;
  virtual HRESULT getMiddleParam(double* out) = 0;
  virtual HRESULT setMiddleParam(double param) = 0;
  virtual HRESULT getEndParam(double* out) = 0;
  virtual HRESULT setEndParam(double param) = 0;
  virtual HRESULT getTextHeight(double* out) = 0;
  virtual HRESULT setTextHeight(double height) = 0;
  virtual HRESULT getSpaceFactor(double* out) = 0;
  virtual HRESULT setSpaceFactor(double factor) = 0;
  virtual HRESULT getReversedCharacters(VARIANT_BOOL* out) = 0;
  virtual HRESULT setReversedCharacters(VARIANT_BOOL reversed) = 0;
  virtual HRESULT getAlignMode(short* out) = 0;
  virtual HRESULT setAlignMode(short mode) = 0;
  virtual HRESULT getConvexSide(short* out) = 0;
  virtual HRESULT setConvexSide(short side) = 0;
  virtual HRESULT getTextDirection(short* out) = 0;
  virtual HRESULT setTextDirection(short direction) = 0;
  virtual HRESULT getTextStyle(IKwDbTextStyleTableRecord** out) = 0;
  virtual HRESULT setTextStyle(IKwDbTextStyleTableRecord* style) = 0;
  virtual HRESULT getContents(BSTR* out) = 0;
  virtual HRESULT setContents(BSTR contents) = 0;
  virtual HRESULT getReferencedCurve(IKwDbObject** out) = 0;
  virtual HRESULT setReferencedCurve(IKwDbObject* curve) = 0;
};
