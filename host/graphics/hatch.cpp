/*
 * Draws a hatch one line family at a time, each in a plane turned so that its lines run
 * horizontally. The loops are mapped into that plane, cut by scan lines into the stretches that
 * lie inside, broken into dashes, and the pieces are mapped back to the drawing. A count taken
 * from the loops' boxes alone comes first, because lines are only made when it is known to be
 * finite and within the limit.
 */
#include "host/graphics/hatch.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "host/graphics/scan_lines.h"

namespace zynhost::gfx {
namespace {

using geo::Affine;
using geo::kEqualPoint;
using geo::Segment;
using geo::Vec2;

/// One family of a hatch, seen in the plane where its lines are horizontal and line 0 is the x axis.
class LevelFamily {
 public:
  // A step that points down is negated whole, x too: lines are numbered both ways, so their starts
  // stay the same, and the spacing that later divides is positive. At scale 3, (1, -2) becomes
  // (-3, 6).
  LevelFamily(const Hatch& hatch, const LineFamily& family)
      : step_((family.step.y < 0 ? -family.step : family.step) * std::abs(hatch.scale)),
        dashes_(family.dashes),
        rule_(hatch.united ? FillRule::kNonZero : FillRule::kEvenOdd) {
    for (double& dash : dashes_) dash *= std::abs(hatch.scale);
    // The origin turns with the hatch only, while the lines turn by the family's own angle as
    // well.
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
    std::vector<std::vector<Stretch>> inside;
    for (const std::vector<Crossing>& crossings : crossingsOf(loops_, lines)) {
      inside.push_back(stretchesInside(crossings, rule_));
    }
    return inside;
  }

  std::vector<Stretch> dashed(Stretch inside, double dashStart) const {
    if (dashes_.empty()) return {inside};
    const double period = periodOf(dashes_);
    // Backs up to the start of the period that the stretch begins in: with dashes from 1, a period
    // of 4 and a stretch from 10, that is 1 + 4 * 2 = 9.
    const double first = dashStart + period * std::floor((inside.from - dashStart) / period);
    const double repetitions = std::min(inside.to - first, box_.size().x + period) / period;
    const std::vector<Mark> marks = marksOf(dashes_);
    std::vector<Stretch> drawn;
    for (int repetition = 0; repetition < repetitions; ++repetition) {
      for (const Mark& mark : marks) {
        const double start = first + period * repetition + mark.start;
        // Marks that only touch an end of the stretch are dropped; a dot further inside stays,
        // with no length.
        if (start + mark.length <= inside.from + kEqualPoint || start >= inside.to - kEqualPoint) continue;
        drawn.push_back({std::max(start, inside.from), std::min(start + mark.length, inside.to)});
      }
    }
    return drawn;
  }

  Vec2 step_;
  Dashes dashes_;
  FillRule rule_;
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
  // The comparison is false for a count that is not a number, so that one gives the largest value
  // too and is never cast.
  return count < kUncountable ? static_cast<std::uint32_t>(count) : kUncountable;
}

std::vector<Segment> Hatch::lines() const {
  std::vector<Segment> lines;
  if (lineCount() > kMostHatchLines) return lines;
  for (const LineFamily& family : pattern) LevelFamily(*this, family).appendLines(lines);
  return lines;
}

}  // namespace zynhost::gfx
