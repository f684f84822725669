// Cloning objects into an owner.

#include <memory>
#include <utility>
#include <vector>

#include <platform/interfaces/collections.h>
#include <platform/interfaces/database.h>
#include <platform/interfaces/sheet.h>
#include <zyndb/block_table.h>
#include <zyndb/database.h>
#include <zyndb/dictionary.h>
#include <zyndb/entity.h>
#include <zyndb/open.h>

#include "src/core/creation.h"
#include "src/core/entry_name.h"
#include "src/core/host_objects.h"

namespace {

/// One call's clones, and the first of its failures.
class Cloning {
 public:
  explicit Cloning(ZynDbObject& owner) : owner_(owner) {}

  void makeCloneOf(IKwDbObject& source) {
    recordOpenMode(source, ZynDb::kOpenForRead);
    const ZynObject* original = wrapperOf(&source);
    if (!original || isPassedOver(*original)) return;
    if (ZynDbDictionary::cast(&owner_) && !entryNameOf(source)) return note(Plenk::kNullKey);

    std::unique_ptr<ZynObject> clone(original->clone());
    if (!clone) return note(Plenk::kNotAvailable);
    clones_.push_back({&source, std::move(clone)});
  }

  Plenk::ErrorStatus addClones() {
    if (!completeClones()) return Plenk::kNotAvailable;
    for (Clone& clone : clones_) {
      ZynObject* wrapper = clone.wrapper.release();
      const Plenk::ErrorStatus status = add(*wrapper, *clone.source);
      // The wrapper of an object that has been added is the drawing's.
      if (status != Plenk::kOk) clone.wrapper.reset(wrapper);
      note(status);
    }
    return status_;
  }

 private:
  struct Clone {
    Ref<IKwDbObject> source;
    std::unique_ptr<ZynObject> wrapper;
  };

  bool isPassedOver(const ZynObject& object) const {
    if (ZynDbBlockTableRecord::cast(&owner_)) return !ZynDbEntity::cast(&object);
    return ZynDbSymbolTable::cast(&owner_) && !ZynDbSymbolTableRecord::cast(&object);
  }

  /// A clone starts without contents, and refers to what its source refers to.
  bool completeClones() const {
    const auto fixup = createObject80();
    if (!fixup) return false;
    const auto owner = implementationAs<IKwDbObject>(owner_);
    fixup->setDatabase(fetch(owner, &IKwDbObject::getDatabase).get());
    for (const Clone& clone : clones_) {
      fixup->addClone(clone.source.get(), implementationAs<IKwDbObject>(*clone.wrapper).get());
    }
    return succeeded(fixup->completeClones(owner.get()));
  }

  Plenk::ErrorStatus add(ZynObject& clone, IKwDbObject& source) {
    if (auto* table = ZynDbSymbolTable::cast(&owner_)) return table->add(ZynDbSymbolTableRecord::cast(&clone));
    if (auto* dictionary = ZynDbDictionary::cast(&owner_)) {
      ZynDbObjectId unused;
      return dictionary->setAt(entryNameOf(source)->get(), ZynDbObject::cast(&clone), unused);
    }
    const auto sheetBlock =
        fetch(implementationAs<IKwDbPaperTableRecord>(owner_), &IKwDbPaperTableRecord::getSheetBlock);
    const auto entities = sheetBlock ? query<IKwDbContainer>(sheetBlock) : implementationAs<IKwDbContainer>(owner_);
    const bool added = entities && succeeded(entities->append(implementationAs<IKwDbObject>(clone).get(), 0));
    return added ? Plenk::kOk : Plenk::kNotAvailable;
  }

  void note(Plenk::ErrorStatus status) {
    if (status_ == Plenk::kOk) status_ = status;
  }

  ZynDbObject& owner_;
  Plenk::ErrorStatus status_ = Plenk::kOk;
  std::vector<Clone> clones_;
};

}  // namespace

Plenk::ErrorStatus ZynDbDatabase::wblockCloneObjects(ZynArray<ZynDbObjectId>& ids, ZynDbObjectId& ownerId,
                                                     ZynDbIdMapping&, ZynDb::DuplicateRecordCloning, bool) {
  if (ids.length() < 1) return Plenk::kNotAvailable;
  ZynDbObject* owner = nullptr;
  zyndbOpenZynDbObject(owner, ownerId, ZynDb::kOpenForWrite);
  if (!ZynDbBlockTableRecord::cast(owner) && !ZynDbDictionary::cast(owner) && !ZynDbSymbolTable::cast(owner)) {
    return Plenk::kInvalidInput;
  }

  Cloning cloning(*owner);
  for (const ZynDbObjectId id : ids) {
    IKwDbObject* source = coreOf(id);
    if (source && hasStateBit(*source, kObjFlagAlive)) cloning.makeCloneOf(*source);
  }
  const Plenk::ErrorStatus status = cloning.addClones();
  owner->close();
  return status;
}
