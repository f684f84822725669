/*
 * Works out the colour, width and linetype an entity is drawn with when blocks are nested. The
 * Nesting constructor settles these once for its level, reading the level around it, which is
 * already settled, so one step outward is enough. penOf turns the result into a pen, and
 * freedProperties turns it back into properties that can be stored.
 */
#include "host/entities/pen.h"

#include <platform/text/compare.h>

#include "host/tables/layer.h"

namespace zynhost {
namespace {

constexpr std::uint32_t kForeground = zyn::kColorRgbMask;

// The foreground flag wins over the RGB bits; without it, the flags are masked off.
std::uint32_t plainColor(std::uint32_t word) {
  return word & zyn::kColorForeground ? kForeground : word & zyn::kColorRgbMask;
}

bool isZero(const Layer* layer) { return !layer || layer->name() == Layer::kZero; }

bool isByBlock(const Linetype* linetype) {
  return linetype && zyn::equalsIgnoringCase(linetype->name(), Linetype::kByBlock);
}

std::uint32_t layerColor(const Nesting& here) { return here.layer ? plainColor(here.layer->colorWord()) : kForeground; }

// By layer is tested before by block. A by-block entity in a reference that came out red is red
// too; with no reference around it, it takes the foreground colour.
std::uint32_t colorOf(const Nesting& here) {
  const std::uint32_t word = here.entity.properties().color;
  if (word & zyn::kColorByLayer) return layerColor(here);
  if (word & zyn::kColorByBlock) return here.outer ? here.outer->rgb : kForeground;
  return plainColor(word);
}

double widthOf(const Nesting& here) {
  const Properties& properties = here.entity.properties();
  switch (properties.weightMode) {
    case kWeightModeByLayer:
      return here.layer ? here.layer->width() : kDefaultLineWidth;
    case kWeightModeByBlock:
      return here.outer ? here.outer->width : kDefaultLineWidth;
    case kWeightModeExplicit:
      return properties.width;
    case kWeightModeDefault:
      return kDefaultLineWidth;
    default:
      return kSecondDefaultLineWidth;
  }
}

Linetype* linetypeOf(const Nesting& here) {
  Linetype* own = here.entity.properties().linetype.get();
  if (!own || zyn::equalsIgnoringCase(own->name(), Linetype::kByLayer)) {
    return here.layer ? here.layer->linetype() : nullptr;
  }
  if (isByBlock(own)) return here.outer ? here.outer->linetype : nullptr;
  return own;
}

}  // namespace

// The helpers read entity, outer and layer from this half-built object, so those must be
// initialised before the rest. The order that counts is that of the declarations in the class, not
// of this list.
Nesting::Nesting(const Entity& entity, const Nesting* outer)
    : entity(entity),
      outer(outer),
      layer(effectiveLayer(entity, outer)),
      linetype(linetypeOf(*this)),
      rgb(colorOf(*this)),
      width(widthOf(*this)) {}

const Layer* effectiveLayer(const Entity& entity, const Nesting* outer) {
  const Layer* own = entity.properties().layer.get();
  return outer && isZero(own) ? outer->layer : own;
}

gfx::Pen penOf(const Nesting& here) {
  gfx::Pen pen{here.rgb, here.width};
  if (const Linetype* linetype = here.linetype) {
    for (const double dash : linetype->dashes()) pen.dashes.push_back(dash * here.entity.properties().linetypeScale);
  }
  return pen;
}

std::uint32_t colorWithin(const Nesting& here, std::uint32_t word) {
  if (word & zyn::kColorByLayer) return layerColor(here);
  return word & zyn::kColorByBlock ? here.rgb : plainColor(word);
}

// Needs an outer level: here.outer must not be null.
Properties freedProperties(const Nesting& here) {
  Properties own = here.entity.properties();
  const Properties& outer = here.outer->entity.properties();
  if (isZero(own.layer.get())) own.layer = outer.layer;
  // The reference's "by layer" keeps its meaning only on the reference's layer.
  const bool sameLayer = here.layer == here.outer->layer;
  if (isByBlock(own.linetype.get())) own.linetype = sameLayer ? outer.linetype : Link<Linetype>(here.linetype);
  if (own.color & zyn::kColorByBlock) {
    // Say a by-layer reference on layer A holds a by-block entity on layer B. Copying "by layer"
    // would give B's colour, so the colour already worked out is stored as an explicit one.
    own.color = sameLayer ? outer.color : here.rgb;
    own.colorMethod = sameLayer ? outer.colorMethod : std::uint8_t{kColorCodeExplicit};
  }
  if (own.weightMode == kWeightModeByBlock) {
    own.width = static_cast<float>(here.width);
    own.weightMode = sameLayer ? outer.weightMode : std::uint8_t{kWeightModeExplicit};
  }
  own.invisible = own.invisible || outer.invisible;
  return own;
}

}  // namespace zynhost
