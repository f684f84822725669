/*
 * Reads and writes the properties entities have in common: colour, layer, linetype, lineweight and
 * visibility. Visibility is a flag of the host entity, while the others sit in its attribute data,
 * reached through readingProperties or writingProperties after the open check on the entity.
 * Setters that take a name look it up in the working database and then go on to the overload that
 * takes an id.
 */
#include <utility>

#include <platform/geometry/color_index_map.h>
#include <platform/interfaces/database.h>
#include <platform/interfaces/entity.h>
#include <platform/interfaces/tables.h>
#include <zyndb/adapters.h>
#include <zyndb/database.h>
#include <zyndb/entity.h>
#include <zyndb/layer_table.h>
#include <zyndb/linetype_table.h>

#include "src/core/access.h"
#include "src/core/host.h"
#include "src/core/line_weights.h"
#include "src/entities/database_defaults.h"

ZYN_DEFINE_ABSTRACT_CLASS(ZynDbEntity, ZynDbObject, "12E466B0-48EB-40D6-B9FE-FF4F1CEC6B09"_guid)
ZYN_DEFINE_ABSTRACT_CLASS(ZynDbEntityAdapter, ZynDbEntity, GUID{})

namespace {

// The status given here is the one callers get back when the entity has no attribute data.
Access<IKwAttribData> attribDataOf(const Access<IKwDbEntity>& entity) {
  return {entity.object(&IKwDbEntity::getAttribData), Plenk::kNotApplicable};
}

Access<IKwAttribData> readingProperties(const ZynDbEntity& entity) {
  return attribDataOf(reading<IKwDbEntity>(entity));
}

Access<IKwAttribData> writingProperties(ZynDbEntity& entity) { return attribDataOf(writing<IKwDbEntity>(entity)); }

/// The method code and the flag for the colour word.
std::pair<ColorMethodCode, std::uint32_t> methodOf(const ZynCmColor& color) {
  if (color.isByLayer()) return {kColorCodeByLayer, zyn::kColorByLayer};
  if (color.isByBlock()) return {kColorCodeByBlock, zyn::kColorByBlock};
  if (color.isForeground()) return {kColorCodeForeground, zyn::kColorForeground};
  // Zero leaves the colour word unchanged when setColor combines the two with a bitwise or.
  return {kColorCodeExplicit, 0};
}

// The table type selects both the symbol table and its getAt. The search covers the working
// database, not the one the entity is in. No working database and no table give different
// statuses.
template <class Table>
Plenk::ErrorStatus findInWorkingDrawing(const wchar_t* name, ZynDbObjectId& id) {
  ZynDbDatabase* working = workingDatabaseWrapper();
  if (!working) return Plenk::kNotImplemented;
  Table* table = nullptr;
  if (working->getSymbolTable(table, ZynDb::kOpenForRead) != Plenk::kOk) return Plenk::kNotAvailable;
  const Plenk::ErrorStatus status = table->getAt(name, id);
  // Closed before the status is returned, so a name that is not found does not leave the table
  // open.
  table->close();
  return status;
}

// The member pointer says which of the host's default widths to read; without defaults the answer
// is kLineWeightNone.
ZynDb::LineWeight defaultWeight(HRESULT (IKwLineWeightDefaults::*width)(double*)) {
  const auto defaults = fetch(workingDatabaseImpl(), &IKwDatabase::getLineWeightDefaults);
  return defaults ? truncatedWeight(fetchValue(defaults, width)) : ZynDb::kLineWeightNone;
}

}  // namespace

// The method code and the flag in the colour word state the same choice, so both come from one
// methodOf call and have to change together.
Plenk::ErrorStatus ZynDbEntity::setColor(const ZynCmColor& color, int) {
  const auto data = writingProperties(*this);
  const auto [code, flag] = methodOf(color);
  data.call(&IKwAttribData::setColorMethodCode, code);
  return data.call(&IKwAttribData::setPackedColor, zyn::colorWord(color.red(), color.green(), color.blue()) | flag);
}

Plenk::ErrorStatus ZynDbEntity::setColorIndex(unsigned short index, int) {
  // The index itself is not stored. It is turned into a packed colour here, and colorIndex maps
  // that colour back.
  return writingProperties(*this).call(&IKwAttribData::setPackedColor, CKwColIndexMap::GetColRGBbyIndex(index));
}

unsigned short ZynDbEntity::colorIndex() const {
  const auto color = readingProperties(*this).object(&IKwAttribData::getColorObject);
  return color ? CKwColIndexMap::GetColIndexByRGB(fetchValue(color, &IKwColor::getPackedColor)) : 0;
}

Plenk::ErrorStatus ZynDbEntity::setLayer(ZynDbObjectId layer, int, bool) {
  const auto data = writingProperties(*this);
  const auto record = layer.isValid() ? objectAs<IKwDbLayerTableRecord>(layer) : nullptr;
  // A record exists only if the id was valid, which the dereference of coreOf below relies on.
  if (!data || !record) return Plenk::kNotApplicable;

  // Marks the layer as open for reading during the assignment; the close of its wrapper two steps
  // down is the counterpart.
  recordOpenMode(*coreOf(layer), ZynDb::kOpenForRead);
  data->setLayerRecord(record.get());
  if (auto* wrapper = wrapperOf<ZynDbObject>(record)) wrapper->close();
  return Plenk::kOk;
}

Plenk::ErrorStatus ZynDbEntity::setLayer(const wchar_t* name, int, bool) {
  // Checked ahead of the lookup, so an entity that may not be written is refused before a table is
  // opened.
  if (const Plenk::ErrorStatus refused = checkWrite(*this); refused != Plenk::kOk) return refused;
  ZynDbObjectId layer;
  const Plenk::ErrorStatus status = findInWorkingDrawing<ZynDbLayerTable>(name, layer);
  return status == Plenk::kOk ? setLayer(layer) : status;
}

