#include "host/entities/block_graphics.h"

#include <algorithm>
#include <cstddef>
#include <deque>
#include <unordered_map>
#include <vector>

namespace zynhost {
namespace {

constexpr std::size_t kMostSteps = 1 << 22;

/// A walk through nested blocks, depth first and on a stack of its own, since a file may nest them to any depth.
///
/// A block is open from when it is entered, and an open block is not entered again. It closes when it is left, unless
/// it led back to a block that was opened earlier: then it lies on a circle, and closes with the first of that circle.
class BlockWalk {
 public:
  explicit BlockWalk(gfx::DisplayList& list) : list_(list) {}

  void run(const BlockReference& reference, const Nesting* outer) {
    enter(reference, outer, {});
    while (!levels_.empty() && ++steps_ < kMostSteps) {
      Level& level = levels_.back();
      level.next < level.entities.size() ? visit(*level.entities[level.next++], level) : leave();
    }
  }

 private:
  struct Level {
    const BlockReference& reference;
    Nesting nesting;
    geo::Affine referenceMap;  ///< From where the reference stands to the list.
    geo::Affine blockMap;
    std::vector<Entity*> entities;
    std::size_t rank;          ///< Of its block among the open ones.
    std::size_t earliestRank;  ///< Of the open blocks that it has led to.
    std::size_t next = 0;
  };

  void enter(const BlockReference& reference, const Nesting* outer, const geo::Affine& map) {
    const std::size_t rank = open_.size();
    open_.push_back(reference.block());
    ranks_[reference.block()] = rank;
    levels_.push_back({reference, Nesting(reference, outer), map, map * reference.blockTransform().plane,
                       placedEntities(reference), rank, rank});
  }

  void visit(const Entity& entity, Level& level) {
    if (!entity.isShown(&level.nesting)) return;
    const auto* nested = as<BlockReference>(&entity);
    if (!nested) return add(entity.graphics(&level.nesting), level.blockMap);

    const auto open = ranks_.find(nested->block());
    if (open == ranks_.end()) return enter(*nested, &level.nesting, level.blockMap);
    level.earliestRank = std::min(level.earliestRank, open->second);
  }

  void leave() {
    const Level& level = levels_.back();
    for (const Entity* attribute : level.reference.attributes()) {
      if (attribute->isShown(&level.nesting)) add(attribute->graphics(&level.nesting), level.referenceMap);
    }
    if (level.earliestRank < level.rank) {
      Level& outer = levels_[levels_.size() - 2];
      outer.earliestRank = std::min(outer.earliestRank, level.earliestRank);
    } else {
      for (; open_.size() > level.rank; open_.pop_back()) ranks_.erase(open_.back());
    }
    levels_.pop_back();
  }

  void add(const gfx::DisplayList& graphics, const geo::Affine& map) {
    steps_ += graphics.primitives().size();
    list_.append(graphics, map);
  }

  gfx::DisplayList& list_;
  std::deque<Level> levels_;  // which keeps a level's `nesting` in place for the levels within it
  std::vector<const Block*> open_;
  std::unordered_map<const Block*, std::size_t> ranks_;
  std::size_t steps_ = 0;
};

}  // namespace

std::vector<Entity*> placedEntities(const BlockReference& reference) {
  const Block* block = reference.block();
  if (!block || !block->isAlive()) return {};
  std::vector<Entity*> entities = block->liveItems<Entity>();
  std::erase_if(entities, [](const Entity* entity) { return as<AttributeDefinition>(entity) != nullptr; });
  return entities;
}

void addBlockGraphics(gfx::DisplayList& list, const BlockReference& reference, const Nesting& here) {
  BlockWalk(list).run(reference, here.outer);
}

}  // namespace zynhost
