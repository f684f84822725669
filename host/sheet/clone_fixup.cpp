#include "host/sheet/clone_fixup.h"

#include <algorithm>

#include "host/objects/importer.h"
#include "host/objects/tree.h"

namespace zynhost {
namespace {

bool isInUse(Block& block, Database& drawing) {
  return std::ranges::any_of(subtreeOf(drawing), [&](const Ref<Object>& object) {
    VARIANT_BOOL refersToIt = VARIANT_FALSE;
    if (object->isAlive()) object->references(kReferenceKindLink, &block, &refersToIt);
    return refersToIt != VARIANT_FALSE;
  });
}

void retire(BlockReference& replaced) {
  replaced.clearStateBits(kObjFlagAlive);
  Block* block = replaced.block();
  if (block && !isInUse(*block, *replaced.drawing())) block->clearStateBits(kObjFlagAlive);
}

bool belongsInOtherTable(Object& clone, IKwDbObject* owner, const Database& drawing) {
  const Record* record = as<Record>(&clone);
  return record && as<Table>(owner) && as<Table>(owner) != drawing.table(record->homeTable());
}

}  // namespace

HRESULT CloneFixup::run() {
  const Block* space = sheet_ ? sheet_->block() : nullptr;
  if (!drawing_ || !space || space->drawing() != drawing_.get() || !copies_) return E_UNEXPECTED;
  const Block* copied = copies_->currentSpace();
  if (!copied) return E_INVALIDARG;
  for (BlockReference* reference : copied->liveItems<BlockReference>()) insert(*reference);
  return S_OK;
}

void CloneFixup::insert(BlockReference& original) {
  const bool bringsOwnBlock = original.block() && fetchValue(drawing_, &Database::getFirstMode) != 0;
  const bool takesOver = sheet_->paperInfo() && fetchValue(drawing_, &Database::getSecondMode) != 0;

  Importer importer(*drawing_);
  const Ref<Block> block = bringsOwnBlock ? as<Block>(importer.copy(*original.block()).get()) : nullptr;
  const Ref<BlockReference> reference = as<BlockReference>(importer.copy(original).get());
  importer.finish();
  sheet_->block()->add(*reference);
  if (block) drawing_->table(TableId::kBlocks)->add(*block);

  if (BlockReference* replaced = takesOver ? sheet_->paperInfo()->adopt(*reference) : nullptr) retire(*replaced);
}

HRESULT CloneFixup::addClone(IKwDbObject* original, IKwDbObject* clone) {
  if (!as<Object>(original) || !as<Object>(clone)) return E_INVALIDARG;
  clones_.emplace_back(as<Object>(original), as<Object>(clone));
  return S_OK;
}

HRESULT CloneFixup::completeClones(IKwDbObject* owner) {
  if (!drawing_) return E_UNEXPECTED;
  Importer importer(*drawing_);
  for (const auto& [original, clone] : std::exchange(clones_, {})) {
    if (!belongsInOtherTable(*clone, owner, *drawing_)) importer.complete(*original, *clone);
  }
  importer.finish();
  return S_OK;
}

}  // namespace zynhost
