#pragma once

#include <cstdint>

#include <platform/geometry/color_word.h>

#include "host/objects/values.h"

// The colours of styles cross as the words of `ZynCmColor`, and are kept as an entity's, which is how they are drawn.

namespace zynhost {

inline std::uint32_t entityWordOf(IKwColor* color) {
  std::uint32_t word = 0;
  color->getPackedColor(&word);
  return zyn::swapRedAndBlue(word);
}

inline Ref<ColorValue> colorOfEntityWord(std::uint32_t word) {
  return makeComponent<ColorValue>(zyn::swapRedAndBlue(word));
}

}  // namespace zynhost
