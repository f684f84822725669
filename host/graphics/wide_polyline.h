#pragma once

#include <vector>

#include "host/geometry/curve.h"
#include "host/geometry/polyline.h"
#include "host/graphics/dashes.h"
#include "host/graphics/loops.h"

namespace zynhost::gfx {

/// What a polyline with widths looks like.
struct WidePolyline {
  /// Around the wide segments and their mitred corners. They overlap, and all run counter-clockwise.
  std::vector<Loop> areas;
  /// The segments without width.
  std::vector<geo::CurvePtr> lines;
};

bool hasWidth(const geo::Polyline& polyline);

/// The dashes break the areas, unless there would be too many of them to tell apart. The lines are left whole.
WidePolyline widened(const geo::Polyline& polyline, const Dashes& dashes);

}  // namespace zynhost::gfx
