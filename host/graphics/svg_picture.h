#pragma once

#include <string>

#include "host/geometry/box.h"
#include "host/graphics/display_list.h"

namespace zynhost::gfx {

/// What a picture shows, and on how much paper.
struct Page {
  /// In the drawing. Without an area here, the picture shows all that has bounds, with a margin.
  geo::Box window;
  /// In millimetres. The other side follows from the window's shape.
  double longerSide = 420;
};

/// A whole SVG document in UTF-8: the list on white paper, with y upwards. A primitive that lies off the page, or
/// holds a number that is not finite, is left out.
std::string svgPicture(const DisplayList& list, const Page& page = {});

}  // namespace zynhost::gfx
