#pragma once

#include <cstdint>

#include <platform/geometry/color_word.h>
#include <platform/interfaces/entity.h>

#include "host/objects/object.h"

namespace zynhost {

class Layer;
class Linetype;

/// How an entity is to be drawn, before "by layer" and "by block" are looked up.
struct Properties {
  void fields(Archive& archive);

  Link<Layer> layer;
  Link<Linetype> linetype;
  /// Red in the low byte. Its flags decide where the colour comes from; `colorMethod` is only kept.
  std::uint32_t color = zyn::kColorByLayer;
  float width = 0;
  float linetypeScale = 1;
  std::uint8_t colorMethod = kColorCodeByLayer;
  std::uint8_t weightMode = kWeightModeByLayer;
  bool invisible = false;
};

}  // namespace zynhost
