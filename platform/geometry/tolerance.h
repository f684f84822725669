#pragma once

/// How near two points, or the tips of two vectors, must be to count as one.
class ZynGeTol {
 public:
  constexpr ZynGeTol() = default;
  constexpr explicit ZynGeTol(double equalPoint) : equalPoint_(equalPoint) {}

  constexpr double equalPoint() const { return equalPoint_; }

 private:
  double equalPoint_ = 1e-6;
};

class ZynGeContext {
 public:
  /// The tolerance that holds wherever no other is given.
  static constexpr ZynGeTol gTol{};
};
