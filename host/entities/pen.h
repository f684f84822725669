#pragma once

#include "host/entities/entity.h"

namespace zynhost {

/// The entity's layer. Within another entity, layer "0" and no layer at all stand for that entity's.
const Layer* effectiveLayer(const Nesting& here);

/// The entity's colour, width and dashes, with "by layer" and "by block" looked up.
gfx::Pen penOf(const Nesting& here);

/// What a colour word of the entity's, such as that of a dimension's text, comes to. "By block" means the entity's own.
std::uint32_t colorWithin(const Nesting& here, std::uint32_t word);

}  // namespace zynhost
