#include <algorithm>
#include <iterator>

#include <platform/interfaces/db_object.h>
#include <zyndb/selection.h>

#include "src/core/walk.h"

namespace {

constexpr short kMethodPicked = 1;

}  // namespace

template <class Collection>
void zyn_selection::fillFrom(Collection* collection, zyn_SelectionEnt::Kind kind) {
  container_ = query<IUnknown>(collection);
  kind_ = kind;
  for (const auto& element : listItems<typename Collection::Item>(collection)) {
    entries_.push_back(std::make_unique<zyn_SelectionEnt>(element.get()));
  }
}

zyn_selection::zyn_selection(IKwContextualObjectColl* picked) : method_(kMethodPicked) { SetResultContainer(picked); }

zyn_selection::zyn_selection(IKwDbObjColl* objects) : method_(kMethodPicked) { SetResultContainer(objects); }

zyn_selection::zyn_selection(const zyn_selection& other) : method_(kMethodPicked) {
  if (other.kind_ == zyn_SelectionEnt::kContextual) {
    SetResultContainer(query<IKwContextualObjectColl>(other.container_).get());
  } else if (other.kind_ == zyn_SelectionEnt::kPlain) {
    SetResultContainer(query<IKwDbObjColl>(other.container_).get());
  }
}

zyn_selection& zyn_selection::operator=(const zyn_selection& other) {
  if (this == &other) return *this;
  container_ = other.container_;
  kind_ = other.kind_;
  method_ = other.method_;
  SetPickPoint(other.pickPoint_);
  currentPath_ = other.currentPath_;
  entries_.clear();
  for (const auto& entry : other.entries_) entries_.push_back(std::make_unique<zyn_SelectionEnt>(*entry));
  return *this;
}

void zyn_selection::SetResultContainer(IKwContextualObjectColl* picked) {
  fillFrom(picked, zyn_SelectionEnt::kContextual);
}

void zyn_selection::SetResultContainer(IKwDbObjColl* objects) { fillFrom(objects, zyn_SelectionEnt::kPlain); }

void zyn_selection::SetPickPoint(const double point[3]) {
  if (point) std::copy_n(point, std::size(pickPoint_), pickPoint_);
}

void zyn_selection::SetCurOptPath(IKwOptPath* path) {
  if (path) currentPath_ = path;
}

bool zyn_selection::Find(const long name[2]) const {
  const auto hasName = [&](const auto& entry) { return IsEqualName(entry->name_, name); };
  return std::any_of(entries_.begin(), entries_.end(), hasName);
}

bool zyn_selection::Add(zyn_SelectionEnt* entry) {
  if (!entry || Find(entry->name_)) return false;
  entries_.emplace_back(entry);
  return true;
}

bool zyn_selection::Add(const long name[2]) {
  if (name && !Find(name)) entries_.push_back(std::make_unique<zyn_SelectionEnt>(zyn_SelectionEnt::named(name)));
  return name != nullptr;
}

bool zyn_selection::Delete(zyn_SelectionEnt* entry) {
  const auto isEqual = [&](const auto& own) { return own->IsEqual(entry); };
  const auto found = std::find_if(entries_.begin(), entries_.end(), isEqual);
  if (found == entries_.end()) return false;
  entries_.erase(found);
  return true;
}

bool zyn_selection::Delete(const long name[2]) {
  if (!name) return false;
  zyn_SelectionEnt probe = zyn_SelectionEnt::named(name);
  Delete(&probe);
  return true;
}

const zyn_SelectionEnt* zyn_selection::entryAt(long index) const {
  return index >= 0 && index < std::ssize(entries_) ? entries_[index].get() : nullptr;
}

int zyn_selection::ssname(long index, long name[2]) const {
  if (!name) return kResultError;
  const zyn_SelectionEnt* entry = entryAt(index);
  name[0] = entry ? entry->name_[0] : 0;
  name[1] = entry ? entry->name_[1] : 0;
  return entry ? kResultNormal : kResultError;
}

int zyn_selection::ssnameX(long index, resbuf** out) const {
  const zyn_SelectionEnt* entry = entryAt(index);
  if (!entry || !out) return kResultError;
  long name[2] = {};
  entry->GetPathObjectName(currentPath_.get(), name);
  resbuf* list = zynutBuildList(kResListBegin, kResValShort, method_, kResValName, name,     //
                                kResValShort, entry->GetSubEntityGsMarker(),                 //
                                kResListBegin, kResValShort, 0, kResValPoint3d, pickPoint_,  //
                                kResListEnd, kResListEnd, 0);
  if (!list) return kResultError;
  *out = list;
  return kResultNormal;
}
