// Cloning objects into an owner.

#include <memory>
#include <utility>
#include <vector>

#include <platform/interfaces/collections.h>
#include <zyndb/block_table.h>
#include <zyndb/database.h>
#include <zyndb/dictionary.h>
#include <zyndb/entity.h>
#include <zyndb/open.h>

#include "src/core/entry_name.h"
#include "src/core/host_objects.h"

namespace {

/// One call's clones, and the first of its failures.
class Cloning {
 public:
  explicit Cloning(ZynDbObject& owner) : owner_(owner) {}

  void addCloneOf(IKwDbObject& source) {
    recordOpenMode(source, ZynDb::kOpenForRead);
    const ZynObject* original = wrapperOf(&source);
    if (!original || isPassedOver(*original)) return;

    std::unique_ptr<ZynObject> clone(original->clone());
    if (!note(clone ? add(*clone, source) : Plenk::kNotAvailable)) return;
    // The wrapper is the drawing's from here on, like that of any object that has been added.
    const auto items = implementationAs<IKwDbContainer>(clone.release());
    if (items) unfilled_.emplace_back(items, query<IKwDbContainer>(&source));
  }

  /// A container's clone starts empty. It is filled last, so that a block finds the blocks that were cloned with it.
  Plenk::ErrorStatus finish() {
    for (const auto& [clone, source] : unfilled_) {
      note(succeeded(clone->appendCopiesOf(source.get())) ? Plenk::kOk : Plenk::kNotAvailable);
    }
    return status_;
  }

 private:
  bool isPassedOver(const ZynObject& object) const {
    if (ZynDbBlockTableRecord::cast(&owner_)) return !ZynDbEntity::cast(&object);
    return ZynDbSymbolTable::cast(&owner_) && !ZynDbSymbolTableRecord::cast(&object);
  }

  Plenk::ErrorStatus add(ZynObject& clone, IKwDbObject& source) {
    if (auto* table = ZynDbSymbolTable::cast(&owner_)) return table->add(ZynDbSymbolTableRecord::cast(&clone));
    if (auto* dictionary = ZynDbDictionary::cast(&owner_)) {
      const auto name = entryNameOf(source);
      ZynDbObjectId unused;
      return name ? dictionary->setAt(name->get(), ZynDbObject::cast(&clone), unused) : Plenk::kNullKey;
    }
    const auto entities = implementationAs<IKwDbContainer>(owner_);
    const bool added = entities && succeeded(entities->append(implementationAs<IKwDbObject>(clone).get(), 0));
    return added ? Plenk::kOk : Plenk::kNotAvailable;
  }

  bool note(Plenk::ErrorStatus status) {
    if (status_ == Plenk::kOk) status_ = status;
    return status == Plenk::kOk;
  }

  ZynDbObject& owner_;
  Plenk::ErrorStatus status_ = Plenk::kOk;
  std::vector<std::pair<Ref<IKwDbContainer>, Ref<IKwDbContainer>>> unfilled_;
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
    if (source && hasStateBit(*source, kObjFlagAlive)) cloning.addCloneOf(*source);
  }
  const Plenk::ErrorStatus status = cloning.finish();
  owner->close();
  return status;
}
