#pragma once

#include <cstdint>

#include <platform/component/bstr.h>
#include <platform/component/variant.h>
#include <platform/interfaces/point_list.h>
#include <platform/interfaces/ref_point.h>
#include <platform/interfaces/symbol_styles.h>

// The engineering symbols. Their codes are those of symbol_codes.h.

/// What the interfaces of all symbols share. It has no id of its own.
template <class StyleRecord>
struct IKwDbSymbolOf : IUnknown {
  using Style = StyleRecord;

  virtual HRESULT getStyle(Style** out) = 0;
  /// Null leaves the symbol without a style.
  virtual HRESULT setStyle(Style* style) = 0;
  virtual HRESULT setPaperScale(double scale) = 0;
};

/// The same for the symbols that can have a leader.
template <class StyleRecord>
struct IKwDbLeaderSymbolOf : IKwDbSymbolOf<StyleRecord> {
  virtual HRESULT getStartPoint(IKwRefPoint** out) = 0;
  virtual HRESULT setStartPoint(IKwRefPoint* point) = 0;
  virtual HRESULT getLeaderPoints(IKwGePointList** out) = 0;
  virtual HRESULT setLeaderPoints(IKwGePointList* points) = 0;
};

/// The same for the symbols that stand on a surface unless they have been given a leader.
template <class StyleRecord>
struct IKwDbSurfaceSymbolOf : IKwDbLeaderSymbolOf<StyleRecord> {
  virtual HRESULT getLeaderLine(VARIANT_BOOL* out) = 0;
  virtual HRESULT setLeaderLine(VARIANT_BOOL on) = 0;
  virtual HRESULT getHideFlag(std::uint8_t* out) = 0;
  virtual HRESULT setHideFlag(std::uint8_t flag) = 0;
  virtual HRESULT getLeaderStartMode(std::int16_t* out) = 0;
  virtual HRESULT setLeaderStartMode(std::int16_t code) = 0;
  virtual HRESULT getUpCaption(BSTR* out) = 0;
  virtual HRESULT setUpCaption(BSTR text) = 0;
  virtual HRESULT getDownCaption(BSTR* out) = 0;
  virtual HRESULT setDownCaption(BSTR text) = 0;
};

struct IKwDbDimRough : IKwDbSurfaceSymbolOf<IKwDbRoughStyleTableRecord> {
  static constexpr GUID kIid = "5C53CE46-A5EA-4846-9F08-9715C063EF7F"_guid;

  virtual HRESULT getSymbol(std::int16_t* out) = 0;
  virtual HRESULT setSymbol(std::int16_t code) = 0;
  virtual HRESULT getSameRequirement(VARIANT_BOOL* out) = 0;
  virtual HRESULT setSameRequirement(VARIANT_BOOL on) = 0;
  virtual HRESULT getVein(std::int16_t* out) = 0;
  virtual HRESULT setVein(std::int16_t code) = 0;
  virtual HRESULT getUpValue(BSTR* out) = 0;
  virtual HRESULT setUpValue(BSTR text) = 0;
  virtual HRESULT getDownValue(BSTR* out) = 0;
  virtual HRESULT setDownValue(BSTR text) = 0;
  virtual HRESULT getExcess(BSTR* out) = 0;
  virtual HRESULT setExcess(BSTR text) = 0;
  virtual HRESULT getMinRough(BSTR* out) = 0;
  virtual HRESULT setMinRough(BSTR text) = 0;
  virtual HRESULT getAngle(double* out) = 0;
  virtual HRESULT setAngle(double angle) = 0;
  virtual HRESULT getLocPoint(IKwRefPoint** out) = 0;
  virtual HRESULT setLocPoint(IKwRefPoint* point) = 0;
};

/// Its fields are those of `_TAG_ZYNWELDITEM`, counted from 1.
struct IKwWeldItem : IUnknown {
  static constexpr GUID kIid = "E4A1754E-5F15-48D0-A99B-EAAD197BF505"_guid;

  virtual HRESULT setField1(std::int32_t code) = 0;
  virtual HRESULT setField2(std::int32_t code) = 0;
  virtual HRESULT setField3(std::int32_t code) = 0;
  virtual HRESULT setField4(std::int32_t code) = 0;
  virtual HRESULT setField5(std::int32_t code) = 0;
  virtual HRESULT setField6(std::int32_t code) = 0;
  virtual HRESULT setField7(std::int16_t code) = 0;
  virtual HRESULT setField8(BSTR text) = 0;
  virtual HRESULT setField9(BSTR text) = 0;
  virtual HRESULT setField10(BSTR text) = 0;
  virtual HRESULT setField11(BSTR text) = 0;
  virtual HRESULT setField12(BSTR text) = 0;
  virtual HRESULT setField13(BSTR text) = 0;
  virtual HRESULT setField14(BSTR text) = 0;
  virtual HRESULT setField15(BSTR text) = 0;
  virtual HRESULT setField16(BSTR text) = 0;
  virtual HRESULT setField17(BSTR text) = 0;
  virtual HRESULT setField18(BSTR text) = 0;
  virtual HRESULT setField19(BSTR text) = 0;
  virtual HRESULT setField21(VARIANT_BOOL on) = 0;
  virtual HRESULT setField20(BSTR text) = 0;
  virtual HRESULT setField22(std::int32_t code) = 0;
};

struct IKwWeldItemList : IUnknown {
  static constexpr GUID kIid = "5D70DC8C-BF4D-471A-9724-0F4CFD0EE9DE"_guid;

  virtual HRESULT append(IKwWeldItem* item, int reserved) = 0;
};

struct IKwDbDimWeld : IKwDbLeaderSymbolOf<IKwDbWeldStyleTableRecord> {
  static constexpr GUID kIid = "D5747982-6619-4C9E-BC6F-BF07AD71727E"_guid;

