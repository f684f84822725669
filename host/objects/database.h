#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include <platform/interfaces/database.h>

#include "host/objects/answers.h"
#include "host/objects/container.h"
#include "host/objects/dictionary.h"
#include "host/objects/object.h"
#include "host/tables/table.h"

namespace zynhost {

class Block;
class Layer;
class Linetype;
class Session;
class Sheet;

/// All that a native file holds.
struct DrawingContents {
  void fields(Archive& archive);
  bool isSound() const;

  std::array<Part<Table>, kDrawingTableCount> tables;
  Part<Dictionary> namedObjects;
  /// What has been added to the drawing and fits no other container.
  Part<Container> looseObjects;
  Link<Sheet> modelSheet;
  bool orthoMode = false;
  std::wstring versionText;
};

/// A drawing, and the root of the tree of its objects.
class Database final : public Implements<Object, IKwDatabase, IKwHostDatabase, IKwLayoutManager, IKwLineWeightDefaults,
                                         IKwDbCloneOptions> {
 public:
  Database();
  ~Database() override;

  void fields(Archive& archive) override { archive(contents_); }

  /// Null only for the coordinate systems, of a drawing without a sheet.
  Table* table(TableId id) const {
    return id == TableId::kCoordinateSystems ? coordinateSystems()
                                             : contents_.tables.at(static_cast<std::size_t>(id)).get();
  }
  /// The current record of the table of `T`, or null.
  template <class T>
  T* current(TableId id) const {
    return as<T>(table(id)->current());
  }
  Container& looseObjects() const { return *contents_.looseObjects; }
  Sheet* sheet() const;
  Block* currentSpace() const;

  /// Whether a handle that this thread has given out cannot be one of those that came from the drawing's file.
  bool isFreeHandle(std::int32_t handle) const { return handle > greatestFiledHandle_; }
  void noteArrival(Object& object);
  void noteDeparture(Object& object);
  void noteNewHandles() { byHandle_.reset(); }
  /// Sees to the wrappers of an object that has left the drawing, when the drawing ends.
  void keepUntilEnd(Object& object);
  /// Sees to the links of such an object.
  void keepToCut(Object& object) { keptUntilEnd_.emplace(&object, &object); }
  /// Keeps the stub of an object that the drawing has lost, such as to a file read over it, from serving another until
  /// the drawing ends, so that the object's ids still have its handle, by which to find the object in its place.
  void keepEndedStub(ZynDbStub* stub) {
    if (stub) endedStubs_.push_back(stub);
  }
  bool isEnding() const { return ending_; }
  /// The last wrapper of such an object has gone, so only its links can be a reason to keep it.
  void stopKeeping(Object& object);
  /// Frees the objects and their wrappers. What is left is an empty drawing.
  void end();

  // A database is its own owner, has no id, and cannot be cloned.
  HRESULT getOwnerObject(IKwDbObject** out) override { return handOut(this, out); }
  HRESULT getObjectIdValue(ZynDbStub** out) override { return answer(nullptr, out); }
  HRESULT duplicate(IKwZynObject**) override { return E_NOTIMPL; }
  HRESULT copyDataFrom(IKwZynObject*) override { return E_NOTIMPL; }
  HRESULT wrapperRemoved(ZynObject* wrapper) override;

  HRESULT buildDefaultContents() override;
  HRESULT objectByHandle(std::int32_t handle, ZynDbStub** out) override;

  HRESULT blockTable(IKwDbContainer** out) override { return handOut(table(TableId::kBlocks), out); }
  HRESULT layerTable(IKwDbContainer** out) override { return handOut(table(TableId::kLayers), out); }
  HRESULT linetypeTable(IKwDbContainer** out) override { return handOut(table(TableId::kLinetypes), out); }
  HRESULT sheetTable(IKwDbContainer** out) override { return handOut(table(TableId::kSheets), out); }
  HRESULT namedObjectsDictionary(IKwDbContainer** out) override { return handOut(contents_.namedObjects, out); }
  HRESULT regAppTable(IKwDbContainer** out) override { return handOut(table(TableId::kApplications), out); }
  HRESULT textStyleTable(IKwDbContainer** out) override { return handOut(table(TableId::kTextStyles), out); }
  HRESULT dimStyleTable(IKwDbContainer** out) override { return handOut(table(TableId::kDimStyles), out); }
  HRESULT bomStyleTable(IKwDbContainer** out) override { return handOut(table(TableId::kBomStyles), out); }
  HRESULT partnoStyleTable(IKwDbContainer** out) override { return handOut(table(TableId::kPartnoStyles), out); }
  HRESULT roughStyleTable(IKwDbContainer** out) override { return handOut(table(TableId::kRoughStyles), out); }
  HRESULT datumStyleTable(IKwDbContainer** out) override { return handOut(table(TableId::kDatumStyles), out); }
  HRESULT geoTolStyleTable(IKwDbContainer** out) override { return handOut(table(TableId::kGeoTolStyles), out); }
  HRESULT weldStyleTable(IKwDbContainer** out) override { return handOut(table(TableId::kWeldStyles), out); }
  HRESULT cutsStyleTable(IKwDbContainer** out) override { return handOut(table(TableId::kCutsStyles), out); }
  HRESULT leaderStyleTable(IKwDbContainer** out) override { return handOut(table(TableId::kLeaderStyles), out); }

  HRESULT getCurrentLayer(IKwDbLayerTableRecord** out) override;
  HRESULT setCurrentLayer(IKwDbLayerTableRecord* layer) override;
  HRESULT getCurrentLinetype(IKwDbLinetypeTableRecord** out) override;
  HRESULT setCurrentLinetype(IKwDbLinetypeTableRecord* linetype) override;
  HRESULT textstyle(IKwDbTextStyleTableRecord** out) override;
  HRESULT setTextstyle(IKwDbTextStyleTableRecord* style) override;
  HRESULT dimstyle(IKwDbDimStyleTableRecord** out) override;
  HRESULT setDimstyle(IKwDbDimStyleTableRecord* style) override;
  HRESULT getCurrentColor(IKwColor** out) override;
  HRESULT getCurrentLineWeight(double* millimetres, std::uint8_t* mode) override;
  HRESULT getLineWeightDefaults(IKwLineWeightDefaults** out) override { return handOut(this, out); }
  HRESULT getDefaultWidth(double* out) override;
  HRESULT getSecondDefaultWidth(double* out) override;
  HRESULT currentUcs(IKwDbUCSTableRecord** out) override;
  HRESULT getOrthoMode(VARIANT_BOOL* out) override { return answer(contents_.orthoMode, out); }
  HRESULT setOrthoMode(VARIANT_BOOL on) override { return change(contents_.orthoMode, on); }

  HRESULT currentSheet(IKwDbPaperTableRecord** out) override;
  HRESULT setCurrentSheet(IKwDbPaperTableRecord* sheet) override;
  HRESULT getLayoutManager(IKwLayoutManager** out) override { return handOut(this, out); }
  HRESULT getCurrentLayout(IKwDbBlockReference** out) override;
  HRESULT getModelSpaceLayout(IKwDbBlockReference** out) override;
  HRESULT getLayoutIndex(int* out) override;
  HRESULT getSpaceMode(int* out) override { return answer(0, out); }

  HRESULT copyObjects(IKwDbObjColl* objects, IKwHostDatabase** out) override;
  HRESULT insertDatabase(IKwHostDatabase* source, IKwDbObjColl*, IKwDbObjColl*, int) override;
  HRESULT getCloneOptions(IKwDbCloneOptions** out) override { return handOut(this, out); }
  HRESULT getFirstMode(long* out) override { return answer(firstCloneMode_, out); }
  HRESULT setFirstMode(long mode) override { return answer(mode, &firstCloneMode_); }
  HRESULT getSecondMode(long* out) override { return answer(secondCloneMode_, out); }
  HRESULT setSecondMode(long mode) override { return answer(mode, &secondCloneMode_); }
  /// A parameter table is inserted like any other reference, so these are not kept.
  HRESULT setInsertModeA(long) override { return S_FALSE; }
  HRESULT setInsertModeB(long) override { return S_FALSE; }
  HRESULT getStubList(std::span<ZynDbStub* const>* out) override;

  HRESULT setVersionText(const wchar_t* version) override { return change(contents_.versionText, version); }
  /// The native file is not encrypted, so the password is not kept.
  HRESULT setPassword(BSTR) override { return S_FALSE; }
  HRESULT saveFile(BSTR fileName) override;
  HRESULT readFile(BSTR fileName, int) override;
  HRESULT getFileName(const wchar_t** out) override { return answer(fileName_.c_str(), out); }

 private:
  template <class T, class I>
  HRESULT handOutCurrent(TableId id, I** out) const {
    return handOut(current<T>(id), out);
  }
  template <class I>
  HRESULT setCurrent(TableId id, I* record) {
    return table(id)->setCurrentItem(as<Object>(record));
  }
  /// Those of the current sheet.
  Table* coordinateSystems() const;
  /// Takes all objects out of the drawing, and answers them.
  std::vector<Ref<Object>> expireObjects();

  DrawingContents contents_;
  std::wstring fileName_;
  std::int32_t greatestFiledHandle_ = 0;
  long firstCloneMode_ = 0;
  long secondCloneMode_ = 0;
  std::unordered_map<Object*, Ref<Object>> keptUntilEnd_;
  /// Built at the first lookup, which most drawings never see.
  std::optional<std::unordered_map<std::int32_t, Object*>> byHandle_;
  std::vector<ZynDbStub*> stubList_;
  std::vector<ZynDbStub*> endedStubs_;
  bool ending_ = false;
  Session* session_;
};

}  // namespace zynhost
