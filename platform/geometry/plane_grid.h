#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <unordered_map>
#include <utility>

/// Items at places in the plane, laid out in square cells, so that those near a place are found without passing all
/// the others. `anyNear` looks in the place's cell and the eight around it, and so reaches every item within half a
/// cell of the place, and some beyond.
///
/// Without a cell size that is a finite positive number, all items share one cell. Far out, where neighbouring numbers
/// lie more than a cell apart, items only meet at equal places, and those share a cell.
template <class Item>
class PlaneGrid {
 public:
  explicit PlaneGrid(double cellSize) : size_(std::isfinite(cellSize) && cellSize > 0 ? cellSize : 0) {}

  void add(double x, double y, const Item& item) { cells_.emplace(cellOf(x, y), item); }

  /// Whether the condition holds for an item near the place.
  template <class Condition>
  bool anyNear(double x, double y, const Condition& holds) const {
    const Cell centre = cellOf(x, y);
    for (const double dx : {-1.0, 0.0, 1.0}) {
      for (const double dy : {-1.0, 0.0, 1.0}) {
        const auto [first, last] = cells_.equal_range({centre.first + dx, centre.second + dy});
        if (std::any_of(first, last, [&](const auto& entry) { return holds(entry.second); })) return true;
      }
    }
    return false;
  }

 private:
  using Cell = std::pair<double, double>;
  struct CellHash {
    std::size_t operator()(const Cell& cell) const {
      return std::hash<double>()(cell.first) * 31 + std::hash<double>()(cell.second);
    }
  };

  Cell cellOf(double x, double y) const {
    return size_ > 0 ? Cell{std::floor(x / size_), std::floor(y / size_)} : Cell{};
  }

  double size_;
  std::unordered_multimap<Cell, Item, CellHash> cells_;
};
