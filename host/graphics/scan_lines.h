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

/// For each line, the x at which it enters and leaves the loops, ascending. There is always an even number of them: a
/// line that only touches a curve or a corner crosses it twice or not at all.
std::vector<std::vector<double>> crossingsOf(const std::vector<Loop>& loops, const ScanLines& lines);

}  // namespace zynhost::gfx
