#pragma once

#include <platform/interfaces/block_reference.h>

#include "host/entities/entity.h"
#include "host/tables/block.h"

namespace zynhost {

class BlockReference : public Implements<Entity, IKwDbBlockReference> {
 public:
  void fields(Archive& archive) override;

  Block* block() const { return block_.get(); }

  HRESULT getBlockRecord(IKwDbBlockTableRecord** out) override { return handOut(block_, out); }
  HRESULT setBlockRecord(IKwDbBlockTableRecord* block) override { return relink(block_, block); }

 private:
  Link<Block> block_;
};

}  // namespace zynhost
