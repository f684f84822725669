#include "host/sheet/sheet.h"

namespace zynhost {

void Sheet::fields(Archive& archive) {
  Record::fields(archive);
  archive(scale_, block_, coordinateSystems_, world_);
}

bool Sheet::isSound() const {
  return Record::isSound() && (!coordinateSystems_ || coordinateSystems_->serves(TableId::kCoordinateSystems));
}

HRESULT Sheet::initialize() {
  return changeParts([&] {
    if (!coordinateSystems_) coordinateSystems_ = Part<Table>(Table::makeFor(TableId::kCoordinateSystems));
    if (!world_) world_ = Part<Ucs>(make<Ucs>());
  });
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
