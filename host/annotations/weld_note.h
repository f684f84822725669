#pragma once

#include <cstdint>
#include <string>

#include "host/annotations/stencil.h"
#include "host/objects/archive.h"

namespace zynhost {

/// What a weld symbol says. The numbers are those of symbol_codes.h.
struct WeldNote {
  /// Of one side of the joint.
  struct Side {
    std::int32_t sign = 0;
    std::int32_t contour = 0;
    std::wstring size;
    std::wstring length;
    std::wstring angle;
    std::wstring gap;
    std::wstring finish;

    void fields(Archive& archive) { archive(sign, contour, size, length, angle, gap, finish); }
  };

  Side arrowSide;
  Side otherSide;
  std::int32_t extent = 0;
  std::int16_t identificationLine = 0;
  bool backingStrip = false;
  bool onSite = false;
  bool staggered = false;
  std::wstring process;
  std::wstring quality;
  std::wstring filler;

  void fields(Archive& archive) {
    archive(arrowSide, otherSide, extent, identificationLine, backingStrip, onSite, staggered, process, quality,
            filler);
  }
};

/// The reference line with all that stands on it, from the knee of the leader to the right or to the left.
void traceReferenceLine(const Stencil& knee, const WeldNote& note, bool toLeft);

}  // namespace zynhost
