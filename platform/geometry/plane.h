#pragma once

#include <platform/geometry/point3d.h>

/// A plane to project on. The default is the drawing plane.
class ZynGePlane {
 public:
  constexpr ZynGePlane() = default;
  constexpr ZynGePlane(const ZynGePoint3d& origin, const ZynGeVector3d& normal) : origin(origin), normal(normal) {}

  ZynGePoint3d origin;
  ZynGeVector3d normal{0, 0, 1};
};
