#include <optional>

#include <platform/interfaces/named_data.h>
#include <zyndb/dictionary.h>
#include <zyndb/open.h>

#include "src/core/access.h"
#include "src/core/creation.h"
#include "src/core/entry_name.h"
#include "src/core/lookup.h"

ZYN_DEFINE_CLASS(ZynDbDictionary, ZynDbObject, "7E69E4BC-7E0C-4756-B841-F2D6711AD5BB"_guid)

namespace {

Ref<IKwDbObject> findEntry(const Access<IKwDbContainer>& entries, const wchar_t* name) {
  for (const auto& entry : liveItems<IKwDbObject>(entries)) {
    if (isNamed(entryNameOf(*entry).value_or(Bstr()).view(), name)) return entry;
  }
  return nullptr;
}

/// Checks for write access without marking the dictionary as changed.
Access<IKwDbContainer> editing(ZynDbDictionary& dictionary) {
  return writing<IKwDbContainer>(dictionary, Change::kUnmarked);
}

}  // namespace

ZynDbDictionary::ZynDbDictionary(IKwZynObject* implementation) {
  bindOrCreate(implementation, ClassIndex::kDictionary);
}

Plenk::ErrorStatus ZynDbDictionary::getAt(const wchar_t* name, ZynDbObject*& object, ZynDb::OpenMode) const {
  if (!implementation()) return Plenk::kNotAvailable;
  const auto entry = query<IKwZynObject>(findEntry(reading<IKwDbContainer>(*this), name));
  if (!entry) return Plenk::kKeyNotFound;
  object = wrapperOf<ZynDbObject>(entry);
  return Plenk::kOk;
}

Plenk::ErrorStatus ZynDbDictionary::getAt(const wchar_t* name, ZynDbObjectId& id) const {
  const auto entry = findEntry(reading<IKwDbContainer>(*this), name);
  if (!entry) return Plenk::kNotAvailable;
  id = idOf(entry);
  return Plenk::kOk;
}

Plenk::ErrorStatus ZynDbDictionary::nameAt(ZynDbObjectId id, wchar_t*& name) const {
  IKwDbObject* entry = coreOf(id);
  const auto found = holdsLiveItem(reading<IKwDbContainer>(*this), entry) ? entryNameOf(*entry) : std::nullopt;
  if (!found) return Plenk::kNotAvailable;
  name = Bstr(found->view()).detach();
  return Plenk::kOk;
}

bool ZynDbDictionary::has(const wchar_t* name) const {
  return static_cast<bool>(findEntry(reading<IKwDbContainer>(*this), name));
}

bool ZynDbDictionary::has(ZynDbObjectId id) const { return holdsLiveItem(reading<IKwDbContainer>(*this), coreOf(id)); }

unsigned long ZynDbDictionary::numEntries() const {
  int count = 0;
  reading<IKwDbContainer>(*this).call(&IKwDbContainer::countFiltered, kObjFlagAlive, &count);
  return count;
}

Plenk::ErrorStatus ZynDbDictionary::setAt(const wchar_t* name, ZynDbObject* object, ZynDbObjectId& id) {
  const auto entries = editing(*this);
  const auto entry = implementationAs<IKwDbObject>(object);
  if (!entries || !entry) return Plenk::kNotAvailable;

  const auto replaced = findEntry(entries, orEmpty(name));
  if (failed(entries->append(entry.get(), 0)) || !giveEntryName(*entry, orEmpty(name))) return Plenk::kNotAvailable;
  if (replaced) replaced->clearStateBits(kObjFlagAlive);
  // It may be the replaced entry itself, or one that was removed earlier.
  entry->setStateBits(kObjFlagAlive);
  id = idOf(entry);
  return Plenk::kOk;
}

bool ZynDbDictionary::setName(const wchar_t* oldName, const wchar_t* newName) {
  const auto entry = findRecord<IKwNamedObject>(editing(*this), oldName);
  return entry && succeeded(entry->setEntryName(newName));
}

Plenk::ErrorStatus ZynDbDictionary::remove(const wchar_t* name) {
  ZynDbObjectId unused;
  return remove(name, unused);
}

Plenk::ErrorStatus ZynDbDictionary::remove(const wchar_t* name, ZynDbObjectId& id) {
  const auto entries = editing(*this);
  if (!name) return Plenk::kNullKey;
  const auto entry = findEntry(entries, name);
  if (!entry) return Plenk::kKeyNotFound;
  entry->clearStateBits(kObjFlagAlive);
  id = idOf(entry);
  return Plenk::kOk;
}

Plenk::ErrorStatus ZynDbDictionary::remove(ZynDbObjectId id) {
  IKwDbObject* entry = coreOf(id);
  if (!holdsLiveItem(editing(*this), entry)) return Plenk::kKeyNotFound;
  entry->clearStateBits(kObjFlagAlive);
  return Plenk::kOk;
}

ZynDbDictionaryIterator* ZynDbDictionary::newIterator() const {
  const auto entries = reading<IKwDbContainer>(*this);
  const KwPosition first = entries.value(&IKwDbContainer::headPosition);
  return first != 0 ? new ZynDbDictionaryIteratorImpl(*entries, first) : nullptr;
}

ZynDbDictionaryIteratorImpl::ZynDbDictionaryIteratorImpl(IKwDbContainer& entries, KwPosition first)
    : position_(first), entries_(&entries) {
  ZynDbDictionaryIteratorImpl::next();
}

const wchar_t* ZynDbDictionaryIteratorImpl::name() const {
  const auto named = query<IKwNamedObject>(current_);
  if (!named) return nullptr;
  const Bstr text = fetchText(named, &IKwNamedObject::getName);
  if (names_.empty() || names_.front() != text.view()) names_.push_front(text.str());
  return names_.front().c_str();
}

Plenk::ErrorStatus ZynDbDictionaryIteratorImpl::getObject(ZynDbObject*& object, ZynDb::OpenMode mode) {
  if (done()) return Plenk::kNotAvailable;
  // Opened as its id would be, so that an entry that has been removed, or whose drawing has gone, since the iterator
  // came to it is refused. One whose drawing has gone would be given a new id, which is not asked for.
  const auto core = query<IKwDbObject>(current_);
  if (!core || hasStateBit(*core, kObjFlagExpired)) return Plenk::kNotAvailable;
  return zyndbOpenZynDbObject(object, objectId(), mode);
}

ZynDbObjectId ZynDbDictionaryIteratorImpl::objectId() const { return idOf(current_); }

bool ZynDbDictionaryIteratorImpl::next() {
  names_.clear();
  current_ = nullptr;
  if (position_ != 0) {
    current_ = query<IKwZynObject>(fetchItem(*entries_, &position_, /*forward=*/true, /*liveOnly=*/true));
  }
  return static_cast<bool>(current_);
}

bool ZynDbDictionaryIteratorImpl::setPosition(ZynDbObjectId id) {
  for (; !done(); next()) {
    ZynDbObject* entry = nullptr;
    getObject(entry, ZynDb::kOpenForRead);
    if (objectId() == id) return true;
  }
  return false;
}
