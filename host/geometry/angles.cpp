#include "host/geometry/angles.h"

namespace zynhost::geo {

double normalizedAngle(double angle) {
  const double turned = angle - kTwoPi * std::floor(angle / kTwoPi);
  // A tiny negative angle rounds up to a whole turn.
  return turned >= kTwoPi || turned < 0 ? 0 : turned;
}

double angleOf(Vec2 vector) { return normalizedAngle(std::atan2(vector.y, vector.x)); }

}  // namespace zynhost::geo
