#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "host/geometry/vec.h"
#include "host/graphics/dashes.h"

namespace zynhost::gfx {

/// Parallel lines at equal distances, over the whole plane.
struct LineFamily {
  /// In radians.
  double angle = 0;
  /// Where the dashes of one of the lines start.
  geo::Vec2 origin;
  /// From one line's start to the next: x along the lines, y across them.
  geo::Vec2 step;
  Dashes dashes;
};

using HatchPattern = std::vector<LineFamily>;

/// The first pattern of this name, in any case, from a file whose rows are `degrees, x, y, dx, dy, dashes…`. None when
/// the name is not there or any part of the file is malformed.
std::optional<HatchPattern> readPattern(std::string_view bytes, std::wstring_view name);

}  // namespace zynhost::gfx
