#pragma once

#include <vector>

#include "host/entities/curve.h"
#include "host/entities/entity.h"

namespace zynhost {

/// A new curve entity of the class that fits the shape, at that height above the plane. An arc of a circle or of an
/// ellipse comes out counter-clockwise. Null only for a spline whose numbers have overflowed.
Ref<Curve> curveFor(const geo::Curve& shape, double height = 0);

/// A new entity for each primitive. They take the properties of `source`, except where their pen differs from its own.
std::vector<Ref<Entity>> piecesOf(const gfx::DisplayList& graphics, const Entity& source);

}  // namespace zynhost
