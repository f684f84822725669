#include <algorithm>
#include <vector>

#include <platform/component/bstr.h>
#include <platform/interfaces/named_data.h>
#include <platform/runtime/host_context.h>
#include <zyndb/object.h>
#include <zyndb/selection.h>

#include "src/core/host_objects.h"
#include "src/core/walk.h"

namespace {

constexpr const wchar_t* kMarkerItem = L"KW_INNERPATH";
constexpr int kNoMarker = -1;

/// Each object in its `IUnknown` form, so that they compare by identity.
using Path = std::vector<Ref<IUnknown>>;

int lengthOf(IKwLivePath* path) { return fetchValue(query<IKwPathList>(path), &IKwPathList::getCount); }

Path objectsOf(IKwLivePath* path) {
  const auto list = query<IKwPathList>(path);
  Path objects;
  for (KwPosition position = fetchValue(list, &IKwPathList::getFirst); position != 0;) {
    Ref<IKwPathItem> item;
    list->getNext(&position, item.put());
    objects.push_back(query<IUnknown>(fetch(item, &IKwPathItem::getObject)));
  }
  return objects;
}

Path objectsOf(IKwOptPath* path) {
  Path objects;
  for (const auto& object : listItems<IUnknown>(path)) objects.push_back(object);
  return objects;
}

long nameWordOf(const Ref<IKwDbObject>& object) { return reinterpret_cast<long>(wrapperOf<ZynDbObject>(object)); }

}  // namespace

zyn_SelectionEnt::zyn_SelectionEnt(IKwDbObject* object)
    : name_{nameWordOf(object), 0}, kind_(kPlain), source_(query<IUnknown>(object)) {}

zyn_SelectionEnt::zyn_SelectionEnt(IKwContextualObject* picked)
    : name_{nameWordOf(fetch(picked, &IKwContextualObject::getPickedObject)), 0},
      kind_(kContextual),
      path_(fetch(picked, &IKwContextualObject::getLivePath)),
      source_(query<IUnknown>(picked)) {}

zyn_SelectionEnt zyn_SelectionEnt::named(const long name[2]) {
  zyn_SelectionEnt entry;
  entry.name_[0] = name[0];
  entry.name_[1] = name[1];
  entry.kind_ = kPlain;
  return entry;
}

bool zyn_SelectionEnt::IsEqual(const zyn_SelectionEnt* other) const {
  return other && IsEqualName(name_, other->name_) && kind_ == other->kind_ && IsEqualPath(other->path_.get());
}

bool zyn_SelectionEnt::IsEqualPath(IKwLivePath* path) const {
  if (!path || !path_) return !path && !path_;
  return lengthOf(path) == lengthOf(path_.get()) && objectsOf(path) == objectsOf(path_.get());
}

int zyn_SelectionEnt::GetSubEntityGsMarker() const {
  if (kind_ != kContextual) return kNoMarker;
  Ref<IKwNamedData> item;
  if (const auto picked = fetch(query<IKwContextualObject>(source_), &IKwContextualObject::getPickedObject)) {
    picked->findNamedData(CKwGlobalData::GetKwAppID(), Bstr(kMarkerItem).get(), item.put());
  }
  return fetchValue(query<IKwNamedDataValue>(item), &IKwNamedDataValue::getIntValueAlt, kNoMarker);
}

bool zyn_SelectionEnt::GetPathObject(IKwOptPath* chosen, IKwDbObject** out) const {
  if (!chosen || !out) return false;
  Ref<IUnknown> found = source_;
  if (kind_ == kContextual) {
    const Path beginning = objectsOf(chosen);
    const Path whole = objectsOf(path_.get());
    if (beginning.size() >= whole.size() || !std::equal(beginning.begin(), beginning.end(), whole.begin())) {
      return false;
    }
    found = whole[beginning.size()];
  }
  *out = query<IKwDbObject>(found).detach();
  return true;
}

bool zyn_SelectionEnt::GetPathObjectName(IKwOptPath* chosen, long (&name)[2]) const {
  Ref<IKwDbObject> object;
  if (!GetPathObject(chosen, object.put())) return false;
  name[0] = nameWordOf(object);
  name[1] = 0;
  return true;
}
