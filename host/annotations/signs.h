#pragma once

#include <cstdint>

#include "host/annotations/stencil.h"

// The signs that the numbers of symbol_codes.h stand for. They are drawn with strokes, because few fonts have them. A
// number that stands for no sign draws nothing.

namespace zynhost {

/// Around the origin, within a square of one text height.
void traceLay(const Stencil& stencil, std::int16_t lay);

bool isCharacteristic(std::int32_t characteristic);
/// Around the origin, within a square cell of a tolerance frame.
void traceCharacteristic(const Stencil& stencil, std::int32_t characteristic);

/// No weld sign is wider or higher than this.
inline constexpr double kWeldSignSize = 1.4;

/// Stands on the origin, with its contour over it. Answers how high the two reach.
double traceWeldSign(const Stencil& stencil, std::int32_t sign, std::int32_t contour);

}  // namespace zynhost
