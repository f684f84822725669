#pragma once

#include <cstdint>
#include <span>

#include <platform/component/bstr.h>
#include <platform/component/unknown.h>
#include <platform/runtime/stub.h>

struct IKwColor;
struct IKwDbBlockReference;
struct IKwDbContainer;
struct IKwDbDimStyleTableRecord;
struct IKwDbLayerTableRecord;
struct IKwDbLinetypeTableRecord;
struct IKwDbObjColl;
struct IKwDbPaperTableRecord;
struct IKwDbTextStyleTableRecord;
struct IKwDbUCSTableRecord;

inline constexpr int kModelSpaceLayoutIndex = -1;
/// In these space modes model space is known to the layout manager rather than to the database.
inline constexpr int kFirstManagedSpaceMode = 2;
inline constexpr int kLastManagedSpaceMode = 5;

struct IKwLayoutManager : IUnknown {
  static constexpr GUID kIid = "6C1F85B7-A04D-4293-9E76-38B5D2C0E4F9"_guid;

  virtual HRESULT getCurrentLayout(IKwDbBlockReference** out) = 0;
  virtual HRESULT getModelSpaceLayout(IKwDbBlockReference** out) = 0;
};

/// The widths, in millimetres, of the line-weight modes that ask for a default.
struct IKwLineWeightDefaults : IUnknown {
  static constexpr GUID kIid = "D87E3A05-4B91-46CA-B2F3-160A9C7E5D48"_guid;

  virtual HRESULT getDefaultWidth(double* out) = 0;
  virtual HRESULT getSecondDefaultWidth(double* out) = 0;
};

inline constexpr long kCloneModeOn = -1;

/// How an `IKwCloneFixup` works on a drawing. A mode is on unless it is 0, as it is at first.
struct IKwDbCloneOptions : IUnknown {
  static constexpr GUID kIid = "C0FE5238-ACE6-48D6-9646-8C4A27860153"_guid;

  /// A reference brings its own block, even where the drawing has one of that name.
  virtual HRESULT getFirstMode(long* out) = 0;
  virtual HRESULT setFirstMode(long mode) = 0;
  /// A frame or title block takes the place of the sheet's own.
  virtual HRESULT getSecondMode(long* out) = 0;
  virtual HRESULT setSecondMode(long mode) = 0;
};

/// The form in which the host takes a database.
struct IKwHostDatabase : IUnknown {
  static constexpr GUID kIid = "5DC1CDCC-0AD6-4580-A87E-1001B93CD907"_guid;

  virtual HRESULT getLayoutManager(IKwLayoutManager** out) = 0;
  /// Null when no object has the handle.
  virtual HRESULT objectByHandle(std::int32_t handle, ZynDbStub** out) = 0;
};

/// A drawing: its tables, its current settings and its files.
struct IKwDatabase : IUnknown {
  static constexpr GUID kIid = "2FBCDF75-3CFD-4D41-B424-111E41BDD3A2"_guid;

  /// Adds what is missing of a new drawing's contents.
  virtual HRESULT buildDefaultContents() = 0;

  virtual HRESULT blockTable(IKwDbContainer** out) = 0;
  virtual HRESULT layerTable(IKwDbContainer** out) = 0;
  virtual HRESULT linetypeTable(IKwDbContainer** out) = 0;
  virtual HRESULT sheetTable(IKwDbContainer** out) = 0;
  virtual HRESULT namedObjectsDictionary(IKwDbContainer** out) = 0;
  virtual HRESULT regAppTable(IKwDbContainer** out) = 0;
  /// The current item of a style table is the current style.
  virtual HRESULT textStyleTable(IKwDbContainer** out) = 0;
  virtual HRESULT dimStyleTable(IKwDbContainer** out) = 0;
  virtual HRESULT bomStyleTable(IKwDbContainer** out) = 0;
  virtual HRESULT partnoStyleTable(IKwDbContainer** out) = 0;
  virtual HRESULT roughStyleTable(IKwDbContainer** out) = 0;
  virtual HRESULT datumStyleTable(IKwDbContainer** out) = 0;
  virtual HRESULT geoTolStyleTable(IKwDbContainer** out) = 0;
  virtual HRESULT weldStyleTable(IKwDbContainer** out) = 0;
  virtual HRESULT cutsStyleTable(IKwDbContainer** out) = 0;
  virtual HRESULT leaderStyleTable(IKwDbContainer** out) = 0;

