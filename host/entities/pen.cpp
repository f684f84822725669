#include "host/entities/pen.h"

#include <platform/text/compare.h>

#include "host/tables/layer.h"

namespace zynhost {
namespace {

constexpr std::uint32_t kForeground = zyn::kColorRgbMask;

std::uint32_t plainColor(std::uint32_t word) {
  return word & zyn::kColorForeground ? kForeground : word & zyn::kColorRgbMask;
}

std::uint32_t layerColor(const Nesting& here) {
  const Layer* layer = effectiveLayer(here);
  return layer ? plainColor(layer->colorWord()) : kForeground;
}

std::uint32_t colorOf(const Nesting& here) {
  const std::uint32_t word = here.entity.properties().color;
  if (word & zyn::kColorByLayer) return layerColor(here);
  if (word & zyn::kColorByBlock) return here.outer ? colorOf(*here.outer) : kForeground;
  return plainColor(word);
}

double widthOf(const Nesting& here) {
  const Properties& properties = here.entity.properties();
  switch (properties.weightMode) {
    case kWeightModeByLayer:
      return effectiveLayer(here) ? effectiveLayer(here)->width() : kDefaultLineWidth;
    case kWeightModeByBlock:
      return here.outer ? widthOf(*here.outer) : kDefaultLineWidth;
    case kWeightModeExplicit:
      return properties.width;
    case kWeightModeDefault:
      return kDefaultLineWidth;
    default:
      return kSecondDefaultLineWidth;
  }
}

const Linetype* linetypeOf(const Nesting& here) {
  const Linetype* own = here.entity.properties().linetype.get();
  if (!own || zyn::equalsIgnoringCase(own->name(), Linetype::kByLayer)) {
    return effectiveLayer(here) ? effectiveLayer(here)->linetype() : nullptr;
  }
  if (zyn::equalsIgnoringCase(own->name(), Linetype::kByBlock)) return here.outer ? linetypeOf(*here.outer) : nullptr;
  return own;
}

}  // namespace

const Layer* effectiveLayer(const Nesting& here) {
  const Layer* own = here.entity.properties().layer.get();
  return here.outer && (!own || own->name() == Layer::kZero) ? effectiveLayer(*here.outer) : own;
}

gfx::Pen penOf(const Nesting& here) {
  gfx::Pen pen{colorOf(here), widthOf(here)};
  if (const Linetype* linetype = linetypeOf(here)) {
    for (const double dash : linetype->dashes()) pen.dashes.push_back(dash * here.entity.properties().linetypeScale);
  }
  return pen;
}

std::uint32_t colorWithin(const Nesting& here, std::uint32_t word) {
  if (word & zyn::kColorByLayer) return layerColor(here);
  return word & zyn::kColorByBlock ? colorOf(here) : plainColor(word);
}

}  // namespace zynhost
