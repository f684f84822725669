#pragma once

#include <vector>

#include "host/geometry/curve.h"

namespace zynhost::geo {

/// With `kBoth`, segments and the ends of open polylines go on without end, and arcs close; rays and splines stay.
enum class Extension { kNone, kBoth };

/// Most serve one question and go, so each thread keeps the memory of the last one.
using Meetings = std::vector<Vec2, zyn::SpareAllocator<Vec2, Extension>>;

/// The points that two curves have in common, each once, in no particular order.
///
/// Curves that come within the equal-point tolerance of each other touch, and a tangency is one point: two contacts are
/// one meeting where they lie within the tolerance of each other, or where each curve stays within it of the other all
/// the way between them. A stretch on which the curves coincide gives none, apart from the vertices at which a
/// polyline's other segments meet it.
Meetings intersections(const Curve& first, const Curve& second, Extension extension = Extension::kNone);

}  // namespace zynhost::geo
