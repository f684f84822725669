#pragma once

#include <optional>

#include <platform/interfaces/entity.h>
#include <platform/interfaces/values.h>

#include "src/entities/graphics.h"
#include "src/sheet/references.h"

/// The block in which a walk through nested references stands, and the way by which it came there.
struct BlockPath {
  /// Beyond any real drawing, and within any stack.
  static constexpr int kDeepest = 256;

  /// None when the reference leads back into a block on the way, or too deep.
  std::optional<BlockPath> into(const Reference& reference) const {
    const auto inner = blockOf(reference);
    for (const BlockPath* step = this; step; step = step->outer) {
      if (sameObject(step->block, inner)) return std::nullopt;
    }
    return depth < kDeepest ? std::optional(BlockPath{inner, this, depth + 1}) : std::nullopt;
  }

  /// Whether an entity of the block can be seen. A reference shows its attributes in place of their definitions.
  bool shows(const Ref<IKwDbEntity>& entity) const {
    return !isInvisible(entity) && !(outer && query<IKwDbAttributeDefinition>(entity));
  }

  Ref<IKwDbBlockTableRecord> block;
  const BlockPath* outer = nullptr;
  int depth = 0;
};

/// Takes a box from the coordinates of the reference's block to the reference's own.
inline void place(const Ref<IKwGeExtents>& box, const Reference& reference) {
  if (box) box->transformBy(fetch(reference, &IKwDbBlockReference::getBlockTransform).get());
}
