#pragma once

#include <vector>

#include "host/geometry/bezier.h"
#include "host/geometry/curve.h"

namespace zynhost::geo {

/// The parallel of a curve that consists of the given pieces, to its left for a positive distance. Corners are
/// rounded on their outside, and loops are cut out. Empty where nothing remains, or the rest falls apart.
std::vector<Bezier> smoothOffset(const Curve& curve, const std::vector<Bezier>& pieces, double distance);

}  // namespace zynhost::geo
