#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "host/geometry/box.h"

namespace zynhost::geo {

/// The bounds of a chain of pieces, paired up level by level, so that a search passes over most of a long chain.
class BoxTree {
 public:
  BoxTree() = default;
  explicit BoxTree(const std::vector<Box>& pieces);

  Box bounds() const { return nodes_[kRoot]; }

  /// Visits, in order, the index of every piece whose bounds meet the window.
  template <class Visitor>
  void forEachIn(const Box& window, const Visitor& visit, std::size_t node = kRoot) const {
    if (!nodes_[node].meets(window)) return;
    if (node >= firstLeaf()) return visit(node - firstLeaf());
    forEachIn(window, visit, 2 * node);
    forEachIn(window, visit, 2 * node + 1);
  }

  /// Visits the index of every piece that may be the nearest to the target. The visitor answers the least distance
  /// that it has found so far.
  template <class Visitor>
  void forEachNear(Vec2 target, const Visitor& visit) const {
    double reach = Box::kFar;
    approach(target, visit, kRoot, reach);
  }

 private:
  static constexpr std::size_t kRoot = 1;

  std::size_t firstLeaf() const { return nodes_.size() / 2; }

  template <class Visitor>
  void approach(Vec2 target, const Visitor& visit, std::size_t node, double& reach) const {
    if (nodes_[node].empty()) return;
    if (node >= firstLeaf()) {
      reach = visit(node - firstLeaf());
      return;
    }
    std::pair nearer{nodes_[2 * node].distanceTo(target), 2 * node};
    std::pair farther{nodes_[2 * node + 1].distanceTo(target), 2 * node + 1};
    if (farther.first < nearer.first) std::swap(nearer, farther);
    if (nearer.first < reach) approach(target, visit, nearer.second, reach);
    if (farther.first < reach) approach(target, visit, farther.second, reach);
  }

  /// Node n has the children 2n and 2n + 1; the second half are the pieces, filled up with empty boxes.
  std::vector<Box> nodes_ = std::vector<Box>(2);
};

}  // namespace zynhost::geo
