#pragma once

#include <vector>

#include "host/geometry/affine.h"
#include "host/geometry/box.h"
#include "host/geometry/curve.h"
#include "host/geometry/vec.h"

namespace zynhost::gfx {

/// Curves that follow each other round an area. Any gap between them, the last one too, is closed by a straight line.
using Loop = std::vector<geo::CurvePtr>;

Loop polygon(const std::vector<geo::Vec2>& corners);
/// Joins curves in any order and direction, end to nearest end, into as many loops as they make. Curves without bounds
/// are left out.
std::vector<Loop> loopsOf(const std::vector<geo::CurvePtr>& curves);

/// False for a ray, and for a curve that holds a number which is not finite.
bool isBounded(const geo::CurvePtr& curve);
geo::Box boundsOf(const Loop& loop);
Loop transformed(Loop loop, const geo::Affine& map);

/// Which of the areas within areas a hatch covers. The values are the hatches' own.
enum class HatchStyle {
  /// Every second one, going inwards.
  kNormal,
  /// Only the outermost, up to the first islands.
  kOuter,
  /// All of them, as if there were no islands: all that lies inside any of the outermost loops, also where two of
  /// them overlap.
  kIgnore,
};

/// The loops whose area is what the style covers: the even-odd area, or where `unitesLoops`, all that lies inside any
/// of them, which they then all run counter-clockwise round. An unknown style counts as normal.
///
/// An island is a loop whose boundary lies within another's, all of it, though it may touch that one or run along it
/// for a while; how its curves begin and end plays no part. A loop that only overlaps another is no island of it.
std::vector<Loop> loopsForStyle(const std::vector<Loop>& loops, HatchStyle style);
/// Whether the style covers what any of its loops enclose, by the non-zero rule, instead of the even-odd area.
bool unitesLoops(HatchStyle style);
/// The same loop, running counter-clockwise round the area that it encloses, as loops that are united by their
/// winding have to. A loop that encloses no area stays as it is.
Loop counterClockwise(Loop loop);

}  // namespace zynhost::gfx
