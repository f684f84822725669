#pragma once

#include <platform/geometry/point3d.h>
#include <zyndb/symbol_table.h>

class ZynDbBlockTableRecord;
class ZynDbEntity;
struct IKwDbBlockTableRecord;

/// The key under which the block table answers model space.
inline constexpr const wchar_t* kModelSpaceName = L"*Model_Space";

/// Walks the entities of a block.
class ZYN_API ZynDbBlockTableRecordIterator : public ZynDbContainerIterator {
 public:
  /// The caller closes the entity. An erased one is handed out unopened, whatever `openErased` says.
  Plenk::ErrorStatus getEntity(ZynDbEntity*& entity, ZynDb::OpenMode mode, bool openErased = false) const;
  Plenk::ErrorStatus getEntityId(ZynDbObjectId& id) const { return getCurrentId(id); }

  using ZynDbContainerIterator::seek;
  Plenk::ErrorStatus seek(const ZynDbEntity* entity);

  /// The wrapper that made the iterator, which the iterator does not keep alive.
  ZynDbBlockTableRecord* blockTableRecord() const { return record_; }

 private:
  friend class ZynDbBlockTableRecord;
  ZynDbBlockTableRecordIterator(const ZynDbBlockTableRecord& record, bool atBeginning, bool skipDeleted);

  ZynDbBlockTableRecord* record_;
};

/// A container of entities: model space, the block of another sheet, or a block that references place.
class ZYN_API ZynDbBlockTableRecord : public ZynDbSymbolTableRecord {
 public:
  ZYN_DECLARE_CLASS(ZynDbBlockTableRecord)
  using Interface = IKwDbBlockTableRecord;

  explicit ZynDbBlockTableRecord(IKwZynObject* implementation = nullptr);

  Plenk::ErrorStatus getName(wchar_t*& name) const override;
  Plenk::ErrorStatus setName(const wchar_t* name) override;
  /// The point of the block that a reference puts at its position.
  Plenk::ErrorStatus setOrigin(const ZynGePoint3d& origin);

  /// Gives the entity to the block, and so to its drawing; the caller closes it and does not delete it.
  ///
  /// In the working drawing the entity enters the block when it is closed. In any other it enters at once, takes that
  /// drawing's current line weight and colour, and has to be opened before it is changed further. Either way it takes
  /// the current layer and linetype where it has none. `kNullArgument` for a null entity and `kNotAvailable` for an
  /// unbound one. A block or a sheet of a drawing that has ended or has been read over, or one that an abort has taken
  /// out of its drawing, takes nothing: `kNotAvailable`, and the entity stays the caller's.
  Plenk::ErrorStatus appendZynDbEntity(ZynDbEntity* entity);
  /// Answers `kNotAvailable` for every failure.
  Plenk::ErrorStatus appendZynDbEntity(ZynDbObjectId& id, ZynDbEntity* entity);

  /// The caller deletes the iterator.
  Plenk::ErrorStatus newIterator(ZynDbBlockTableRecordIterator*& iterator, bool atBeginning = true,
                                 bool skipDeleted = true) const;

  /// Whether the name begins with "*SpaceBlock", which model space's does not. True for an unbound wrapper.
  bool isLayout() const;
  /// The record's own id when it is a layout, else null.
  ZynDbObjectId getLayoutId() const;

 protected:
  explicit ZynDbBlockTableRecord(Unbound) {}
};

using ZynDbBlockTableIterator = ZynDbIteratorOf<ZynDbBlockTableRecord>;

class ZYN_API ZynDbBlockTable : public ZynDbTableOf<ZynDbBlockTableRecord> {
 public:
  ZYN_DECLARE_CLASS(ZynDbBlockTable)

  explicit ZynDbBlockTable(IKwZynObject* implementation = nullptr);

  /// Exactly `kModelSpaceName` gives model space whatever its record is called, or `kReferenceMissing` when the drawing
  /// has none.
  Plenk::ErrorStatus getAt(const wchar_t* name, ZynDbBlockTableRecord*& record, ZynDb::OpenMode mode,
                           bool openErased = false) const;
  Plenk::ErrorStatus getAt(const wchar_t* name, ZynDbObjectId& id, bool openErased = false) const;
};