  virtual HRESULT setItems(IKwWeldItemList* items) = 0;
  virtual HRESULT getDirection(std::int16_t* out) = 0;
  virtual HRESULT setDirection(std::int16_t code) = 0;
};

/// A row of a tolerance frame. Its fields are those of `_TAG_ZYNGEOTOLITEM`, counted from 1.
struct IKwGeoTolItem : IUnknown {
  static constexpr GUID kIid = "82C6A9F0-A9F2-40A9-9358-2E4DE86A1BB7"_guid;

  virtual HRESULT setField1(std::int32_t code) = 0;
  virtual HRESULT setField2(BSTR text) = 0;
  virtual HRESULT setField3(BSTR text) = 0;
  virtual HRESULT setField4(BSTR text) = 0;
  virtual HRESULT setField8(BSTR text) = 0;
  virtual HRESULT setField9(BSTR text) = 0;
  virtual HRESULT setField10(BSTR text) = 0;
  virtual HRESULT setField5(BSTR text) = 0;
  virtual HRESULT setField6(BSTR text) = 0;
  virtual HRESULT setField7(BSTR text) = 0;
};

struct IKwGeoTolItemList : IUnknown {
  static constexpr GUID kIid = "72F5141F-60CF-4B46-A8BE-40226F757C80"_guid;

  virtual HRESULT getCount(unsigned* out) = 0;
  virtual HRESULT append(IKwGeoTolItem* row, int reserved) = 0;
};

struct IKwDbDimGeoTol : IKwDbLeaderSymbolOf<IKwDbGeoTolStyleTableRecord> {
  static constexpr GUID kIid = "A97BF283-14E8-46E4-8617-22D8DCBFC48D"_guid;

  virtual HRESULT getDirection(std::int16_t* out) = 0;
  virtual HRESULT setDirection(std::int16_t code) = 0;
  virtual HRESULT getTopNote(BSTR* out) = 0;
  virtual HRESULT setTopNote(BSTR text) = 0;
  virtual HRESULT getBottomNote(BSTR* out) = 0;
  virtual HRESULT setBottomNote(BSTR text) = 0;
  virtual HRESULT getAllRoundSymbol(VARIANT_BOOL* out) = 0;
  virtual HRESULT setAllRoundSymbol(VARIANT_BOOL on) = 0;
  /// The live list: what is appended to it is appended to the frame.
  virtual HRESULT getRows(IKwGeoTolItemList** out) = 0;
  virtual HRESULT setRows(IKwGeoTolItemList* rows) = 0;
};

/// What a datum can override of its style. Both values are `VT_I2`.
enum class DatumOverride : std::int32_t { kFrameStyle = 4, kFootStyle = 8 };

struct IKwDbDimDatum : IKwDbSurfaceSymbolOf<IKwDbDatumStyleTableRecord> {
  static constexpr GUID kIid = "E722BEFA-7324-4506-AE4A-634F165801B1"_guid;

  virtual HRESULT getDatumAim(std::int32_t* out) = 0;
  virtual HRESULT setDatumAim(std::int32_t code) = 0;
  virtual HRESULT getDatumMode(std::int32_t* out) = 0;
  virtual HRESULT setDatumMode(std::int32_t code) = 0;
  virtual HRESULT getDatumName(BSTR* out) = 0;
  virtual HRESULT setDatumName(BSTR text) = 0;
  virtual HRESULT getLocPoint(IKwGePoint3d** out) = 0;
  virtual HRESULT setLocPoint(IKwGePoint3d* point) = 0;
  virtual HRESULT getSymbolAngle(double* out) = 0;
  virtual HRESULT setSymbolAngle(double angle) = 0;
  virtual HRESULT getBasePoint(IKwRefPoint** out) = 0;
  virtual HRESULT setBasePoint(IKwRefPoint* point) = 0;
  /// Fails while the symbol has no such override.
  virtual HRESULT getOverride(DatumOverride id, VARIANT* out) = 0;
  virtual HRESULT setOverride(DatumOverride id, VARIANT value) = 0;
};

struct IKwDbDimCuts : IKwDbSymbolOf<IKwDbCutsStyleTableRecord> {
  static constexpr GUID kIid = "8B9A3E83-2369-4E05-B958-6474DEE34C16"_guid;

  virtual HRESULT getCutsPoints(IKwGePointList** out) = 0;
  virtual HRESULT setCutsPoints(IKwGePointList* points) = 0;
  virtual HRESULT addPoint(IKwGePoint3d* point) = 0;
  virtual HRESULT addText(IKwGePoint3d* point, BSTR text) = 0;
  /// Both fail beyond the last index.
  virtual HRESULT getPointAt(unsigned index, IKwGePoint3d** out) = 0;
  virtual HRESULT getTextAt(unsigned index, IKwGePoint3d** point, BSTR* text) = 0;
  virtual HRESULT getArrowDir(std::int16_t* out) = 0;
  virtual HRESULT setArrowDir(std::int16_t code) = 0;
  virtual HRESULT getStartArrowPoint(IKwGePoint3d** out) = 0;
  virtual HRESULT setStartArrowPoint(IKwGePoint3d* point) = 0;
  virtual HRESULT getEndArrowPoint(IKwGePoint3d** out) = 0;
  virtual HRESULT setEndArrowPoint(IKwGePoint3d* point) = 0;
  virtual HRESULT getType(std::int32_t* out) = 0;
  virtual HRESULT setType(std::int32_t code) = 0;
  virtual HRESULT getRotateAngle(double* out) = 0;
  virtual HRESULT setRotateAngle(double angle) = 0;
};
