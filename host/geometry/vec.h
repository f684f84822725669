#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace zynhost::geo {

inline constexpr double kPi = std::numbers::pi;
inline constexpr double kTwoPi = 2 * kPi;
/// Points nearer to each other than this are one point.
inline constexpr double kEqualPoint = 1e-6;
/// A length that rounding alone may make out of nothing, millions of units from the origin.
inline constexpr double kRoundingNoise = 1e-8;

/// What rounding alone may make of a coordinate that large: eight steps between neighbouring doubles. Nothing for a
/// number that is not finite, which no tolerance makes a place.
inline double roundingAt(double coordinate) {
  constexpr double kSteps = 8;
  return std::isfinite(coordinate) ? kSteps * std::abs(coordinate) * std::numeric_limits<double>::epsilon() : 0;
}

inline bool isFinitePositive(double number) { return std::isfinite(number) && number > 0; }

/// The quotient, or 0 where there is nothing to take a part of.
constexpr double fraction(double part, double whole) { return whole != 0 ? part / whole : 0; }

/// A point or a vector in the drawing plane.
struct Vec2 {
  double x = 0;
  double y = 0;

  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
  friend constexpr Vec2 operator*(Vec2 a, double factor) { return {a.x * factor, a.y * factor}; }
  friend constexpr Vec2 operator*(double factor, Vec2 a) { return a * factor; }
  friend constexpr Vec2 operator/(Vec2 a, double divisor) { return {a.x / divisor, a.y / divisor}; }
  friend constexpr bool operator==(Vec2, Vec2) = default;
};

constexpr double dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
constexpr double cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
/// The vector turned a quarter counter-clockwise.
constexpr Vec2 leftOf(Vec2 a) { return {-a.y, a.x}; }
inline double norm(Vec2 a) { return std::sqrt(dot(a, a)); }
inline double distance(Vec2 a, Vec2 b) { return norm(a - b); }
/// The zero vector stays zero.
inline Vec2 unit(Vec2 a) { return norm(a) > 0 ? a / norm(a) : Vec2{}; }
inline bool isFinite(Vec2 a) { return std::isfinite(a.x) && std::isfinite(a.y); }
/// Exactly `a` at 0 and exactly `b` at 1.
constexpr Vec2 lerp(Vec2 a, Vec2 b, double t) { return t < 0.5 ? a + (b - a) * t : b - (b - a) * (1 - t); }
inline Vec2 direction(double angle) { return {std::cos(angle), std::sin(angle)}; }
/// The equal-point tolerance at a place. Far from the origin it is never finer than the coordinates can show.
inline double equalPointAt(Vec2 place) { return std::max({kEqualPoint, roundingAt(place.x), roundingAt(place.y)}); }

/// A point or a vector as the interfaces carry it, with its height above the drawing plane.
struct Vec3 {
  double x = 0;
  double y = 0;
  double z = 0;

  constexpr Vec2 xy() const { return {x, y}; }

  friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend constexpr Vec3 operator*(Vec3 a, double factor) { return {a.x * factor, a.y * factor, a.z * factor}; }
  friend constexpr bool operator==(Vec3, Vec3) = default;
};

constexpr Vec3 lifted(Vec2 a, double z = 0) { return {a.x, a.y, z}; }
constexpr Vec3 mix(Vec3 a, Vec3 b, double share) { return a * (1 - share) + b * share; }
constexpr double dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline double norm(Vec3 a) { return std::sqrt(dot(a, a)); }
inline double distance(Vec3 a, Vec3 b) { return norm(a - b); }
inline double equalPointAt(Vec3 place) { return std::max(equalPointAt(place.xy()), roundingAt(place.z)); }

}  // namespace zynhost::geo
