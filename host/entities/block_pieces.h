#pragma once

#include <vector>

#include "host/entities/block_reference.h"

namespace zynhost {

/// Copies of the block's entities, placed and coloured as the reference shows them, and then its attributes as texts.
/// An entity that cannot take the reference's placement comes in its own pieces.
std::vector<Ref<Entity>> blockPieces(const BlockReference& reference);

}  // namespace zynhost
