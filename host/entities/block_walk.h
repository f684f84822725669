#pragma once

#include <span>
#include <vector>

#include "host/entities/block_reference.h"

namespace zynhost {

/// The entities of its block that a reference places: all that are not erased, except the attribute definitions.
std::vector<Entity*> placedEntities(const BlockReference& reference);

/// Is led through what a reference shows, in the order of drawing: its block, with the blocks within that, and then
/// its attributes. Where blocks contain each other in a circle, each of them is entered once for every reference that
/// leads into the circle.
class BlockVisitor {
 public:
  void walk(const BlockReference& reference, const Nesting* outer);

 protected:
  ~BlockVisitor() = default;

  /// Answers whether the reference's block is to be entered.
  virtual bool enter(const BlockReference& reference) = 0;
  /// An entity's graphics, in the coordinates of the block that was entered last and has not been left.
  virtual void add(const gfx::DisplayList& graphics) = 0;
  /// `finished` is the block and all that lie on a circle with it, or empty when the walk entered that circle earlier.
  virtual void leave(const BlockReference& reference, std::span<const Block* const> finished) = 0;

 private:
  class Walk;
};

}  // namespace zynhost
