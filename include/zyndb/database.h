#pragma once

#include <platform/geometry/vector3d.h>
#include <platform/runtime/zyn_object.h>
#include <zyndb/array.h>
#include <zyndb/object_id.h>
#include <zyndb/types.h>

class ZynDbBlockTable;
class ZynDbBomStyleTable;
class ZynDbCutsStyleTable;
class ZynDbDatabaseReactor;
class ZynDbDictionary;
class ZynDbDatumStyleTable;
class ZynDbDimStyleTable;
class ZynDbGeoTolStyleTable;
class ZynDbIdMapping;
class ZynDbLayerTable;
class ZynDbLeaderStyleTable;
class ZynDbLinetypeTable;
class ZynDbObject;
class ZynDbPaperTable;
class ZynDbPartnoStyleTable;
class ZynDbRegAppTable;
class ZynDbRoughStyleTable;
class ZynDbSymbolTable;
class ZynDbTextStyleTable;
class ZynDbUCSTable;
class ZynDbWeldStyleTable;
struct SecurityParams;

/// One drawing: its tables, its current settings and its files.
///
/// A drawing ends with the application, or with its last `ZynDbDatabase` when it is not the working drawing. It then
/// frees its objects and their wrappers; their ids stay safe to use, and no longer open.
class ZYN_API ZynDbDatabase : public ZynObject {
 public:
  /// `CreateObject` ignores its argument: it starts a new drawing with the default contents and makes it the working
  /// one.
  ZYN_DECLARE_CLASS(ZynDbDatabase)

  /// Given no implementation, it makes a drawing whose tables are empty.
  explicit ZynDbDatabase(IKwZynObject* implementation = nullptr);
  /// Unless it is to stay `aside`, the new drawing becomes the working one.
  ZynDbDatabase(bool buildDefaultContents, bool aside);

  // Tables. Each getter opens its table in the mode and hands out the same wrapper every time, which the caller closes.

  Plenk::ErrorStatus getBlockTable(ZynDbBlockTable*& table, ZynDb::OpenMode mode);
  Plenk::ErrorStatus getLayerTable(ZynDbLayerTable*& table, ZynDb::OpenMode mode);
  Plenk::ErrorStatus getLinetypeTable(ZynDbLinetypeTable*& table, ZynDb::OpenMode mode);
  Plenk::ErrorStatus getTextStyleTable(ZynDbTextStyleTable*& table, ZynDb::OpenMode mode);
  /// The current sheet's.
  Plenk::ErrorStatus getUCSTable(ZynDbUCSTable*& table, ZynDb::OpenMode mode);
  Plenk::ErrorStatus getRegAppTable(ZynDbRegAppTable*& table, ZynDb::OpenMode mode);
  Plenk::ErrorStatus getDimStyleTable(ZynDbDimStyleTable*& table, ZynDb::OpenMode mode);
  Plenk::ErrorStatus getBomStyleTable(ZynDbBomStyleTable*& table, ZynDb::OpenMode mode);
  Plenk::ErrorStatus getPartnoStyleTable(ZynDbPartnoStyleTable*& table, ZynDb::OpenMode mode);
  Plenk::ErrorStatus getRoughStyleTable(ZynDbRoughStyleTable*& table, ZynDb::OpenMode mode);
  Plenk::ErrorStatus getDatumStyleTable(ZynDbDatumStyleTable*& table, ZynDb::OpenMode mode);
  Plenk::ErrorStatus getGeoTolStyleTable(ZynDbGeoTolStyleTable*& table, ZynDb::OpenMode mode);
  Plenk::ErrorStatus getWeldStyleTable(ZynDbWeldStyleTable*& table, ZynDb::OpenMode mode);
  Plenk::ErrorStatus getCutsStyleTable(ZynDbCutsStyleTable*& table, ZynDb::OpenMode mode);
  Plenk::ErrorStatus getLeaderStyleTable(ZynDbLeaderStyleTable*& table, ZynDb::OpenMode mode);
  Plenk::ErrorStatus getPaperTable(ZynDbPaperTable*& table, ZynDb::OpenMode mode);

