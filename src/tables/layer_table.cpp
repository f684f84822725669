/*
 * Exposes a layer's name, description, state flags, colour, line weight and linetype by forwarding
 * to the host's layer interface. Some values are adapted on the way: the off state is the inverse
 * of the host's on flag, a line weight crosses as a width, and a colour crosses as a packed word.
 * The setters that return void drop the host's status.
 */
#include <platform/interfaces/entity.h>
#include <platform/interfaces/tables.h>
#include <zyndb/database.h>
#include <zyndb/layer_table.h>

#include "src/core/creation.h"
#include "src/core/host.h"
#include "src/core/line_weights.h"
#include "src/tables/table_of.h"

template class ZynDbLookupTableOf<ZynDbLayerTableRecord>;
template class ZynDbTableOf<ZynDbLayerTableRecord>;

ZYN_DEFINE_CLASS(ZynDbLayerTable, ZynDbSymbolTable, "36E1DCCD-333C-4007-B0FB-49BC6329205C"_guid)
ZYN_DEFINE_CLASS(ZynDbLayerTableRecord, ZynDbSymbolTableRecord, "6D0AE65F-A804-4CF3-9D92-07831C336A7A"_guid)

ZynDbLayerTable::ZynDbLayerTable(IKwZynObject* implementation) {
  bindOrCreate(implementation, ClassIndex::kLayerTable);
}

ZynDbLayerTableRecord::ZynDbLayerTableRecord(IKwZynObject* implementation) {
  if (!bindOrCreate(implementation, ClassIndex::kLayerRecord, Attach::kNo)) return;
  // Only a layer just created gets the working drawing's current linetype. Doing this while
  // wrapping an existing layer would overwrite the linetype it already has.
  if (const ZynDbDatabase* working = workingDatabaseWrapper()) setLinetypeObjectId(working->celtype());
}

Plenk::ErrorStatus ZynDbLayerTableRecord::getName(wchar_t*& name) const { return readName(*this, name); }

Plenk::ErrorStatus ZynDbLayerTableRecord::setName(const wchar_t* name) { return writeName(*this, name); }

wchar_t* ZynDbLayerTableRecord::description() const {
  // The caller owns the detached text.
  return reading<Interface>(*this).text(&Interface::getDescription).detach();
}

Plenk::ErrorStatus ZynDbLayerTableRecord::setDescription(const wchar_t* text) {
  return writing<Interface>(*this).setText(&Interface::setDescription, text);
}

bool ZynDbLayerTableRecord::isFrozen() const { return reading<Interface>(*this).flag(&Interface::getFrozen); }

Plenk::ErrorStatus ZynDbLayerTableRecord::setIsFrozen(bool frozen) {
  return writing<Interface>(*this).setFlag(&Interface::setFrozen, frozen);
}

// The fallback of true belongs to the host's on flag, so a layer that cannot be read is reported
// as not off.
bool ZynDbLayerTableRecord::isOff() const { return !reading<Interface>(*this).flag(&Interface::getOn, true); }

void ZynDbLayerTableRecord::setIsOff(bool off) { writing<Interface>(*this).setFlag(&Interface::setOn, !off); }

bool ZynDbLayerTableRecord::isLocked() const { return reading<Interface>(*this).flag(&Interface::getLocked); }

void ZynDbLayerTableRecord::setIsLocked(bool locked) {
  writing<Interface>(*this).setFlag(&Interface::setLocked, locked);
}

bool ZynDbLayerTableRecord::VPDFLT() const { return reading<Interface>(*this).flag(&Interface::getViewportDefault); }

void ZynDbLayerTableRecord::setVPDFLT(bool frozen) {
  writing<Interface>(*this).setFlag(&Interface::setViewportDefault, frozen);
}

ZynDb::LineWeight ZynDbLayerTableRecord::lineWeight() const {
  float millimetres = 0;
  long mode = 0;
  const bool read = reading<Interface>(*this).call(&Interface::getLineWeight, &millimetres, &mode) == Plenk::kOk;
  // A failed read must not reach matchingWeight, which would treat the initial 0 as a width.
  return read ? matchingWeight(millimetres) : ZynDb::kLineWeightNone;
}

Plenk::ErrorStatus ZynDbLayerTableRecord::setLineWeight(ZynDb::LineWeight weight) {
  return writing<Interface>(*this).call(&Interface::setLineWeight, widthOfStandardWeight(weight), kWeightModeExplicit);
}

ZynDbObjectId ZynDbLayerTableRecord::linetypeObjectId() const {
  return reading<Interface>(*this).id(&Interface::getLinetype);
}

void ZynDbLayerTableRecord::setLinetypeObjectId(ZynDbObjectId linetype) {
  writing<Interface>(*this).setId(&Interface::setLinetype, linetype);
}

ZynCmColor ZynDbLayerTableRecord::color() const {
  ZynCmColor color;
  // The word of a default ZynCmColor serves as the fallback, so a failed read returns the default
  // colour.
  color.setColor(reading<Interface>(*this).value(&Interface::getColor, color.color()));
  return color;
}

void ZynDbLayerTableRecord::setColor(const ZynCmColor& color) {
  const auto layer = writing<Interface>(*this);
  // A layer cannot take its colour from a layer or a block, so these two kinds are ignored and the
  // old colour stays. Write access is requested before the test, even when nothing is then
  // written.
  if (!color.isByLayer() && !color.isByBlock()) layer.call(&Interface::setColor, color.color());
}

ZynCmEntityColor ZynDbLayerTableRecord::entityColor() const {
  ZynCmColor color;
  color.setColor(reading<Interface>(*this).value(&Interface::getColor));
  // The foreground colour keeps a method of its own; other colours are reported by their red,
  // green and blue parts.
  const auto method = color.isForeground() ? ZynCmEntityColor::kMethodForeground : ZynCmEntityColor::kMethodByColor;
  return {method, color.red(), color.green(), color.blue()};
}
