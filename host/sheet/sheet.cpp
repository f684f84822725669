#include "host/sheet/sheet.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "host/objects/database.h"

namespace zynhost {

void Sheet::fields(Archive& archive) {
  Record::fields(archive);
  archive(scale_, block_, paperInfo_, dataTable_, coordinateSystems_, world_);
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
    if (!dataTable_) dataTable_ = Part<DataTable>(make<DataTable>());
    if (!coordinateSystems_) coordinateSystems_ = Part<Table>(Table::makeFor(TableId::kCoordinateSystems));
    if (!world_) world_ = Part<Ucs>(make<Ucs>());
  });
}

void Sheet::markStale() {
  layout_ = nullptr;
  partsList_ = nullptr;
}

void Sheet::enteredDrawing() {
  // Nobody closes the block of a new sheet, so it comes in with the sheet.
  if (!block_ || block_->drawing()) return;
  Table& blocks = *drawing()->table(TableId::kBlocks);
  if (block_->name() == kSheetBlockName || blocks.findLive(block_->name())) {
    block_->rename(blocks.freeName(kSheetBlockName).c_str());
  }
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

// The parts list

BomTable* Sheet::partsList() {
  if (!block_ || !dataTable_) return nullptr;
  const auto isOwn = [&](const BomTable* list) {
    return list && list->isAlive() && list->holder() == block() && list->dataTable() == dataTable_.get();
  };
  if (!isOwn(partsList_.get())) {
    const std::vector<BomTable*> lists = block_->liveItems<BomTable>();
    const auto found = std::ranges::find_if(lists, isOwn);
    partsList_ = found != lists.end() ? *found : nullptr;
  }
  return partsList_.get();
}

geo::Box Sheet::groundOfPartsList(double scale) const {
  const BlockReference* title = paperInfo_ ? paperInfo_->title() : nullptr;
  geo::Box ground = title ? title->bounds() : geo::Box();
  if (ground.empty()) ground.add(paperInfo_ ? paperInfo_->titleBasePoint(scale) : geo::Vec2());
  return ground;
}

void Sheet::showPartsList() {
  if (!block_ || partsList()) return;
  const Ref<BomTable> list = make<BomTable>();
  list->setDataTable(dataTable_.get());
  list->setScale(scale_);
  // The list has kept its own scale if the sheet's is unusable.
  list->standOn(groundOfPartsList(fetchValue(list, &BomTable::getScale)));
  block_->add(*list);
}

}  // namespace zynhost
