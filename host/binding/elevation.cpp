#include "host/binding/elevation.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>

#include <zyndb/database.h>
#include <zyndb/elevation.h>

#include "host/objects/database.h"
#include "host/objects/tree.h"
#include "host/objects/values.h"

namespace zynhost {
namespace {

bool sameLinks(const std::vector<Link<Object>>& a, const std::vector<Link<Object>>& b) {
  return std::ranges::equal(a, b, {}, &Link<Object>::get, &Link<Object>::get);
}

bool load(const WrapperRecord& record, ZynDbObject& wrapper) {
  return record.bytes.empty() || wrapper.loadData(nullptr, makeComponent<RecordStream>(record).get()) == Plenk::kOk;
}

ZynGeMatrix3d matrixOf(const Transform& map) {
  ZynGeMatrix3d matrix;
  makeComponent<MatrixValue>(map)->getElements(&matrix(0, 0));
  return matrix;
}

}  // namespace

class Elevation::CallBack {
 public:
  explicit CallBack(Elevation& mark) : flag_(mark.callingBack_), before_(std::exchange(flag_, true)) {}
  CallBack(const CallBack&) = delete;
  CallBack& operator=(const CallBack&) = delete;
  ~CallBack() { flag_ = before_; }

 private:
  bool& flag_;
  bool before_;
};

// The record

void Elevation::fields(Archive& archive) {
  if (!archive.loading()) pull();
  const std::vector<Link<Object>> links = record_.links;
  // Replacing a link may lead back here, and must not pull the links away from under the archive.
  const CallBack callBack(*this);
  Entity::fields(archive);
  archive(record_);
  if (archive.loading()) {
    push();
  } else if (!sameLinks(links, record_.links)) {
    relate(links);
  }
}

bool Elevation::isSound() const {
  // Without the linked objects, which must get no id before their handles are settled.
  ZynDbDimElevation probe;
  return Entity::isSound() && load({record_.bytes, std::vector<Link<Object>>(record_.links.size())}, probe);
}

ZynDbDimElevation* Elevation::attachedMark() const { return dynamic_cast<ZynDbDimElevation*>(attachedWrapper()); }

std::optional<WrapperRecord> Elevation::recordOf(ZynDbObject& wrapper) {
  const CallBack callBack(*this);
  const auto stream = makeComponent<RecordStream>();
  if (wrapper.saveData(nullptr, stream.get()) != Plenk::kOk) return std::nullopt;
  return std::move(stream->record());
}

void Elevation::pull() {
  ZynDbDimElevation* mark = callingBack_ ? nullptr : attachedMark();
  if (auto record = mark ? recordOf(*mark) : std::nullopt) record_ = std::move(*record);
}

void Elevation::push() {
  updateGraphics();
  ZynDbDimElevation* mark = attachedMark();
  if (!mark) return;
  const CallBack callBack(*this);
  mark->SetTxtStyle({});  // a record without a style would leave it as it is
  load(record_, *mark);
}

void Elevation::relate(const std::vector<Link<Object>>& before) {
  const auto isHere = [&](const Link<Object>& link) { return link && link->drawing() == drawing(); };
  ZynDbDimElevation* mark = attachedMark();
  if (!mark || !drawing() || !std::ranges::all_of(record_.links, isHere)) return push();

  std::map<std::int32_t, std::int32_t> handles;
  for (std::size_t i = 0; i < before.size(); ++i) handles[before[i]->handle()] = record_.links[i]->handle();
  ZynDbDatabase database(drawing());
  mark->updateRelation(&database, reinterpret_cast<std::uintptr_t>(&handles));
  updateGraphics();
}

// What the wrappers tell

HRESULT Elevation::supplyData(ZynDbObject* wrapper) {
  pull();
  const CallBack callBack(*this);
  return load(record_, *wrapper) ? S_OK : E_FAIL;
}

HRESULT Elevation::dataWillChange(ZynDbObject* wrapper) {
  if (callingBack_) return S_FALSE;
  // A copy takes the place of a wrapper that has gone, unless it would bring back older data.
  if (const auto record = attachedWrapper() ? std::nullopt : recordOf(*wrapper)) {
    if (record->bytes == record_.bytes && sameLinks(record->links, record_.links)) attachWrapper(wrapper);
  }
  if (wrapper == attachedWrapper()) willChange();
  return S_OK;
}

HRESULT Elevation::takeData(ZynDbObject* wrapper) {
  if (callingBack_) return S_FALSE;
  auto record = recordOf(*wrapper);
  if (!record) return E_FAIL;
  const auto isForeign = [&](const Link<Object>& link) { return drawing() && Tree::isForeign(*link, *drawing()); };
  if (wrapper == attachedWrapper() && std::ranges::none_of(record->links, isForeign)) return S_OK;

  for (Link<Object>& link : record->links) relink(link, link.get());
  change(record_, std::move(*record));
  if (!attachedWrapper()) attachWrapper(wrapper);
  push();
  return S_OK;
}

HRESULT Elevation::wrapperWillGo(ZynDbObject* wrapper) {
  if (wrapper == attachedWrapper()) pull();
  return S_OK;
}

// Shape

bool Elevation::transform(const Transform& map) {
  // On a clone, which lies in no drawing and so need not be open for writing.
  const Ref<Elevation> moved = cloneOf(*this);
  if (static_cast<ZynDbEntity*>(moved->wrapper())->transformBy(matrixOf(map)) != Plenk::kOk) return false;
  moved->pull();
  change(record_, moved->record_);
  push();
  return true;
}

// The pieces that the wrapper has built have the properties of that moment, so these two drop them.

HRESULT Elevation::setProperties(Properties properties) {
  updateGraphics();
  return Entity::setProperties(std::move(properties));
}

void Elevation::enteredDrawing() {
  Entity::enteredDrawing();
  updateGraphics();
}

bool Elevation::ensureGraphics() const {
  if (showsOthersInstead()) return true;
  auto& self = const_cast<Elevation&>(*this);
  auto* mark = static_cast<ZynDbObject*>(self.wrapper());
  const CallBack callBack(self);
  mark->updateData();
  return showsOthersInstead();
}

void Elevation::describe(gfx::DisplayList& list, const Nesting& here) const {
  if (ensureGraphics()) list.append(graphics(here.outer));
}

std::vector<Ref<Entity>> Elevation::pieces() const {
  ensureGraphics();
  return Entity::pieces();
}

}  // namespace zynhost
