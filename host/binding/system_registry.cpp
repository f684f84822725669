#include "host/binding/system_registry.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include <platform/text/compare.h>

namespace zynhost {
namespace {

using SlotAndEntry = std::pair<unsigned long, SystemRegistry::Entry>;

class RegistryWalk final : public ZynDictionaryIterator {
 public:
  explicit RegistryWalk(std::vector<SlotAndEntry> entries) : entries_(std::move(entries)) {}

  bool done() const override { return index_ >= entries_.size(); }
  bool next() override { return ++index_ < entries_.size(); }
  ZynObject* current() const override { return done() ? nullptr : entries_[index_].second.object; }
  const wchar_t* currentKey() const override { return done() ? nullptr : entries_[index_].second.key.c_str(); }
  unsigned long currentSlot() const override { return done() ? ZynDictionary::kNoSlot : entries_[index_].first; }

 private:
  std::vector<SlotAndEntry> entries_;
  std::size_t index_ = 0;
};

}  // namespace

ZynObject* SystemRegistry::findInSlot(unsigned long slot) const {
  return containsSlot(slot) ? entries_.at(slot).object : nullptr;
}

unsigned long SystemRegistry::slotOf(const wchar_t* key) const {
  for (const auto& [slot, entry] : entries_) {
    if (key && zyn::equalsIgnoringCase(entry.key, key)) return slot;
  }
  return kNoSlot;
}

ZynObject* SystemRegistry::store(const wchar_t* key, ZynObject* object, unsigned long* slot) {
  if (key && object && !containsKey(key)) entries_[++lastSlot_].key = key;
  const unsigned long found = slotOf(key);
  if (slot) *slot = found;
  return replaceInSlot(found, object);
}

ZynObject* SystemRegistry::replaceInSlot(unsigned long slot, ZynObject* object) {
  return object && containsSlot(slot) ? std::exchange(entries_.at(slot).object, object) : nullptr;
}

const wchar_t* SystemRegistry::keyOfSlot(unsigned long slot) const {
  return containsSlot(slot) ? entries_.at(slot).key.c_str() : nullptr;
}

const wchar_t* SystemRegistry::keyOf(const ZynObject* object) const {
  for (const auto& [slot, entry] : entries_) {
    if (entry.object == object) return entry.key.c_str();
  }
  return nullptr;
}

bool SystemRegistry::rename(const wchar_t* key, const wchar_t* newKey) {
  const unsigned long slot = slotOf(key);
  if (slot == kNoSlot || !newKey || (containsKey(newKey) && slotOf(newKey) != slot)) return false;
  entries_.at(slot).key = newKey;
  return true;
}

ZynObject* SystemRegistry::takeFromSlot(unsigned long slot) {
  const auto taken = entries_.extract(slot);
  return taken ? taken.mapped().object : nullptr;
}

ZynDictionaryIterator* SystemRegistry::walkBySlot() const {
  return new RegistryWalk(std::vector<SlotAndEntry>(entries_.begin(), entries_.end()));
}

ZynDictionaryIterator* SystemRegistry::walkByKey() const {
  std::vector<SlotAndEntry> sorted(entries_.begin(), entries_.end());
  std::sort(sorted.begin(), sorted.end(), [](const SlotAndEntry& a, const SlotAndEntry& b) {
    return std::ranges::lexicographical_compare(a.second.key, b.second.key, {}, zyn::foldCase, zyn::foldCase);
  });
  return new RegistryWalk(std::move(sorted));
}

}  // namespace zynhost
