/*
 * Sums signed dash lengths into a period and places the drawn ones within it.
 */
#include "host/graphics/dashes.h"

#include <cmath>

namespace zynhost::gfx {

double periodOf(const Dashes& dashes) {
  double period = 0;
  for (const double dash : dashes) period += std::abs(dash);
  return period;
}

// {3, -1, 0, -1} gives a mark from 0 to 3 and a dot at 4.
std::vector<Mark> marksOf(const Dashes& dashes) {
  std::vector<Mark> marks;
  double start = 0;
  for (const double dash : dashes) {
    if (dash >= 0) marks.push_back({start, dash});
    start += std::abs(dash);
  }
  return marks;
}

}  // namespace zynhost::gfx