// The text is detached from its holder, so the caller becomes its owner.
wchar_t* ZynDbEntity::layer() const {
  return fetchText(readingProperties(*this).object(&IKwAttribData::getLayerRecord), &IKwDbRecord::getName).detach();
}

ZynDbObjectId ZynDbEntity::layerId() const { return readingProperties(*this).id(&IKwAttribData::getLayerRecord); }

Plenk::ErrorStatus ZynDbEntity::setLinetype(ZynDbObjectId linetype, int) {
  return writingProperties(*this).setId(&IKwAttribData::setLinetypeRecord, linetype);
}

Plenk::ErrorStatus ZynDbEntity::setLinetype(const wchar_t* name, int) {
  if (const Plenk::ErrorStatus refused = checkWrite(*this); refused != Plenk::kOk) return refused;
  ZynDbObjectId linetype;
  const Plenk::ErrorStatus status = findInWorkingDrawing<ZynDbLinetypeTable>(name, linetype);
  return status == Plenk::kOk ? setLinetype(linetype) : status;
}

wchar_t* ZynDbEntity::linetype() const {
  return fetchText(readingProperties(*this).object(&IKwAttribData::getLinetypeRecord), &IKwDbRecord::getName).detach();
}

ZynDbObjectId ZynDbEntity::linetypeId() const { return readingProperties(*this).id(&IKwAttribData::getLinetypeRecord); }

Plenk::ErrorStatus ZynDbEntity::setLinetypeScale(double scale, int) {
  // Narrowed to float, which keeps about seven significant digits of the scale.
  return writingProperties(*this).call(&IKwAttribData::setLinetypeScaleValue, static_cast<float>(scale));
}

Plenk::ErrorStatus ZynDbEntity::setVisibility(ZynDb::Visibility visibility, int) {
  // The host stores the opposite sense, and whatever is not kEntityVisible hides the entity.
  return writing<IKwDbEntity>(*this).setFlag(&IKwDbEntity::setInvisibleFlag, visibility != ZynDb::kEntityVisible);
}

ZynDb::Visibility ZynDbEntity::visibility() const {
  // The fallback is true, so an entity without a readable flag counts as invisible.
  const bool invisible = reading<IKwDbEntity>(*this).flag(&IKwDbEntity::getInvisibleFlag, true);
  return invisible ? ZynDb::kEntityInvisible : ZynDb::kEntityVisible;
}

Plenk::ErrorStatus ZynDbEntity::setLineWeight(ZynDb::LineWeight weight, int) {
  const auto data = writingProperties(*this);
  // Both values end up as the by-layer mode, so kLineWeightNone is read back as
  // kLineWeightByLayer.
  if (weight == ZynDb::kLineWeightByLayer || weight == ZynDb::kLineWeightNone) {
    return data.call(&IKwAttribData::setWeightMode, kWeightModeByLayer);
  }
  if (weight == ZynDb::kLineWeightByBlock) return data.call(&IKwAttribData::setWeightMode, kWeightModeByBlock);
  // A LineWeight counts hundredths, the host takes the width itself: 25 becomes 0.25. The divisor
  // is a double because integer division would give 0.
  data.call(&IKwAttribData::setWeightWidth, static_cast<float>(int{weight} / 100.0));
  return data.call(&IKwAttribData::setWeightMode, kWeightModeExplicit);
}

ZynDb::LineWeight ZynDbEntity::lineWeight() const {
  const auto data = readingProperties(*this);
  // Tells two cases apart: a wrapper with an implementation but no attribute data gives the zero
  // weight, one without an implementation gives by-layer.
  if (!data) return implementation() ? ZynDb::kLineWeight000 : ZynDb::kLineWeightByLayer;

  const long mode = data.value(&IKwAttribData::getWeightMode);
  if (mode == kWeightModeByLayer) return ZynDb::kLineWeightByLayer;
  if (mode == kWeightModeByBlock) return ZynDb::kLineWeightByBlock;
  if (mode == kWeightModeExplicit) return weightRoundedDown(data.value(&IKwAttribData::getWeightWidth));
  if (mode == kWeightModeDefault) return defaultWeight(&IKwLineWeightDefaults::getDefaultWidth);
  // Modes from the second default up to the last one share one width; values outside the known
  // range have no weight.
  if (mode < kWeightModeSecondDefault || mode > kWeightModeLast) return ZynDb::kLineWeightNone;
  return defaultWeight(&IKwLineWeightDefaults::getSecondDefaultWidth);
}

// Takes the defaults of the working database, even when the entity is in another one.
void ZynDbEntity::setDatabaseDefaults() { setDatabaseDefaults(workingDatabaseWrapper()); }

void ZynDbEntity::setDatabaseDefaults(ZynDbDatabase* database) {
  applyDatabaseDefaults(writing<IKwDbEntity>(*this).get(), implementationAs<IKwDatabase>(database).get(),
                        OwnRecords::kReplace);
}

// Passes the other entity's attribute data on as one object instead of going property by property.
// This entity's write access is made before the other is tested for null.
Plenk::ErrorStatus ZynDbEntity::setPropertiesFrom(const ZynDbEntity* other, int) {
  const auto entity = writing<IKwDbEntity>(*this, Plenk::kNotApplicable);
  if (!other) return Plenk::kNotAvailable;
  const auto data = fetch(implementationAs<IKwDbEntity>(other), &IKwDbEntity::getAttribData);
  return entity.setObject(&IKwDbEntity::setAttribData, data, Plenk::kNotApplicable);
}
