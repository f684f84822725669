#include "host/entities/block_graphics.h"

#include <cmath>
#include <functional>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/entities/block_walk.h"

namespace zynhost {
namespace {

using geo::Affine;
using geo::Box;

#ifdef ZYNDB_FUZZING
// The fuzzer draws every reference of every input, and has seconds for it.
constexpr double kMostRepeated = 2'000;
#else
constexpr double kMostRepeated = 10'000'000;
#endif

/// Whether it takes upright rectangles to upright rectangles.
bool keepsUpright(const Affine& map) {
  constexpr double kSlant = 1e-15;
  const auto isLevel = [](geo::Vec2 axis) { return std::abs(axis.y) <= kSlant * std::abs(axis.x); };
  return (isLevel(map.xAxis) && isLevel(leftOf(map.yAxis))) || (isLevel(leftOf(map.xAxis)) && isLevel(map.yAxis));
}

Box around(const Box& box, const Affine& map) {
  if (box.empty()) return {};
  Box image;
  for (const geo::Vec2 corner : {box.min, box.max, {box.min.x, box.max.y}, {box.max.x, box.min.y}})
    image.add(map.point(corner));
  return image;
}

struct Total {
  void add(const Total& block, const Affine& map) {
    size += block.size + 1;
    const Box placed = around(block.bounds, map);
    if (isFinite(placed.size())) bounds.add(placed);
    isTight = isTight && block.isTight && keepsUpright(map);
  }

  /// The size of the graphics, and one more for each entity.
  double size = 0;
  Box bounds;
  /// Whether no smaller rectangle holds it all.
  bool isTight = true;
};

/// Adds up what a reference shows, and reuses the total of a block that it has been through.
class Survey final : private BlockVisitor {
 public:
  Survey(const BlockReference& reference, const Nesting* outer) { walk(reference, outer); }

  const Total& total() const { return levels_.front().total; }
  bool isBeyondLimit() const { return total().size - sizeSeen_ > kMostRepeated; }

 private:
  struct Level {
    const Block* block;
    Total total;
  };

  bool enter(const BlockReference& reference) override {
    const auto known = totals_.find(reference.block());
    if (known == totals_.end() || shareCircle(reference.block(), levels_.back().block)) {
      levels_.push_back({reference.block()});
      return true;
    }
    levels_.back().total.add(known->second, reference.blockTransform().plane);
    return false;
  }

  void add(const gfx::DisplayList& graphics) override {
    const auto size = static_cast<double>(graphics.size() + 1);
    sizeSeen_ += size;
    levels_.back().total.size += size;
    levels_.back().total.bounds.add(graphics.bounds());
  }

  void leave(const BlockReference& reference, std::span<const Block* const> finished) override {
    const Total total = levels_.back().total;
    levels_.pop_back();
    levels_.back().total.add(total, reference.blockTransform().plane);
    if (!finished.empty()) totals_.emplace(reference.block(), total);
    for (const Block* block : finished) circles_.emplace(block, finished.front());
  }

  /// A block's total holds its whole circle, and so is of no use from within that.
  bool shareCircle(const Block* known, const Block* other) const {
    const auto circle = circles_.find(other);
    return circle != circles_.end() && circle->second == circles_.at(known);
  }

  std::vector<Level> levels_{Level{}};
  std::unordered_map<const Block*, Total> totals_;
  /// For each block that has been finished, one that stands for its circle.
  std::unordered_map<const Block*, const Block*> circles_;
  double sizeSeen_ = 0;
};

/// Hands on each entity's graphics, with the map to where the outermost reference stands.
class Placer final : public BlockVisitor {
 public:
  using Taker = std::function<void(const gfx::DisplayList&, const Affine&)>;

  explicit Placer(Taker take) : take_(std::move(take)) {}

 private:
  bool enter(const BlockReference& reference) override {
    maps_.push_back(maps_.back() * reference.blockTransform().plane);
    return true;
  }
  void add(const gfx::DisplayList& graphics) override { take_(graphics, maps_.back()); }
  void leave(const BlockReference&, std::span<const Block* const>) override { maps_.pop_back(); }

  Taker take_;
  std::vector<Affine> maps_{Affine{}};
};

}  // namespace

void addBlockGraphics(gfx::DisplayList& list, const BlockReference& reference, const Nesting& here) {
  if (Survey(reference, here.outer).isBeyondLimit()) return list.markIncomplete();
  Placer placer([&](const gfx::DisplayList& graphics, const Affine& map) { list.append(graphics, map); });
  placer.walk(reference, here.outer);
}

Box blockBounds(const BlockReference& reference) {
  const Survey survey(reference, nullptr);
  if (survey.total().isTight || survey.isBeyondLimit()) return survey.total().bounds;

  Box bounds;
  Placer measurer([&](const gfx::DisplayList& graphics, const Affine& map) {
    gfx::DisplayList placed;
    placed.append(graphics, map);
    bounds.add(placed.bounds());
  });
  measurer.walk(reference, nullptr);
  return bounds;
}

}  // namespace zynhost
