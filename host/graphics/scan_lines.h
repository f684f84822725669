#pragma once

#include <cstddef>
#include <vector>

#include "host/graphics/loops.h"

namespace zynhost::gfx {

/// Horizontal lines at equal distances, from the lowest upwards.
struct ScanLines {
  double firstY = 0;
  double spacing = 1;
  std::size_t count = 0;

  double y(std::size_t line) const { return firstY + spacing * static_cast<double>(line); }
};

/// Where a line meets a loop, and which way the loop runs through it.
struct Crossing {
  double x;
  /// 1 where the loop goes up through the line, -1 where it goes down.
  int rise;
};

/// For each line, where it crosses the loops, by ascending x. There is always an even number of crossings, and as many
/// of them rise as fall: a line that only touches a curve or a corner crosses it twice or not at all.
std::vector<std::vector<Crossing>> crossingsOf(const std::vector<Loop>& loops, const ScanLines& lines);

/// How crossings tell what lies inside: what the loops go round an odd number of times in all, or what they go round
/// a number of times other than zero, counted by the way they run. For loops that all run the same way round, the
/// second is all that lies inside any of them, and for a loop that crosses itself, such as a star, all that it
/// encloses.
enum class FillRule { kEvenOdd, kNonZero };

/// The stretches of a line that lie inside, from the crossings of that line; none shorter than the equal-point
/// tolerance, and none broken where the line only touches a loop.
struct Stretch {
  double from;
  double to;
};
std::vector<Stretch> stretchesInside(const std::vector<Crossing>& crossings, FillRule rule);

}  // namespace zynhost::gfx
