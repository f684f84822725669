#pragma once

#include <vector>

#include "host/geometry/polyline.h"

namespace zynhost::geo {

/// A segment or an arc of an offset, with its widths.
struct Strand {
  CurvePtr curve;
  double startWidth = 0;
  double endWidth = 0;
};

/// Whether two segments meet anywhere but at a vertex that they share.
bool crossesItself(const Polyline& polyline);

/// Cuts the strands where they cross, and answers the longest chain of parts that keep their distance from the source.
/// It is closed if the source is. Empty when there is no such chain.
std::vector<Polyline::Vertex> untangled(const std::vector<Strand>& strands, const Polyline& source, double distance);

}  // namespace zynhost::geo
