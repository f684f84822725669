#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "host/geometry/curve.h"
#include "host/geometry/vec.h"
#include "host/graphics/loops.h"

// Numbers, characters and curves as SVG writes them. Lengths are millimetres on the paper.

namespace zynhost::gfx::svg {

inline constexpr int kLengthDecimals = 3;

/// False for a number that is not finite, or too large for any viewer.
bool isWritable(double value);
bool isWritable(geo::Vec2 point);

/// Separated by spaces, without trailing zeros. One that is not writable is written as 0.
std::string numbers(std::initializer_list<double> values, int decimals = kLengthDecimals);

/// For content and attributes alike. A character that XML forbids becomes U+FFFD.
std::string escaped(std::wstring_view text);

/// The data of a path element; empty when a point is not writable.
std::string pathData(const geo::Curve& curve);
std::string pathData(const Loop& loop);

}  // namespace zynhost::gfx::svg
