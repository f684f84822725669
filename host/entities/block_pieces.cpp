#include "host/entities/block_pieces.h"

#include "host/entities/block_walk.h"
#include "host/entities/pen.h"
#include "host/entities/pieces.h"

namespace zynhost {
namespace {

/// A copy that looks by itself as the entity does within the reference.
Ref<Entity> freed(const Entity& entity, const BlockReference& reference, double scale) {
  Ref<Entity> copy = cloneOf(entity);
  const Nesting outer(reference, nullptr);
  Properties properties = freedProperties({entity, &outer});
  properties.linetypeScale *= static_cast<float>(scale);
  copy->setProperties(properties);
  return copy;
}

void append(std::vector<Ref<Entity>>& pieces, const std::vector<Ref<Entity>>& more) {
  pieces.insert(pieces.end(), more.begin(), more.end());
}

void appendPlaced(std::vector<Ref<Entity>>& pieces, const Ref<Entity>& copy, const Transform& map) {
  if (copy->transform(map)) return pieces.push_back(copy);

  gfx::DisplayList placed;
  placed.append(copy->graphics(), map.plane);
  // An entity without a shape has no place that could be wrong, and is kept for its data.
  placed.empty() ? pieces.push_back(copy) : append(pieces, piecesOf(placed, *copy));
}

}  // namespace

std::vector<Ref<Entity>> blockPieces(const BlockReference& reference) {
  const Transform map = reference.blockTransform();
  std::vector<Ref<Entity>> pieces;
  for (const Entity* entity : placedEntities(reference)) {
    const auto* nested = as<BlockReference>(entity);
    if (nested && nested->block() == reference.block()) continue;
    appendPlaced(pieces, freed(*entity, reference, map.plane.scale()), map);
  }
  for (const Entity* attribute : reference.attributes()) append(pieces, freed(*attribute, reference, 1)->pieces());
  return pieces;
}

}  // namespace zynhost