  Plenk::ErrorStatus getBlockTable(ZynDbSymbolTable*& table, ZynDb::OpenMode mode);
  Plenk::ErrorStatus getLayerTable(ZynDbSymbolTable*& table, ZynDb::OpenMode mode);
  Plenk::ErrorStatus getLinetypeTable(ZynDbSymbolTable*& table, ZynDb::OpenMode mode);
  Plenk::ErrorStatus getTextStyleTable(ZynDbSymbolTable*& table, ZynDb::OpenMode mode);
  Plenk::ErrorStatus getUCSTable(ZynDbSymbolTable*& table, ZynDb::OpenMode mode);
  Plenk::ErrorStatus getRegAppTable(ZynDbSymbolTable*& table, ZynDb::OpenMode mode);
  Plenk::ErrorStatus getDimStyleTable(ZynDbSymbolTable*& table, ZynDb::OpenMode mode);
  Plenk::ErrorStatus getBomStyleTable(ZynDbSymbolTable*& table, ZynDb::OpenMode mode);
  Plenk::ErrorStatus getPartnoStyleTable(ZynDbSymbolTable*& table, ZynDb::OpenMode mode);
  Plenk::ErrorStatus getRoughStyleTable(ZynDbSymbolTable*& table, ZynDb::OpenMode mode);
  Plenk::ErrorStatus getDatumStyleTable(ZynDbSymbolTable*& table, ZynDb::OpenMode mode);
  Plenk::ErrorStatus getGeoTolStyleTable(ZynDbSymbolTable*& table, ZynDb::OpenMode mode);
  Plenk::ErrorStatus getWeldStyleTable(ZynDbSymbolTable*& table, ZynDb::OpenMode mode);
  Plenk::ErrorStatus getCutsStyleTable(ZynDbSymbolTable*& table, ZynDb::OpenMode mode);
  Plenk::ErrorStatus getLeaderStyleTable(ZynDbSymbolTable*& table, ZynDb::OpenMode mode);
  Plenk::ErrorStatus getPaperTable(ZynDbSymbolTable*& table, ZynDb::OpenMode mode);

  Plenk::ErrorStatus getSymbolTable(ZynDbBlockTable*& table, ZynDb::OpenMode mode);
  Plenk::ErrorStatus getSymbolTable(ZynDbLayerTable*& table, ZynDb::OpenMode mode);
  Plenk::ErrorStatus getSymbolTable(ZynDbLinetypeTable*& table, ZynDb::OpenMode mode);
  Plenk::ErrorStatus getSymbolTable(ZynDbTextStyleTable*& table, ZynDb::OpenMode mode);
  Plenk::ErrorStatus getSymbolTable(ZynDbUCSTable*& table, ZynDb::OpenMode mode);
  Plenk::ErrorStatus getSymbolTable(ZynDbRegAppTable*& table, ZynDb::OpenMode mode);
  Plenk::ErrorStatus getSymbolTable(ZynDbPaperTable*& table, ZynDb::OpenMode mode);

  /// The dictionary in which extensions keep their own objects. Any mode but writing opens it for reading.
  Plenk::ErrorStatus getNamedObjectsDictionary(ZynDbDictionary*& dictionary, ZynDb::OpenMode mode);

  // Ids of fixed objects; null where the drawing has none.

  ZynDbObjectId blockTableId() const;
  ZynDbObjectId layerTableId() const;
  ZynDbObjectId linetypeTableId() const;
  ZynDbObjectId textStyleTableId() const;
  ZynDbObjectId UCSTableId() const;
  ZynDbObjectId regAppTableId() const;
  ZynDbObjectId dimStyleTableId() const;
  ZynDbObjectId namedObjectsDictionaryId() const;
  ZynDbObjectId layerZero() const;
  ZynDbObjectId continuousLinetype() const;
  ZynDbObjectId byLayerLinetype() const;
  ZynDbObjectId byBlockLinetype() const;

