#include <zyndb/registry.h>

ZYN_DEFINE_ABSTRACT_CLASS(ZynIterator, ZynObject, GUID{})
ZYN_DEFINE_ABSTRACT_CLASS(ZynDictionaryIterator, ZynIterator, GUID{})
ZYN_DEFINE_ABSTRACT_CLASS(ZynDictionary, ZynObject, GUID{})

ZynObject* ZynDictionary::atPut(const wchar_t* key, ZynObject* object) {
  unsigned long slot = kNoSlot;
  return store(key, object, &slot);
}
