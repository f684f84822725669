#pragma once

#include <map>
#include <string>

#include <zyndb/registry.h>

namespace zynhost {

/// It holds a handful of entries, so keys are looked for one by one.
class SystemRegistry final : public ZynDictionary {
 public:
  struct Entry {
    std::wstring key;
    ZynObject* object = nullptr;
  };

  ZynObject* find(const wchar_t* key) const override { return findInSlot(slotOf(key)); }
  ZynObject* findInSlot(unsigned long slot) const override;
  unsigned long slotOf(const wchar_t* key) const override;
  ZynObject* store(const wchar_t* key, ZynObject* object, unsigned long* slot) override;
  ZynObject* replaceInSlot(unsigned long slot, ZynObject* object) override;
  const wchar_t* keyOfSlot(unsigned long slot) const override;
  const wchar_t* keyOf(const ZynObject* object) const override;
  bool rename(const wchar_t* key, const wchar_t* newKey) override;
  ZynObject* take(const wchar_t* key) override { return takeFromSlot(slotOf(key)); }
  ZynObject* takeFromSlot(unsigned long slot) override;
  void clear() override { entries_.clear(); }
  bool containsKey(const wchar_t* key) const override { return slotOf(key) != kNoSlot; }
  bool containsSlot(unsigned long slot) const override { return entries_.contains(slot); }
  bool containsObject(const ZynObject* object) const override { return keyOf(object) != nullptr; }
  unsigned long size() const override { return entries_.size(); }
  bool isEmpty() const override { return entries_.empty(); }
  ZynDictionaryIterator* walkBySlot() const override;
  ZynDictionaryIterator* walkByKey() const override;

 private:
  std::map<unsigned long, Entry> entries_;
  unsigned long lastSlot_ = kNoSlot;
};

}  // namespace zynhost
