#pragma once

#include <cstddef>
#include <cstdint>

#include <platform/component/bstr.h>
#include <platform/component/unknown.h>
#include <platform/component/variant.h>

struct IKwDbDimStyleTableRecord;
struct IKwDbDimTolerance;
struct IKwDbObject;
struct IKwGePoint3d;

/// The most characters that `IKwDbDimension::formattedValueText` hands out.
inline constexpr std::size_t kLongestFormattedValue = 255;

/// What every dimension answers. The interface of each kind extends it.
struct IKwDbDimension : IUnknown {
  static constexpr GUID kIid = "3C2F688C-E227-4845-92BA-BCB8A5CB218C"_guid;

  /// In drawing units, or in radians.
  virtual HRESULT measurement(double* out) = 0;
  /// The text that the dimension makes of its measurement.
  virtual HRESULT measuredText(BSTR* out) = 0;
  /// The text that it would make of the value last given to `setFormatValue`.
  virtual HRESULT formattedValueText(BSTR* out) = 0;
  virtual HRESULT setFormatValue(double value) = 0;

  /// The user's text, which unless it is empty stands in place of the default one.
  virtual HRESULT dimensionText(BSTR* out) = 0;
  virtual HRESULT setDimensionText(BSTR text) = 0;
  /// Whether the default text is the leader text rather than the measured one.
  virtual HRESULT usesLeaderText(VARIANT_BOOL* out) = 0;
  virtual HRESULT leaderText(BSTR* out) = 0;
  virtual HRESULT setLeaderText(BSTR text) = 0;
  virtual HRESULT dimensionPrefix(BSTR* out) = 0;
  virtual HRESULT setDimensionPrefix(BSTR text) = 0;
  virtual HRESULT dimensionPostfix(BSTR* out) = 0;
  virtual HRESULT setDimensionPostfix(BSTR text) = 0;
  virtual HRESULT dimensionNoteText(BSTR* out) = 0;
  virtual HRESULT setDimensionNoteText(BSTR text) = 0;
  /// Null for none.
  virtual HRESULT dimensionTolerance(IKwDbDimTolerance** out) = 0;
  virtual HRESULT setDimensionTolerance(IKwDbDimTolerance* tolerance) = 0;

  /// A point of the dimension line or arc, or the location of a mechanical dimension.
  virtual HRESULT dimPosition(IKwGePoint3d** out) = 0;
  virtual HRESULT setDimPosition(IKwGePoint3d* point) = 0;
  virtual HRESULT textPosition(IKwGePoint3d** out) = 0;
  virtual HRESULT setTextPosition(IKwGePoint3d* point) = 0;
  virtual HRESULT textRotation(double* out) = 0;
  virtual HRESULT setTextRotation(double angle) = 0;
  /// Whether a leader ties a text that has been moved to the dimension line.
  virtual HRESULT setTextLeader(VARIANT_BOOL on) = 0;

  virtual HRESULT dimensionStyle(IKwDbDimStyleTableRecord** out) = 0;
  virtual HRESULT setDimensionStyle(IKwDbDimStyleTableRecord* style) = 0;
  /// A record in no drawing, which holds the style's values with this dimension's overrides on top.
  virtual HRESULT effectiveDimStyle(IKwDbDimStyleTableRecord** out) = 0;
  /// `variable` is one of `zyn::dim_override`.
  virtual HRESULT setDimVarOverride(std::int32_t variable, VARIANT value) = 0;
  /// Gives the dimension all the values of `source`. Its style stays its style, and does not change.
  virtual HRESULT replaceDimStyleData(IKwDbDimStyleTableRecord* style, IKwDbDimStyleTableRecord* source) = 0;
  virtual HRESULT setPaperScale(double scale) = 0;

  /// Follows the points, the text and the style of a new dimension.
  virtual HRESULT completeConstruction() = 0;
  /// Keeps a block of the dimension's graphics, which belongs to no drawing, for as long as the dimension lasts.
  virtual HRESULT keepGraphicsBlock(IKwDbObject* block) = 0;
};

/// Any other number counts as `kTextAtSetPosition`.
enum TextPositionMethod : std::int32_t { kTextAtDefaultPosition = 0, kTextAtSetPosition = 1 };

/// What the kinds share whose text stands at its set position only when it is told to. It has no id of its own.
struct IKwDbMovableTextDimension : virtual IKwDbDimension {
  virtual HRESULT textPositionMethod(std::int32_t* out) = 0;
  virtual HRESULT setTextPositionMethod(std::int32_t method) = 0;
};
