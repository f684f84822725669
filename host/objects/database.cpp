#include "host/objects/database.h"

#include <algorithm>

#include <platform/geometry/color_word.h>
#include <platform/interfaces/entity.h>

#include "host/entities/block_reference.h"
#include "host/objects/ids.h"
#include "host/objects/session.h"
#include "host/objects/tree.h"
#include "host/objects/values.h"
#include "host/sheet/sheet.h"
#include "host/tables/block.h"
#include "host/tables/dim_style.h"
#include "host/tables/layer.h"
#include "host/tables/linetype.h"
#include "host/tables/text_style.h"
#include "host/tables/ucs.h"

namespace zynhost {

void DrawingContents::fields(Archive& archive) {
  archive(tables, namedObjects, looseObjects, modelSheet, orthoMode, versionText);
}

bool DrawingContents::isSound() const {
  for (std::size_t i = 0; i < tables.size(); ++i) {
    if (!tables[i] || !tables[i]->serves(static_cast<TableId>(i))) return false;
  }
  return namedObjects && looseObjects && looseObjects->kind() == kindOf(typeid(Container));
}

Database::Database() : session_(Session::current()) {
  Tree::setRoot(*this, this);
  Tree::editParts(*this, Arrival::kNew, [&] {
    for (std::size_t i = 0; i < contents_.tables.size(); ++i) {
      contents_.tables[i] = Part<Table>(Table::makeFor(static_cast<TableId>(i)));
    }
    contents_.namedObjects = Part<Dictionary>(make<Dictionary>());
    contents_.looseObjects = Part<Container>(make<Container>());
  });
  if (session_) session_->addDrawing(*this);
}

Database::~Database() { end(); }

std::vector<Ref<Object>> Database::expireObjects() {
  std::vector<Ref<Object>> objects = subtreeOf(*this);
  objects.erase(objects.begin());
  contents_.modelSheet = {};
  byHandle_.reset();
  Tree::expire(objects);
  return objects;
}

void Database::noteArrival(Object& object) {
  if (byHandle_) byHandle_->emplace(object.handle(), &object);
}

void Database::noteDeparture(Object& object) {
  if (byHandle_) byHandle_->erase(object.handle());
  keepUntilEnd(object);
}

void Database::keepUntilEnd(Object& object) {
  if (Tree::hasWrappers(object)) keepToCut(object);
}

void Database::stopKeeping(Object& object) {
  if (keptUntilEnd_.contains(&object) && !linksOutOfAnyDrawing(object)) keptUntilEnd_.erase(&object);
}

void Database::end() {
  ending_ = true;
  if (session_) std::exchange(session_, nullptr)->removeDrawing(*this);

  std::vector<Ref<Object>> departed;
  for (const auto& [address, object] : std::exchange(keptUntilEnd_, {})) {
    const bool hasNewHome = object->drawing() || object->hasState(kObjFlagNewUncommitted);
    if (!hasNewHome) departed.push_back(object);
  }
  Tree::expire(departed);
  for (const Ref<Object>& object : expireObjects()) Tree::deleteWrappers(*object);
  for (const Ref<Object>& object : departed) Tree::deleteWrappers(*object);
  for (ZynDbStub* stub : std::exchange(endedStubs_, {})) spareStub(stub);
}

HRESULT Database::wrapperRemoved(ZynObject* wrapper) {
  const Ref<Database> self = this;
  Object::wrapperRemoved(wrapper);
  if (!session_) return S_OK;
  if (session_->workingDrawing() == this) {
    if (session_->onWorkingWrapperGone) session_->onWorkingWrapperGone(wrapper);
  } else if (!Tree::hasWrappers(*this) && Tree::journalDepth(*this) != 0) {
    // The journal would keep the drawing from ending.
    session_->journal().forget(*this);
  }
  return S_OK;
}

Table* Database::coordinateSystems() const {
  const Sheet* current = sheet();
  return current ? current->coordinateSystems() : nullptr;
}

Sheet* Database::sheet() const { return current<Sheet>(TableId::kSheets); }

Block* Database::currentSpace() const {
  const Sheet* current = sheet();
  return current ? current->block() : nullptr;
}

HRESULT Database::objectByHandle(std::int32_t handle, ZynDbStub** out) {
  if (!byHandle_) {
    byHandle_.emplace();
    for (const Ref<Object>& object : subtreeOf(*this)) {
      if (object.get() != this) noteArrival(*object);
    }
  }
  const auto found = byHandle_->find(handle);
  return found != byHandle_->end() ? found->second->getObjectIdValue(out) : answer(nullptr, out);
}

HRESULT Database::getStubList(std::span<ZynDbStub* const>* out) {
  stubList_.clear();
  for (std::vector<Object*> waiting{this}; !waiting.empty();) {
    Object* holder = waiting.back();
    waiting.pop_back();
    forEachReference(*holder, [&](Role role, Ref<Object>& held) {
      if (role == Role::kLink) return;
      held->getObjectIdValue(&stubList_.emplace_back());
      if (held->isAlive()) waiting.push_back(held.get());
    });
  }
  return answer(stubList_, out);
}

HRESULT Database::getCurrentLayer(IKwDbLayerTableRecord** out) { return handOutCurrent<Layer>(TableId::kLayers, out); }

HRESULT Database::setCurrentLayer(IKwDbLayerTableRecord* layer) { return setCurrent(TableId::kLayers, layer); }

HRESULT Database::getCurrentLinetype(IKwDbLinetypeTableRecord** out) {
  return handOutCurrent<Linetype>(TableId::kLinetypes, out);
}

HRESULT Database::setCurrentLinetype(IKwDbLinetypeTableRecord* linetype) {
  return setCurrent(TableId::kLinetypes, linetype);
}

HRESULT Database::textstyle(IKwDbTextStyleTableRecord** out) {
  return handOutCurrent<TextStyle>(TableId::kTextStyles, out);
}

HRESULT Database::setTextstyle(IKwDbTextStyleTableRecord* style) { return setCurrent(TableId::kTextStyles, style); }

HRESULT Database::dimstyle(IKwDbDimStyleTableRecord** out) {
  return handOutCurrent<DimStyle>(TableId::kDimStyles, out);
}

HRESULT Database::setDimstyle(IKwDbDimStyleTableRecord* style) { return setCurrent(TableId::kDimStyles, style); }

// No operation sets a current colour or line weight, so both stay "by layer".

HRESULT Database::getCurrentColor(IKwColor** out) {
  return handOut(makeComponent<ColorValue>(zyn::kColorByLayer), out);
}

HRESULT Database::getCurrentLineWeight(double* millimetres, std::uint8_t* mode) {
  *millimetres = 0;
  return answer(kWeightModeByLayer, mode);
}

HRESULT Database::getDefaultWidth(double* out) { return answer(kDefaultLineWidth, out); }

HRESULT Database::getSecondDefaultWidth(double* out) { return answer(kSecondDefaultLineWidth, out); }

HRESULT Database::currentUcs(IKwDbUCSTableRecord** out) {
  return handOut(sheet() ? sheet()->currentUcs() : nullptr, out);
}

HRESULT Database::currentSheet(IKwDbPaperTableRecord** out) { return handOut(sheet(), out); }

HRESULT Database::setCurrentSheet(IKwDbPaperTableRecord* sheet) {
  return sheet ? setCurrent(TableId::kSheets, sheet) : table(TableId::kSheets)->clearCurrent();
}

HRESULT Database::getCurrentLayout(IKwDbBlockReference** out) {
  Sheet* current = sheet();
  return handOut(current ? &current->layout() : nullptr, out);
}

HRESULT Database::getModelSpaceLayout(IKwDbBlockReference** out) {
  return handOut(contents_.modelSheet ? &contents_.modelSheet->layout() : nullptr, out);
}

HRESULT Database::getLayoutIndex(int* out) {
  if (sheet() == contents_.modelSheet.get()) return answer(kModelSpaceLayoutIndex, out);
  const std::vector<Sheet*> sheets = table(TableId::kSheets)->liveItems<Sheet>();
  return answer(static_cast<int>(std::find(sheets.begin(), sheets.end(), sheet()) - sheets.begin()), out);
}

}  // namespace zynhost