  virtual HRESULT getCurrentLayer(IKwDbLayerTableRecord** out) = 0;
  virtual HRESULT setCurrentLayer(IKwDbLayerTableRecord* layer) = 0;
  virtual HRESULT getCurrentLinetype(IKwDbLinetypeTableRecord** out) = 0;
  virtual HRESULT setCurrentLinetype(IKwDbLinetypeTableRecord* linetype) = 0;
  virtual HRESULT textstyle(IKwDbTextStyleTableRecord** out) = 0;
  virtual HRESULT setTextstyle(IKwDbTextStyleTableRecord* style) = 0;
  virtual HRESULT dimstyle(IKwDbDimStyleTableRecord** out) = 0;
  virtual HRESULT setDimstyle(IKwDbDimStyleTableRecord* style) = 0;
  virtual HRESULT getCurrentColor(IKwColor** out) = 0;
  virtual HRESULT getCurrentLineWeight(double* millimetres, std::uint8_t* mode) = 0;
  virtual HRESULT getLineWeightDefaults(IKwLineWeightDefaults** out) = 0;
  virtual HRESULT currentUcs(IKwDbUCSTableRecord** out) = 0;
  virtual HRESULT getOrthoMode(VARIANT_BOOL* out) = 0;
  virtual HRESULT setOrthoMode(VARIANT_BOOL on) = 0;

  virtual HRESULT currentSheet(IKwDbPaperTableRecord** out) = 0;
  /// Null leaves the drawing without a current sheet.
  virtual HRESULT setCurrentSheet(IKwDbPaperTableRecord* sheet) = 0;
  virtual HRESULT getLayoutManager(IKwLayoutManager** out) = 0;
  virtual HRESULT getModelSpaceLayout(IKwDbBlockReference** out) = 0;
  virtual HRESULT getLayoutIndex(int* out) = 0;
  virtual HRESULT getSpaceMode(int* out) = 0;

  /// A new drawing with copies of those of the objects that are not erased, whichever drawing they are in, and of the
  /// records that they need. Entities go to its model space, unless their block is copied too.
  virtual HRESULT copyObjects(IKwDbObjColl* objects, IKwHostDatabase** out) = 0;
  /// Copies the source's model space into the current sheet's block, and those of its records whose names this drawing
  /// lacks into the tables. Its sheets stay behind. A failure changes nothing.
  virtual HRESULT insertDatabase(IKwHostDatabase* source, IKwDbObjColl*, IKwDbObjColl*, int reserved) = 0;
  virtual HRESULT getCloneOptions(IKwDbCloneOptions** out) = 0;
  /// Both are set before a parameter table comes in, for a host that inserts one in a way of its own.
  virtual HRESULT setInsertModeA(long mode) = 0;
  virtual HRESULT setInsertModeB(long mode) = 0;
  /// The stubs of all objects but those within an erased one. The list stays the database's, until the next call.
  virtual HRESULT getStubList(std::span<ZynDbStub* const>* out) = 0;

  virtual HRESULT setVersionText(const wchar_t* version) = 0;
  virtual HRESULT setPassword(BSTR password) = 0;
  virtual HRESULT saveFile(BSTR fileName) = 0;
  /// Replaces the drawing's contents, or fails and leaves them as they were.
  virtual HRESULT readFile(BSTR fileName, int reserved) = 0;
  /// The name last saved or read. The text stays the database's.
  virtual HRESULT getFileName(const wchar_t** out) = 0;
};
