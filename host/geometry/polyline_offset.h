#pragma once

#include <vector>

#include "host/geometry/polyline.h"

namespace zynhost::geo {

/// The vertices of `Polyline::offset`; none where there is no offset.
std::vector<Polyline::Vertex> polylineOffset(const Polyline& source, double distance);

}  // namespace zynhost::geo
