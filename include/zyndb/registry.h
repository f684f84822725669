#pragma once

#include <platform/runtime/zyn_object.h>

/// A walk over runtime objects. The host implements it.
class ZYN_API ZynIterator : public ZynObject {
 public:
  ZYN_DECLARE_ABSTRACT_CLASS(ZynIterator)

  virtual bool done() const = 0;
  /// False when there is no further object.
  virtual bool next() = 0;
  virtual ZynObject* current() const = 0;
};

/// A walk over the entries of a `ZynDictionary`. Whoever asked for it deletes it.
class ZYN_API ZynDictionaryIterator : public ZynIterator {
 public:
  ZYN_DECLARE_ABSTRACT_CLASS(ZynDictionaryIterator)

  virtual const wchar_t* currentKey() const = 0;
  virtual unsigned long currentSlot() const = 0;
};

/// Runtime objects by key, outside any drawing. The host implements it.
///
/// It never owns an object: whoever puts one in takes it out before deleting it. Keys compare without regard to case.
/// Each entry also has a slot, a number that is never given to another. Where there is no such entry the answer is
/// null, false or `kNoSlot`; a key that is handed out lasts until the dictionary changes.
class ZYN_API ZynDictionary : public ZynObject {
 public:
  ZYN_DECLARE_ABSTRACT_CLASS(ZynDictionary)

  static constexpr unsigned long kNoSlot = 0;

  /// Answers the object that had the key before. A null key or object stores nothing.
  ZynObject* atPut(const wchar_t* key, ZynObject* object);

  virtual ZynObject* find(const wchar_t* key) const = 0;
  virtual ZynObject* findInSlot(unsigned long slot) const = 0;
  virtual unsigned long slotOf(const wchar_t* key) const = 0;
  /// As `atPut`, and writes the entry's slot.
  virtual ZynObject* store(const wchar_t* key, ZynObject* object, unsigned long* slot) = 0;
  /// Answers the object that was there.
  virtual ZynObject* replaceInSlot(unsigned long slot, ZynObject* object) = 0;
  virtual const wchar_t* keyOfSlot(unsigned long slot) const = 0;
  virtual const wchar_t* keyOf(const ZynObject* object) const = 0;
  /// False also when another entry has the new key.
  virtual bool rename(const wchar_t* key, const wchar_t* newKey) = 0;
  /// Each removes the entry and answers its object.
  virtual ZynObject* take(const wchar_t* key) = 0;
  virtual ZynObject* takeFromSlot(unsigned long slot) = 0;
  virtual void clear() = 0;
  virtual bool containsKey(const wchar_t* key) const = 0;
  virtual bool containsSlot(unsigned long slot) const = 0;
  virtual bool containsObject(const ZynObject* object) const = 0;
  virtual unsigned long size() const = 0;
  virtual bool isEmpty() const = 0;
  /// Each walks the entries as they are now, in the order of their slots or of their keys. The caller deletes it.
  virtual ZynDictionaryIterator* walkBySlot() const = 0;
  virtual ZynDictionaryIterator* walkByKey() const = 0;
};

/// The dictionary through which the extensions of an application find each other's objects. It stays the host's, and
/// is null on a thread without one.
ZYN_API ZynDictionary* zynSysRegistry();
