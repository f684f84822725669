#pragma once

#include <zyndb/container_iterator.h>
#include <zyndb/object.h>

/// A named entry of a table.
class ZYN_API ZynDbSymbolTableRecord : public ZynDbObject {
 public:
  ZYN_DECLARE_ABSTRACT_CLASS(ZynDbSymbolTableRecord)

  /// The caller frees the name with `SysFreeString`. A class that does not override these two answers
  /// `kNotImplemented`.
  virtual Plenk::ErrorStatus getName(wchar_t*& name) const;
  virtual Plenk::ErrorStatus setName(const wchar_t* name);

 protected:
  ZynDbSymbolTableRecord() = default;
};

/// Walks the records of a table.
class ZYN_API ZynDbSymbolTableIterator : public ZynDbContainerIterator {
 public:
  /// The caller closes the record. An erased one is handed out unopened, whatever `openErased` says.
  Plenk::ErrorStatus getRecord(ZynDbSymbolTableRecord*& record, ZynDb::OpenMode mode,
                               bool /*openErased*/ = false) const {
    return openCurrent(record, mode);
  }
  Plenk::ErrorStatus getRecordId(ZynDbObjectId& id) const { return getCurrentId(id); }

  using ZynDbContainerIterator::seek;
  Plenk::ErrorStatus seek(const ZynDbSymbolTableRecord* record) { return seekObject(record); }

 protected:
  friend class ZynDbSymbolTable;
  ZynDbSymbolTableIterator(const ZynDbObject& table, bool atBeginning, bool skipDeleted)
      : ZynDbContainerIterator(table, atBeginning, skipDeleted) {}
};

/// The same for a table whose records are of one class.
template <class Record>
class ZYN_API ZynDbIteratorOf : public ZynDbSymbolTableIterator {
 public:
  using ZynDbSymbolTableIterator::getRecord;
  Plenk::ErrorStatus getRecord(Record*& record, ZynDb::OpenMode mode, bool /*openErased*/ = false) const {
    return openCurrent(record, mode);
  }

 private:
  friend class ZynDbSymbolTable;
  ZynDbIteratorOf(const ZynDbObject& table, bool atBeginning, bool skipDeleted)
      : ZynDbSymbolTableIterator(table, atBeginning, skipDeleted) {}
};

/// A table of named records. Names compare without regard to case and need not be unique: the first match counts.
class ZYN_API ZynDbSymbolTable : public ZynDbObject {
 public:
  ZYN_DECLARE_ABSTRACT_CLASS(ZynDbSymbolTable)

  /// A second wrapper of the same table, not a second table. The caller deletes it, also after the drawing has ended,
  /// when it answers as the table's other wrappers do then.
  ZynObject* clone() const override;

  /// The caller deletes the iterator.
  Plenk::ErrorStatus newIterator(ZynDbSymbolTableIterator*& iterator, bool atBeginning = true,
                                 bool skipDeleted = true) const;
  /// These two put the record into the table at once. `kNotAvailable` for a record of another kind of table, and for
  /// one that is in another drawing: add its clone.
  Plenk::ErrorStatus add(ZynDbSymbolTableRecord* record);
  Plenk::ErrorStatus add(ZynDbObjectId& id, ZynDbSymbolTableRecord* record);
  /// True for an erased record too.
  bool has(ZynDbObjectId id) const;

 protected:
  ZynDbSymbolTable() = default;

  /// The table itself, as for a clone.
  Ref<IKwZynObject> snapshotCopy() const override { return GetZynObject(); }

  /// Makes the table the record's owner, and leaves the rest to the record's `close`.
  Plenk::ErrorStatus addOnClose(ZynDbSymbolTableRecord* record);
  bool hasLiveRecord(ZynDbObjectId id) const;

  template <class Iterator>
  Plenk::ErrorStatus makeIterator(Iterator*& iterator, bool atBeginning, bool skipDeleted) const {
    assertReadEnabled();
    if (!implementation()) return Plenk::kNotAvailable;
    iterator = new Iterator(*this, atBeginning, skipDeleted);
    return Plenk::kOk;
  }
};

/// A table whose records are of one class and can be looked up by name. A name that is not there answers
/// `kNotAvailable`; a null name throws `E_FAIL`.
template <class Record>
class ZYN_API ZynDbLookupTableOf : public ZynDbSymbolTable {
 public:
  /// The caller closes the record. With `openErased` an erased record is found, and opened, too.
  Plenk::ErrorStatus getAt(const wchar_t* name, Record*& record, ZynDb::OpenMode mode, bool openErased = false) const;
  /// Leaves the record open for reading.
  Plenk::ErrorStatus getAt(const wchar_t* name, ZynDbObjectId& id, bool openErased = false) const;

  bool has(const wchar_t* name) const;
  using ZynDbSymbolTable::has;

 protected:
  ZynDbLookupTableOf() = default;
};

/// Such a table that also adds and walks its records under their own class.
template <class Record>
class ZYN_API ZynDbTableOf : public ZynDbLookupTableOf<Record> {
 public:
  /// The record enters the table, and can be found, when it is closed. It then belongs to the drawing. One that is in a
  /// drawing already is left as it is. A null record answers `kNullArgument`. A table whose drawing has ended, or has
  /// been read over, takes nothing: it answers `kNotAvailable`, and the record stays the caller's.
  Plenk::ErrorStatus add(Record* record) { return this->addOnClose(record); }
  /// Answers `kNotAvailable` for every failure.
  Plenk::ErrorStatus add(ZynDbObjectId& id, Record* record);

  using ZynDbLookupTableOf<Record>::has;
  /// False for an erased record.
  bool has(ZynDbObjectId id) const { return this->hasLiveRecord(id); }

  using ZynDbSymbolTable::newIterator;
  Plenk::ErrorStatus newIterator(ZynDbIteratorOf<Record>*& iterator, bool atBeginning = true,
                                 bool skipDeleted = true) const {
    return this->makeIterator(iterator, atBeginning, skipDeleted);
  }

 protected:
  ZynDbTableOf() = default;
};
