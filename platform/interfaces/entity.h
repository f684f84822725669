#pragma once

#include <cstdint>

#include <platform/component/unknown.h>
#include <platform/interfaces/collections.h>

struct IKwColor;
struct IKwDbLayerTableRecord;
struct IKwDbLinetypeTableRecord;
struct IKwDbUCSTableRecord;
struct IKwGeExtents;
struct IKwGeMatrix3d;
struct IKwGePoint3d;
struct IKwZynObject;
struct SAFEARRAY;

enum ColorMethodCode : long {
  kColorCodeByLayer = 0,
  kColorCodeByBlock = 1,
  kColorCodeExplicit = 2,
  kColorCodeForeground = 7,
};

enum WeightMode : long {
  kWeightModeByLayer = 0,
  kWeightModeByBlock = 1,
  kWeightModeExplicit = 2,
  kWeightModeDefault = 3,
  /// This mode and those up to `kWeightModeLast` stand for the database's second default width.
  kWeightModeSecondDefault = 4,
  kWeightModeLast = 6,
};

/// The state that an entity's attribute data is given when its wrapper has built the graphics anew.
inline constexpr long kAttribStateRedrawn = 2;

/// An entity's layer, linetype, colour and line weight. Its colour word has red in the low byte, and widths are in
/// millimetres. The data that an entity hands out is live: what is set there is set on the entity.
struct IKwAttribData : IUnknown {
  static constexpr GUID kIid = "049091B9-E354-4C27-8031-238FCAB9EF9D"_guid;

  virtual HRESULT getLayerRecord(IKwDbLayerTableRecord** out) = 0;
  virtual HRESULT setLayerRecord(IKwDbLayerTableRecord* layer) = 0;
  virtual HRESULT getLinetypeRecord(IKwDbLinetypeTableRecord** out) = 0;
  virtual HRESULT setLinetypeRecord(IKwDbLinetypeTableRecord* linetype) = 0;
  virtual HRESULT getColorObject(IKwColor** out) = 0;
  virtual HRESULT setColorObject(IKwColor* color) = 0;
  virtual HRESULT getPackedColor(std::uint32_t* out) = 0;
  virtual HRESULT setPackedColor(std::uint32_t word) = 0;
  virtual HRESULT setColorMethodCode(long code) = 0;
  virtual HRESULT getWeightWidth(float* out) = 0;
  virtual HRESULT setWeightWidth(float width) = 0;
  virtual HRESULT getWeightMode(long* out) = 0;
  virtual HRESULT setWeightMode(long mode) = 0;
  virtual HRESULT setLinetypeScaleValue(float scale) = 0;
  virtual HRESULT copyFrom(IKwAttribData* source) = 0;
  virtual HRESULT setState(long state) = 0;
};

struct IKwGripPoint : IUnknown {
  static constexpr GUID kIid = "2F8D94A1-6C0B-47E3-95D2-A83B7E14C06F"_guid;

  virtual HRESULT getPoint(IKwGePoint3d** out) = 0;
};

struct IKwGripPointList : IKwListOf<IKwGripPoint> {
  static constexpr GUID kIid = "AAE2C69E-8128-40F7-8E3A-D11063D17334"_guid;

  virtual HRESULT append(IKwGripPoint* grip, int reserved) = 0;
};

/// The graphics of an entity, as simpler entities.
struct IKwGrpDispData : IUnknown {
  static constexpr GUID kIid = "94A7D3E8-51F2-4B6C-8D09-E27C4F85B1A3"_guid;

  /// After either of these the entity shows what it has been given, in place of its own shape.
  virtual HRESULT clear() = 0;
  virtual HRESULT addDrawable(IUnknown* entity) = 0;
  virtual HRESULT getDrawables(IKwDbObjColl** out) = 0;
};

struct IKwDbEntity : IUnknown {
  static constexpr GUID kIid = "6540AF3C-BDD4-46D5-954F-2C0DC3590465"_guid;

  virtual HRESULT getAttribData(IKwAttribData** out) = 0;
  /// Copies the data.
  virtual HRESULT setAttribData(IKwAttribData* data) = 0;
  virtual HRESULT getInvisibleFlag(VARIANT_BOOL* out) = 0;
  virtual HRESULT setInvisibleFlag(VARIANT_BOOL invisible) = 0;
  /// Called when the entity has been committed as new.
  virtual HRESULT entityCommitHook() = 0;

  /// Fails, and changes nothing, when the entity cannot take the shape that the matrix gives it.
  virtual HRESULT transformByMatrix(IKwGeMatrix3d* matrix) = 0;
  /// An entity without a shape answers a maximum below its minimum.
  virtual HRESULT getBox2d(double* minX, double* minY, double* maxX, double* maxY) = 0;
  virtual HRESULT getGeomExtents(IKwGeExtents** out) = 0;
  /// An object that stands for the entity's geometry, and answers the interfaces that the entity does.
  virtual HRESULT getGeometryObject(IUnknown** out) = 0;
  virtual HRESULT collectGripPoints(IKwDbUCSTableRecord* coordinateSystem, IKwGripPointList* list) = 0;
  /// New, simpler entities that together look like this one.
  virtual HRESULT explodeToList(IKwDbObjColl** out) = 0;
  /// `path` holds the 32-bit index of one of those pieces. The piece stays the entity's.
  virtual HRESULT getSubEntity(SAFEARRAY* path, IKwZynObject** out) = 0;

  /// Brings the graphics into line with the entity's data.
  virtual HRESULT updateGraphics() = 0;
  /// Empties the graphics, ready for `IKwGrpDispData::addDrawable`.
  virtual HRESULT resetGraphics() = 0;
  /// Answers `IKwGrpDispData`.
  virtual HRESULT getDisplayData(IUnknown** out) = 0;
};
