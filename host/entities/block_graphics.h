#pragma once

#include "host/entities/block_reference.h"

// A few blocks that each hold the next several times can stand for more than any memory holds. So what a reference
// shows is first added up, which looks at each block only once, and there is a limit to what its blocks may repeat.

namespace zynhost {

/// Adds what the reference shows, which is `here.entity`. Beyond the limit it marks the list as incomplete instead.
void addBlockGraphics(gfx::DisplayList& list, const BlockReference& reference, const Nesting& here);

/// The bounds of those graphics. Beyond the limit they still hold it all, with room to spare where blocks stand askew.
geo::Box blockBounds(const BlockReference& reference);

}  // namespace zynhost
