/*
 * Helpers shared by the symbols, which clean up point lists and translate stored codes.
 */
#include "host/annotations/symbol.h"

namespace zynhost {

std::vector<geo::Vec2> pathThrough(const std::vector<geo::Vec3>& points) {
  std::vector<geo::Vec2> path;
  for (const geo::Vec3 point : points) {
    // Compares with the last point kept, so a run of tiny steps still adds a point once it has
    // gone far enough.
    if (path.empty() || distance(path.back(), point.xy()) > geo::kEqualPoint) path.push_back(point.xy());
  }
  return path;
}

Strokes::Tip tipFor(std::int16_t leaderStart) {
  if (leaderStart == zyn::symbol::kDotStart) return Strokes::Tip::kDot;
  // Codes other than dot and plain get an arrowhead.
  return leaderStart == zyn::symbol::kPlainStart ? Strokes::Tip::kNone : Strokes::Tip::kArrowhead;
}

double angleFor(std::int16_t direction) { return direction == zyn::symbol::kVertical ? geo::kPi / 2 : 0; }

}  // namespace zynhost