  // Current settings. A setter answers `kInvalidInput` for an id that is null, erased or of another kind of object, and
  // leaves the object open for reading. While a current record is erased, the first live one of its table stands in.

  ZynDbObjectId clayer() const;
  ZynDbObjectId getCurrentLayerId() const { return clayer(); }
  Plenk::ErrorStatus setClayer(ZynDbObjectId layer);
  ZynDbObjectId celtype() const;
  Plenk::ErrorStatus setCeltype(ZynDbObjectId linetype);
  ZynDbObjectId textstyle() const;
  Plenk::ErrorStatus setTextstyle(ZynDbObjectId style);
  ZynDbObjectId dimstyle() const;
  Plenk::ErrorStatus setDimstyle(ZynDbObjectId style);
  ZynDbObjectId getCurrentRoughStyleId() const;
  ZynDbObjectId getCurrentDatumStyleId() const;
  ZynDbObjectId getCurrentGeoTolStyleId() const;
  ZynDbObjectId getCurrentCutsStyleId() const;
  ZynDbObjectId getCurrentWeldStyleId() const;

  bool orthomode() const;
  Plenk::ErrorStatus setOrthomode(bool on);
  /// The current coordinate system and its axes.
  ZynDbObjectId pucsname() const;
  ZynGeVector3d ucsxdir() const;
  ZynGeVector3d ucsydir() const;
  /// The block of the current sheet.
  ZynDbObjectId currentSpaceId() const;

  /// Makes the current sheet's block the object's owner; closing the object then adds it. An entity's layer, linetype,
  /// line weight and colour are replaced by the current ones. `kAlreadyInDatabase` for an object that is in a drawing.
  Plenk::ErrorStatus addZynDbObject(ZynDbObject* object);
  /// Answers `kNotApplicable` for every failure of the other form.
  Plenk::ErrorStatus addZynDbObject(ZynDbObjectId& id, ZynDbObject* object);

  /// Reactors are accepted and never called.
  void addReactor(ZynDbDatabaseReactor*) const {}
  void removeReactor(ZynDbDatabaseReactor*) const {}

  // Copying between drawings is deep. The blocks, layers, linetypes and styles that the copies need are matched by name
  // in the receiving drawing, whose own definition then holds, or else come along, and a name comes along once. An
  // erased one is never matched: it comes along, erased. The source may end afterwards.

  /// Makes a new block of the source's model space, and takes over its other blocks and its records too. Each insert
  /// leaves an erased sheet "Tmp" behind. After a failure nothing else has changed.
  Plenk::ErrorStatus insert(ZynDbObjectId& blockId, const wchar_t* blockName, ZynDbDatabase* source, bool = true);
  /// Copies one block of the source under another name; `kNotAvailable` when the source has none of that name. Where
  /// this drawing has a block of the new name already, that one stays as it is and is the answer.
  Plenk::ErrorStatus insert(ZynDbObjectId& blockId, const wchar_t* sourceBlockName, const wchar_t* destinationBlockName,
                            ZynDbDatabase* source, bool = true);
  /// Makes a drawing of the objects that are not erased, with the entities in its model space and the entries of
  /// dictionaries among its named objects. The caller deletes `newDatabase`, or leaves it to the application. An
  /// aborted transaction does not take the copies back.
  Plenk::ErrorStatus ZynCopy(const ZynArray<ZynDbObjectId>& ids, ZynDbDatabase*& newDatabase);
  /// Adds clones of the objects to an owner in any drawing: entities to a block or a sheet, records to a table (beside
  /// any of the same name), and named objects to a dictionary (in place of any of the same name). The clones refer to
  /// each other as the objects do, and blocks, sheets and dictionaries bring their contents.
  ///
  /// A block passes over what is no entity, and a table over what is no record. The answer is that for the first other
  /// clone that could not be added, `kNullKey` for one without a name; the rest are still added. The objects are left
  /// open for reading, and the id mapping is not filled.
  Plenk::ErrorStatus wblockCloneObjects(ZynArray<ZynDbObjectId>& ids, ZynDbObjectId& ownerId, ZynDbIdMapping&,
                                        ZynDb::DuplicateRecordCloning = ZynDb::kDuplicatesLeftToHost, bool = false);
  /// Erases nothing: it keeps in the array the objects that are not current and that no live object of this drawing
  /// refers to. `kNotAvailable` for an empty array.
  Plenk::ErrorStatus purge(ZynArray<ZynDbObjectId>& ids);

