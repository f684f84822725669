#pragma once

#include <vector>

#include "host/entities/block_reference.h"

namespace zynhost {

/// The entities of its block that a reference places: all that are not erased, except the attribute definitions.
std::vector<Entity*> placedEntities(const BlockReference& reference);

/// Adds what the reference shows, which is `here.entity`: its block, with the blocks within that, and its attributes.
///
/// Where blocks contain each other in a circle, each of them is shown once for every reference that leads into the
/// circle. A few blocks that each hold the next many times can stand for more than any memory holds, so the graphics of
/// one reference end after some millions of entities and primitives.
void addBlockGraphics(gfx::DisplayList& list, const BlockReference& reference, const Nesting& here);

}  // namespace zynhost
