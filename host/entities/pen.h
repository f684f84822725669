#pragma once

#include "host/entities/entity.h"

namespace zynhost {

/// The entity's layer. Within another entity, layer "0" and no layer at all stand for that entity's.
const Layer* effectiveLayer(const Entity& entity, const Nesting* outer);

/// The entity's colour, width and dashes, with "by layer" and "by block" looked up.
gfx::Pen penOf(const Nesting& here);

/// What a colour word of the entity's, such as that of a dimension's text, comes to. "By block" means the entity's own.
std::uint32_t colorWithin(const Nesting& here, std::uint32_t word);

/// The properties for an entity that leaves a block: what it took from the reference around it becomes its own.
Properties freedProperties(const Nesting& here);

}  // namespace zynhost
