#include "host/sheet/sheet.h"

#include <string>
#include <string_view>

#include "host/objects/database.h"

namespace zynhost {
namespace {

/// A sheet's block has this name, and in a drawing a number after it.
constexpr const wchar_t* kSheetBlockName = L"*SpaceBlock";

}  // namespace

void Sheet::fields(Archive& archive) {
  Record::fields(archive);
  archive(scale_, block_, paperInfo_, coordinateSystems_, world_);
}

bool Sheet::isSound() const {
  return Record::isSound() && (!coordinateSystems_ || coordinateSystems_->serves(TableId::kCoordinateSystems));
}

Sheet* Sheet::showing(const Object& entity, const Database& drawing) {
  for (Sheet* sheet : drawing.table(TableId::kSheets)->liveItems<Sheet>()) {
    if (sheet->block() && sheet->block() == entity.holder()) return sheet;
  }
  return nullptr;
}

HRESULT Sheet::initialize() {
  if (!block_ && !drawing()) {
    const Ref<Block> block = make<Block>();
    block->rename(kSheetBlockName);
    setSheetBlock(block.get());
  }
  return changeParts([&] {
    if (!paperInfo_) paperInfo_ = Part<PaperInfo>(make<PaperInfo>());
    if (!coordinateSystems_) coordinateSystems_ = Part<Table>(Table::makeFor(TableId::kCoordinateSystems));
    if (!world_) world_ = Part<Ucs>(make<Ucs>());
  });
}

void Sheet::enteredDrawing() {
  // Nobody closes the block of a new sheet, so it comes in with the sheet.
  if (!block_ || block_->drawing()) return;
  Table& blocks = *drawing()->table(TableId::kBlocks);
  if (block_->name() == kSheetBlockName) block_->rename(blocks.freeName(kSheetBlockName).c_str());
  block_->clearStateBits(kObjFlagNewUncommitted);
  blocks.add(*block_);
}

HRESULT Sheet::getByName(BSTR name, IKwDbObject** out) {
  return handOut(std::wstring_view(orEmpty(name)) == kPaperInfoName ? paperInfo() : nullptr, out);
}

Ucs* Sheet::currentUcs() const {
  Ucs* chosen = coordinateSystems_ ? as<Ucs>(coordinateSystems_->current()) : nullptr;
  return chosen ? chosen : world_.get();
}

BlockReference& Sheet::layout() {
  if (!layout_) {
    layout_ = make<BlockReference>();
    layout_->setBlockRecord(block_.get());
  }
  return *layout_;
}

}  // namespace zynhost
