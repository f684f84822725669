#include "host/geometry/box_tree.h"

#include <bit>

namespace zynhost::geo {

BoxTree::BoxTree(const std::vector<Box>& pieces) : nodes_(2 * std::bit_ceil(pieces.size())) {
  for (std::size_t i = 0; i < pieces.size(); ++i) nodes_[firstLeaf() + i] = pieces[i];
  for (std::size_t node = nodes_.size() - 1; node > kRoot; --node) nodes_[node / 2].add(nodes_[node]);
}

}  // namespace zynhost::geo
