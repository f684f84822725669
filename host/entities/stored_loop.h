#pragma once

#include "host/graphics/loops.h"
#include "host/objects/archive.h"

namespace zynhost {

/// A loop as a field, with every curve kept exactly. Loading leaves out the curves that have no bounds.
void transfer(Archive& archive, gfx::Loop& loop);

}  // namespace zynhost