  // Files. None is encrypted: passwords and security parameters are not used, and not kept.
  //
  // Both native forms of saving write the new file beside the old one and put it in the old one's place in one step,
  // so that the file is wholly the old or wholly the new one whatever befalls the save; what saves that were killed
  // left beside it goes with the next save into the folder. The new file keeps the old one's permissions, owner and
  // group. Where the saving process may not give it them (only the system's administrator may give a file to another
  // user, and only a member of a group may give a file that group), the save is refused with `kSaveFailed` and the
  // file is left as it was, its owner's still. So is a save over a file that the process may not write, or that its
  // owner has made read-only (whoever saves, the administrator too); over a folder, a device or a pipe; and through a
  // symbolic link that leads nowhere, which stays as it is. A link that leads to a file is followed.
  // A name that holds what is no character (half of a surrogate pair, or a value beyond U+10FFFF) names no file:
  // saving under it answers `kSaveFailed`, reading it `kNotApplicable`, and neither touches a file.

  /// Has the host save in the native format, as a job. `kInvalidInput` for a name that is null or longer than 259
  /// UTF-16 units.
  Plenk::ErrorStatus saveAs(const wchar_t* fileName, const SecurityParams* = nullptr);
  /// Saves in the present version of the native format; `kJvrCurrent` is the one value taken. After `kSaveFailed` an
  /// existing file is as it was.
  /// What has been added but not closed is not yet part of the drawing.
  Plenk::ErrorStatus saveAs(const wchar_t* fileName, bool, ZynDb::ZynDbJvrVersion version,
                            const SecurityParams* = nullptr);
  /// Replaces the drawing's contents by those of a native file of this build's version or an earlier one; what an
  /// earlier version did not hold takes its default. Ids from before then no longer open; wrappers from before stay
  /// safe to close. After `kNotApplicable`, for a file that is missing, damaged or of a later build, the drawing is as
  /// it was.
  ///
  /// No abort undoes the read: it puts back only what has changed in the drawing since, and what the read replaced is
  /// gone, even what was there before the transaction started. While the drawing holds an object that has come from
  /// another drawing within an open transaction, which an abort would have to give back, the read answers
  /// `kNotApplicable` and changes nothing.
  Plenk::ErrorStatus readJvrFile(const wchar_t* fileName, int = 0, bool = false, const wchar_t* password = nullptr);
  /// These two hand the work to the application's `IKwDwgIoComponent`. None ships, and without one they answer
  /// `kNotApplicable` and change neither the file nor the drawing.
  Plenk::ErrorStatus saveAs(const wchar_t* fileName, bool, ZynDb::ZynDbDwgVersion version,
                            const SecurityParams* = nullptr);
  Plenk::ErrorStatus readDwgFile(const wchar_t* fileName, int = 0, bool = false, const wchar_t* password = nullptr);
  /// Adds a linetype from a file of definitions, or defines it anew; the bare name "linetypes.lin" finds those that
  /// ship with the host. `kNotAvailable` when the file is missing or malformed, or lacks the name.
  Plenk::ErrorStatus loadLineTypeFile(const wchar_t* linetypeName, const wchar_t* fileName);
  /// The name last saved or read. The text stays the drawing's.
  Plenk::ErrorStatus getFilename(const wchar_t*& fileName) const;
};
