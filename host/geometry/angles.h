#pragma once

#include "host/geometry/vec.h"

namespace zynhost::geo {

/// The same direction as an angle in [0, 2π).
double normalizedAngle(double angle);
/// The angle of a vector, counter-clockwise from the x axis, in [0, 2π).
double angleOf(Vec2 vector);

}  // namespace zynhost::geo
