#pragma once

#include <platform/interfaces/tables.h>

struct IKwDatabase;
struct IKwDbBomTable;
struct IKwDbContainer;
struct IKwDbDataTable;
struct IKwDbObject;
struct IKwHostDatabase;

/// The name of a new drawing's one sheet.
inline constexpr const wchar_t* kModelSheetName = L"Model";
/// A sheet's block has this name, and in a drawing a number after it. Model space has a name of its own.
inline constexpr const wchar_t* kSheetBlockName = L"*SpaceBlock";
/// The name under which a sheet keeps its `IKwPaperInfo`.
inline constexpr const wchar_t* kPaperInfoName = L"PaperInfo";

struct IKwNamedObjectMap : IUnknown {
  static constexpr GUID kIid = "B1D84C27-6E3A-4F95-8A02-C7593E1F64DB"_guid;

  /// Null when no object has the name.
  virtual HRESULT getByName(BSTR name, IKwDbObject** out) = 0;
};

/// A sheet's paper, frame and title block. The paper lies centred on the origin, and is measured in millimetres.
struct IKwPaperInfo : IUnknown {
  static constexpr GUID kIid = "527A43B4-D01F-4DB2-AB16-7D5717AE1862"_guid;

  virtual HRESULT getWidth(double* out) = 0;
  virtual HRESULT setWidth(double width) = 0;
  virtual HRESULT getHeight(double* out) = 0;
  virtual HRESULT setHeight(double height) = 0;
  virtual HRESULT getSizeRecord(BSTR* sizeName, long* longerQuotient, long* portrait) = 0;
  virtual HRESULT setSizeRecord(BSTR sizeName, long longerQuotient, long portrait) = 0;
  /// Whether dimensions and texts follow the sheet's scale.
  virtual HRESULT getUpdateByScale(VARIANT_BOOL* out) = 0;
  virtual HRESULT setUpdateByScale(VARIANT_BOOL on) = 0;

  /// Each is null when the sheet has none.
  virtual HRESULT getFrameReference(IKwDbObject** out) = 0;
  virtual HRESULT getTitleReference(IKwDbObject** out) = 0;
  /// Follows a change of the frame's scale.
  virtual HRESULT refreshFrame() = 0;
};

/// One sheet of a drawing.
struct IKwDbPaperTableRecord : virtual IKwDbRecord {
  static constexpr GUID kIid = "35F0DC00-3C1A-4522-852F-75E6D22533C8"_guid;

  /// Completes a new sheet once it has its name.
  virtual HRESULT initialize() = 0;
  /// Drawing units per millimetre of paper.
  virtual HRESULT getScale(double* out) = 0;
  virtual HRESULT setScale(double scale) = 0;
  /// The block that holds the sheet's entities.
  virtual HRESULT getSheetBlock(IKwDbBlockTableRecord** out) = 0;
  virtual HRESULT setSheetBlock(IKwDbBlockTableRecord* block) = 0;
  virtual HRESULT getDataTable(IKwDbDataTable** out) = 0;
  /// The entity that draws the data table; null until that has had a row.
  virtual HRESULT getBomTable(IKwDbBomTable** out) = 0;
  virtual HRESULT getNamedObjects(IKwNamedObjectMap** out) = 0;
  virtual HRESULT getUcsTable(IKwDbContainer** out) = 0;
};

/// Brings the annotations that it is given to a sheet's new scale.
struct IKwAnnotationScaler : IUnknown {
  static constexpr GUID kIid = "8B69D489-8EC7-499A-9393-9240415E921A"_guid;

  virtual HRESULT setDatabase(IKwDatabase* database) = 0;
  /// By which a text or a block reference grows, on a sheet whose update flag is on.
  virtual HRESULT setFactor(double factor) = 0;
  /// The paper scale that a dimension, a symbol or a balloon gets.
  virtual HRESULT setScale(double scale) = 0;
  virtual HRESULT add(IKwDbObject* annotation) = 0;
  virtual HRESULT apply() = 0;
};

/// Completes the insertion of copied objects.
struct IKwCloneFixup : IUnknown {
  static constexpr GUID kIid = "9D55E543-C76B-416B-B6A6-87F6C66A5B74"_guid;

  /// The receiving drawing, whose clone options count, and its sheet.
  virtual HRESULT setDatabase(IKwDatabase* database) = 0;
  virtual HRESULT setSheet(IKwDbPaperTableRecord* sheet) = 0;
  /// What `IKwDatabase::copyObjects` has handed out.
  virtual HRESULT setCloneResult(IKwHostDatabase* copies) = 0;
  /// Puts the block references among them onto the sheet, with their blocks.
  virtual HRESULT run() = 0;

  /// A clone that is about to be added to an owner.
  virtual HRESULT addClone(IKwDbObject* original, IKwDbObject* clone) = 0;
  /// Gives the clones copies of what their originals contain, and makes them refer to each other as those do. Passes
  /// over records that the owner will refuse.
  virtual HRESULT completeClones(IKwDbObject* owner) = 0;
};
