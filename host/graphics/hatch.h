#pragma once

#include <cstdint>
#include <vector>

#include "host/geometry/segment.h"
#include "host/graphics/loops.h"
#include "host/graphics/pattern_file.h"

namespace zynhost::gfx {

inline constexpr std::uint32_t kMostHatchLines = 100'000;

/// A pattern over the area of some loops, which `loopsForStyle` has chosen.
struct Hatch {
  std::vector<Loop> loops;
  HatchPattern pattern;
  /// The pattern turns and grows about the drawing's origin, so that neighbouring hatches line up.
  double angle = 0;
  double scale = 1;
  /// Whether the area is what the loops go round a number of times other than zero, instead of the even-odd one, as a
  /// fill that unites them covers it. The loops must then all run the same way round.
  bool united = false;

  /// The pattern's lines over the extents of the loops, where each dash counts as a line; worked out without making
  /// them. A count beyond the type, or one that has no meaning (a scale of zero), is the type's largest value.
  std::uint32_t lineCount() const;
  /// The lines and dashes, clipped to the area; a dot has no length. None when the count is above `kMostHatchLines`.
  std::vector<geo::Segment> lines() const;
};

}  // namespace zynhost::gfx
