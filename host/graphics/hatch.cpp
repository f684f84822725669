#include "host/graphics/hatch.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <limits>
#include <utility>

#include "host/graphics/scan_lines.h"

namespace zynhost::gfx {
namespace {

using geo::Affine;
using geo::kEqualPoint;
using geo::Segment;
using geo::Vec2;

struct Stretch {
  double from;
  double to;
};

/// The stretches between entering and leaving, unbroken where the line only touches an island.
std::vector<Stretch> stretchesInside(const std::vector<double>& crossings) {
  std::vector<Stretch> stretches;
  for (std::size_t i = 1; i < crossings.size(); i += 2) {
    if (!stretches.empty() && crossings[i - 1] - stretches.back().to <= kEqualPoint) {
      stretches.back().to = crossings[i];
    } else if (crossings[i] - crossings[i - 1] > kEqualPoint) {
      stretches.push_back({crossings[i - 1], crossings[i]});
    }
  }
  return stretches;
}

/// The lines that can meet what lies between two heights: from the first one at or above the lower, up to the last
/// one at or below the higher.
std::pair<std::size_t, std::size_t> linesBetween(const ScanLines& lines, double low, double high) {
  const auto clamped = [&](double line) {
    return static_cast<std::size_t>(std::clamp(line, 0.0, static_cast<double>(lines.count)));
  };
  const std::size_t first = clamped(std::ceil((low - lines.firstY) / lines.spacing));
  return {first, std::max(first, clamped(std::floor((high - lines.firstY) / lines.spacing) + 1))};
}

/// Each loop is scanned by itself, over the lines that reach it, so that where loops overlap none of them cuts a hole
/// in another. Stretches that overlap or touch become one.
std::vector<std::vector<Stretch>> unitedStretches(const std::vector<Loop>& loops, const ScanLines& lines) {
  std::vector<std::vector<Stretch>> united(lines.count);
  for (const Loop& loop : loops) {
    const geo::Box box = boundsOf(loop);
    const auto [first, end] = linesBetween(lines, box.min.y, box.max.y);
    if (first == end) continue;
    const ScanLines reaching{lines.y(first), lines.spacing, end - first};
    const std::vector<std::vector<double>> crossings = crossingsOf({loop}, reaching);
    for (std::size_t line = 0; line < reaching.count; ++line) {
      std::ranges::copy(stretchesInside(crossings[line]), std::back_inserter(united[first + line]));
    }
  }
  for (std::vector<Stretch>& stretches : united) {
    std::ranges::sort(stretches, {}, &Stretch::from);
    std::vector<Stretch> merged;
    for (const Stretch stretch : stretches) {
      if (!merged.empty() && stretch.from - merged.back().to <= kEqualPoint) {
        merged.back().to = std::max(merged.back().to, stretch.to);
      } else {
        merged.push_back(stretch);
      }
    }
    stretches = std::move(merged);
  }
  return united;
}

/// One family of a hatch, seen in the plane where its lines are horizontal and line 0 is the x axis.
class LevelFamily {
 public:
  LevelFamily(const Hatch& hatch, const LineFamily& family)
      : step_((family.step.y < 0 ? -family.step : family.step) * std::abs(hatch.scale)),
        dashes_(family.dashes),
        united_(hatch.united) {
    for (double& dash : dashes_) dash *= std::abs(hatch.scale);
    const Vec2 origin = Affine::rotation(hatch.angle).point(family.origin * std::abs(hatch.scale));
    const double angle = hatch.angle + family.angle;
    toDrawing_ = Affine::translation(origin) * Affine::rotation(angle);
    const Affine fromDrawing = Affine::rotation(-angle) * Affine::translation(-origin);
    for (const Loop& loop : hatch.loops) box_.add(boundsOf(loops_.emplace_back(transformed(loop, fromDrawing))));
  }

  /// Not a number, or infinite, for a pattern that cannot be drawn.
  double pieceCount() const {
    if (box_.empty()) return 0;
    if (dashes_.empty()) return lineCount();
    const double repetitions = std::max(std::ceil(box_.size().x / periodOf(dashes_)), 1.0);
    return lineCount() * repetitions * static_cast<double>(marksOf(dashes_).size());
  }

  void appendLines(std::vector<Segment>& out) const {
    if (pieceCount() == 0) return;
    const ScanLines lines{firstLine() * step_.y, step_.y, static_cast<std::size_t>(lineCount())};
    const std::vector<std::vector<Stretch>> stretches = stretchesAlong(lines);
    for (std::size_t line = 0; line < lines.count; ++line) {
      const double dashStart = (firstLine() + static_cast<double>(line)) * step_.x;
      for (const Stretch inside : stretches[line]) {
        for (const Stretch drawn : dashed(inside, dashStart)) {
          out.emplace_back(toDrawing_.point({drawn.from, lines.y(line)}), toDrawing_.point({drawn.to, lines.y(line)}));
        }
      }
    }
  }

 private:
  // A line along the very top or bottom of the area would only redraw its boundary, so it does not count.
  double firstLine() const { return std::ceil((box_.min.y + kEqualPoint) / step_.y); }
  double lineCount() const { return std::max(std::floor((box_.max.y - kEqualPoint) / step_.y) - firstLine() + 1, 0.0); }

  std::vector<std::vector<Stretch>> stretchesAlong(const ScanLines& lines) const {
    if (united_) return unitedStretches(loops_, lines);
    std::vector<std::vector<Stretch>> inside;
    for (const std::vector<double>& crossings : crossingsOf(loops_, lines)) {
      inside.push_back(stretchesInside(crossings));
    }
    return inside;
  }

  std::vector<Stretch> dashed(Stretch inside, double dashStart) const {
    if (dashes_.empty()) return {inside};
    const double period = periodOf(dashes_);
    const double first = dashStart + period * std::floor((inside.from - dashStart) / period);
    const double repetitions = std::min(inside.to - first, box_.size().x + period) / period;
    const std::vector<Mark> marks = marksOf(dashes_);
    std::vector<Stretch> drawn;
    for (int repetition = 0; repetition < repetitions; ++repetition) {
      for (const Mark& mark : marks) {
        const double start = first + period * repetition + mark.start;
        if (start + mark.length <= inside.from + kEqualPoint || start >= inside.to - kEqualPoint) continue;
        drawn.push_back({std::max(start, inside.from), std::min(start + mark.length, inside.to)});
      }
    }
    return drawn;
  }

  Vec2 step_;
  Dashes dashes_;
  bool united_;
  Affine toDrawing_;
  std::vector<Loop> loops_;
  geo::Box box_;
};

}  // namespace

std::uint32_t Hatch::lineCount() const {
  constexpr std::uint32_t kUncountable = std::numeric_limits<std::uint32_t>::max();
  if (!std::isnormal(scale) || !std::isfinite(angle)) return kUncountable;
  double count = 0;
  for (const LineFamily& family : pattern) count += LevelFamily(*this, family).pieceCount();
  return count < kUncountable ? static_cast<std::uint32_t>(count) : kUncountable;
}

std::vector<Segment> Hatch::lines() const {
  std::vector<Segment> lines;
  if (lineCount() > kMostHatchLines) return lines;
  for (const LineFamily& family : pattern) LevelFamily(*this, family).appendLines(lines);
  return lines;
}

}  // namespace zynhost::gfx
