#include "host/entities/block_walk.h"

#include <algorithm>
#include <cstddef>
#include <deque>
#include <unordered_map>

namespace zynhost {

std::vector<Entity*> placedEntities(const BlockReference& reference) {
  const Block* block = reference.block();
  if (!block || !block->isAlive()) return {};
  std::vector<Entity*> entities = block->liveItems<Entity>();
  std::erase_if(entities, [](const Entity* entity) { return as<AttributeDefinition>(entity) != nullptr; });
  return entities;
}

/// Depth first and on a stack of its own, since a file may nest blocks to any depth.
///
/// A block is open from when it is entered, and an open block is not entered again. It closes when it is left, unless
/// it led back to a block that was opened earlier: then it lies on a circle, and closes with the first of that circle.
class BlockVisitor::Walk {
 public:
  explicit Walk(BlockVisitor& visitor) : visitor_(visitor) {}

  void run(const BlockReference& reference, const Nesting* outer) {
    enter(reference, outer);
    while (!levels_.empty()) {
      Level& level = levels_.back();
      level.next < level.entities.size() ? visit(*level.entities[level.next++], level) : leave();
    }
  }

 private:
  struct Level {
    const BlockReference& reference;
    Nesting nesting;
    std::vector<Entity*> entities;
    std::size_t rank;          ///< Of its block among the open ones.
    std::size_t earliestRank;  ///< Of the open blocks that it has led to.
    std::size_t next = 0;
  };

  void enter(const BlockReference& reference, const Nesting* outer) {
    const Nesting nesting(reference, outer);
    if (!visitor_.enter(reference)) return addAttributes(reference, nesting);
    const std::size_t rank = open_.size();
    open_.push_back(reference.block());
    ranks_[reference.block()] = rank;
    levels_.push_back({reference, nesting, placedEntities(reference), rank, rank});
  }

  void visit(const Entity& entity, Level& level) {
    if (!entity.isShown(&level.nesting)) return;
    const auto* nested = as<BlockReference>(&entity);
    if (!nested) return visitor_.add(entity.graphics(&level.nesting));

    const auto open = ranks_.find(nested->block());
    if (open == ranks_.end()) return enter(*nested, &level.nesting);
    level.earliestRank = std::min(level.earliestRank, open->second);
  }

  void leave() {
    const Level& level = levels_.back();
    if (level.earliestRank < level.rank) {
      visitor_.leave(level.reference, {});
      Level& outer = levels_[levels_.size() - 2];
      outer.earliestRank = std::min(outer.earliestRank, level.earliestRank);
    } else {
      visitor_.leave(level.reference, std::span(open_).subspan(level.rank));
      for (; open_.size() > level.rank; open_.pop_back()) ranks_.erase(open_.back());
    }
    addAttributes(level.reference, level.nesting);
    levels_.pop_back();
  }

  void addAttributes(const BlockReference& reference, const Nesting& nesting) {
    for (const Entity* attribute : reference.attributes()) {
      if (attribute->isShown(&nesting)) visitor_.add(attribute->graphics(&nesting));
    }
  }

  BlockVisitor& visitor_;
  std::deque<Level> levels_;  // which keeps a level's `nesting` in place for the levels within it
  std::vector<const Block*> open_;
  std::unordered_map<const Block*, std::size_t> ranks_;
};

void BlockVisitor::walk(const BlockReference& reference, const Nesting* outer) { Walk(*this).run(reference, outer); }

}  // namespace zynhost
