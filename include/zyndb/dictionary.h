#pragma once

#include <forward_list>
#include <string>

#include <platform/interfaces/collections.h>
#include <zyndb/object.h>

/// Walks the entries of a dictionary that have not been removed, in the order in which they were added.
class ZYN_API ZynDbDictionaryIterator : public ZynObject {
 public:
  /// Null for an entry that has no name of its own (see `ZynDbDictionary`). The text lasts until the iterator moves.
  virtual const wchar_t* name() const = 0;
  /// Opens the entry, which the caller closes. `kNotAvailable` when the walk is done. An entry that has been removed,
  /// or whose drawing has ended or has been read over, since the iterator came to it is refused as opening its id
  /// refuses it, and `object` is left alone.
  virtual Plenk::ErrorStatus getObject(ZynDbObject*& object, ZynDb::OpenMode mode) = 0;
  virtual ZynDbObjectId objectId() const = 0;
  virtual bool done() const = 0;
  /// False when there is no further entry.
  virtual bool next() = 0;
  /// Searches from the current entry on, opening each for reading. After false the walk is done.
  virtual bool setPosition(ZynDbObjectId id) = 0;

 protected:
  ZynDbDictionaryIterator() = default;
};

/// Database objects by name. Names compare without regard to case; a lookup with a null one raises `E_FAIL`.
///
/// Dictionaries, extension records and table records have a name of their own, which `setAt` sets. Any other object
/// carries its name as the named data item "DicItemName", which neither `setName` nor an iterator's `name` sees.
class ZYN_API ZynDbDictionary : public ZynDbObject {
 public:
  ZYN_DECLARE_CLASS(ZynDbDictionary)

  explicit ZynDbDictionary(IKwZynObject* implementation = nullptr);

  /// The entry is not opened, whatever the mode. `kKeyNotFound` when there is none.
  Plenk::ErrorStatus getAt(const wchar_t* name, ZynDbObject*& object, ZynDb::OpenMode mode) const;
  /// Answers `kNotAvailable` for every failure.
  Plenk::ErrorStatus getAt(const wchar_t* name, ZynDbObjectId& id) const;
  /// The caller frees the name with `SysFreeString`. `kNotAvailable` for an id that is no entry's.
  Plenk::ErrorStatus nameAt(ZynDbObjectId id, wchar_t*& name) const;
  bool has(const wchar_t* name) const;
  bool has(ZynDbObjectId id) const;
  unsigned long numEntries() const;

  /// Gives the object to the dictionary at once, taking it from the block or dictionary that it is in, and erases the
  /// entry that had the name. Once the dictionary is in a drawing, the object's wrapper needs no `delete`.
  ///
  /// `kNotAvailable`, with nothing changed, for a null or unbound object and for one that cannot be an entry: a
  /// drawing's table, a record that is in a table, or a dictionary that this one lies within.
  Plenk::ErrorStatus setAt(const wchar_t* name, ZynDbObject* object, ZynDbObjectId& id);
  /// Does not look whether the new name is taken; lookups find the earlier of two namesakes.
  bool setName(const wchar_t* oldName, const wchar_t* newName);

  /// Each erases the entry. `kKeyNotFound` when there is none, and `kNullKey` for a null name.
  Plenk::ErrorStatus remove(const wchar_t* name);
  Plenk::ErrorStatus remove(const wchar_t* name, ZynDbObjectId& id);
  Plenk::ErrorStatus remove(ZynDbObjectId id);

  /// The caller deletes the iterator. Null for a dictionary that has no entries, not even removed ones.
  ZynDbDictionaryIterator* newIterator() const;
};

/// What `ZynDbDictionary::newIterator` makes. A copy walks on by itself.
class ZYN_API ZynDbDictionaryIteratorImpl : public ZynDbDictionaryIterator {
 public:
  const wchar_t* name() const override;
  Plenk::ErrorStatus getObject(ZynDbObject*& object, ZynDb::OpenMode mode) override;
  ZynDbObjectId objectId() const override;
  bool done() const override { return !current_; }
  bool next() override;
  bool setPosition(ZynDbObjectId id) override;

 private:
  friend class ZynDbDictionary;
  ZynDbDictionaryIteratorImpl(IKwDbContainer& entries, KwPosition first);

  KwPosition position_;
  Ref<IKwDbContainer> entries_;
  Ref<IKwZynObject> current_;
  /// The texts handed out for the current entry; several when it has been renamed meanwhile.
  mutable std::forward_list<std::wstring> names_;
};
