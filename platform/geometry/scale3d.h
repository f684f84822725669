#pragma once

/// A scale factor for each axis. The default changes nothing.
class ZynGeScale3d {
 public:
  constexpr ZynGeScale3d() = default;
  constexpr explicit ZynGeScale3d(double factor) : x(factor), y(factor), z(factor) {}
  constexpr ZynGeScale3d(double x, double y, double z) : x(x), y(y), z(z) {}

  constexpr bool operator==(const ZynGeScale3d&) const = default;

  double x = 1;
  double y = 1;
  double z = 1;
};
