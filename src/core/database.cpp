#include <platform/interfaces/block_reference.h>
#include <platform/interfaces/collections.h>
#include <platform/interfaces/database.h>
#include <platform/interfaces/dim_style.h>
#include <platform/interfaces/entity.h>
#include <platform/interfaces/sheet.h>
#include <platform/interfaces/tables.h>
#include <platform/interfaces/text_style.h>
#include <platform/interfaces/ucs.h>
#include <platform/runtime/host_context.h>
#include <zyndb/database.h>
#include <zyndb/dictionary.h>
#include <zyndb/host_services.h>

#include "src/core/access.h"
#include "src/core/creation.h"
#include "src/core/lookup.h"
#include "src/entities/database_defaults.h"

ZYN_DEFINE_DESCRIPTOR(ZynDbDatabase, ZynObject, "7AF8CE77-95C1-4ADB-9A94-9FEBF81F2459"_guid, &CreateObject)

namespace {

Access<IKwDatabase> drawingOf(const ZynDbDatabase& database) { return unchecked<IKwDatabase>(database); }

template <class Record>
Plenk::ErrorStatus setCurrent(const ZynDbDatabase& database, HRESULT (IKwDatabase::*setter)(Record*),
                              ZynDbObjectId id) {
  IKwDbObject* core = coreOf(id);
  if (!core || !hasStateBit(*core, kObjFlagAlive)) return Plenk::kInvalidInput;
  recordOpenMode(*core, ZynDb::kOpenForRead);
  const auto record = query<Record>(core);
  if (!record) return Plenk::kInvalidInput;
  const auto drawing = drawingOf(database);
  if (!drawing) return drawing.failure();
  // A roughness style answers as a dimension style too, and only the host tells them apart.
  return failed((drawing.get()->*setter)(record.get())) ? Plenk::kInvalidInput : Plenk::kOk;
}

Ref<IKwDbLinetypeTable> linetypesOf(const ZynDbDatabase& database) {
  return query<IKwDbLinetypeTable>(drawingOf(database).object(&IKwDatabase::linetypeTable));
}

ZynDbObjectId linetypeNamed(const ZynDbDatabase& database, const wchar_t* name) {
  Ref<IKwDbLinetypeTableRecord> linetype;
  if (const auto table = linetypesOf(database)) table->getRecordByName(name, linetype.put());
  return idOf(linetype);
}

ZynDbObjectId currentStyleOf(const ZynDbDatabase& database, HRESULT (IKwDatabase::*table)(IKwDbContainer**)) {
  return idOf(currentRecord<IKwDbObject>(drawingOf(database), table));
}

ZynGeVector3d ucsAxis(const ZynDbDatabase& database, HRESULT (IKwDbUCSTableRecord::*axis)(IKwGeVector3d**)) {
  return vectorOf(fetch(drawingOf(database).object(&IKwDatabase::currentUcs), axis));
}

}  // namespace

ZynObject* ZynDbDatabase::CreateObject(IKwZynObject*) {
  return new (std::nothrow) ZynDbDatabase(/*buildDefaultContents=*/true, /*aside=*/false);
}

ZynDbDatabase::ZynDbDatabase(IKwZynObject* implementation) { bindOrCreate(implementation, ClassIndex::kDatabase); }

ZynDbDatabase::ZynDbDatabase(bool buildDefaultContents, bool aside) : ZynDbDatabase() {
  if (buildDefaultContents) drawingOf(*this).call(&IKwDatabase::buildDefaultContents);
  ZynDbHostApplicationServices* services = zyndbHostApplicationServices();
  if (!aside && services) services->setWorkingDatabase(this);
}

Plenk::ErrorStatus ZynDbDatabase::getNamedObjectsDictionary(ZynDbDictionary*& dictionary, ZynDb::OpenMode mode) {
  if (!implementation()) return Plenk::kNotAvailable;
  const auto found = query<IKwZynObject>(drawingOf(*this).object(&IKwDatabase::namedObjectsDictionary));
  if (!found) return Plenk::kNotApplicable;
  dictionary = wrapperOf<ZynDbDictionary>(found);
  if (const auto core = query<IKwDbObject>(found)) {
    recordOpenMode(*core, mode == ZynDb::kOpenForWrite ? mode : ZynDb::kOpenForRead);
  }
  return Plenk::kOk;
}

ZynDbObjectId ZynDbDatabase::namedObjectsDictionaryId() const {
  return drawingOf(*this).id(&IKwDatabase::namedObjectsDictionary);
}

ZynDbObjectId ZynDbDatabase::layerZero() const {
  const auto layers = query<IKwDbLayerTable>(drawingOf(*this).object(&IKwDatabase::layerTable));
  return idOf(fetch(layers, &IKwDbLayerTable::getLayerZero));
}

ZynDbObjectId ZynDbDatabase::continuousLinetype() const {
  return idOf(fetch(linetypesOf(*this), &IKwDbLinetypeTable::getContinuous));
}

ZynDbObjectId ZynDbDatabase::byLayerLinetype() const { return linetypeNamed(*this, L"ByLayer"); }

ZynDbObjectId ZynDbDatabase::byBlockLinetype() const { return linetypeNamed(*this, L"ByBlock"); }

ZynDbObjectId ZynDbDatabase::clayer() const { return drawingOf(*this).id(&IKwDatabase::getCurrentLayer); }

Plenk::ErrorStatus ZynDbDatabase::setClayer(ZynDbObjectId layer) {
  return setCurrent(*this, &IKwDatabase::setCurrentLayer, layer);
}

ZynDbObjectId ZynDbDatabase::celtype() const { return drawingOf(*this).id(&IKwDatabase::getCurrentLinetype); }

Plenk::ErrorStatus ZynDbDatabase::setCeltype(ZynDbObjectId linetype) {
  return setCurrent(*this, &IKwDatabase::setCurrentLinetype, linetype);
}

ZynDbObjectId ZynDbDatabase::textstyle() const { return drawingOf(*this).id(&IKwDatabase::textstyle); }

Plenk::ErrorStatus ZynDbDatabase::setTextstyle(ZynDbObjectId style) {
  return setCurrent(*this, &IKwDatabase::setTextstyle, style);
}

ZynDbObjectId ZynDbDatabase::dimstyle() const { return drawingOf(*this).id(&IKwDatabase::dimstyle); }

Plenk::ErrorStatus ZynDbDatabase::setDimstyle(ZynDbObjectId style) {
  return setCurrent(*this, &IKwDatabase::setDimstyle, style);
}

ZynDbObjectId ZynDbDatabase::getCurrentRoughStyleId() const {
  return currentStyleOf(*this, &IKwDatabase::roughStyleTable);
}

ZynDbObjectId ZynDbDatabase::getCurrentDatumStyleId() const {
  return currentStyleOf(*this, &IKwDatabase::datumStyleTable);
}

ZynDbObjectId ZynDbDatabase::getCurrentGeoTolStyleId() const {
  return currentStyleOf(*this, &IKwDatabase::geoTolStyleTable);
}

ZynDbObjectId ZynDbDatabase::getCurrentCutsStyleId() const {
  return currentStyleOf(*this, &IKwDatabase::cutsStyleTable);
}

ZynDbObjectId ZynDbDatabase::getCurrentWeldStyleId() const {
  return currentStyleOf(*this, &IKwDatabase::weldStyleTable);
}

bool ZynDbDatabase::orthomode() const { return drawingOf(*this).flag(&IKwDatabase::getOrthoMode); }

Plenk::ErrorStatus ZynDbDatabase::setOrthomode(bool on) {
  const Plenk::ErrorStatus status = drawingOf(*this).setFlag(&IKwDatabase::setOrthoMode, on);
  if (status == Plenk::kOk) ZynUpdateUI(kUpdateOrthoMode);
  return status;
}

ZynDbObjectId ZynDbDatabase::pucsname() const { return drawingOf(*this).id(&IKwDatabase::currentUcs); }

ZynGeVector3d ZynDbDatabase::ucsxdir() const { return ucsAxis(*this, &IKwDbUCSTableRecord::xAxis); }

ZynGeVector3d ZynDbDatabase::ucsydir() const { return ucsAxis(*this, &IKwDbUCSTableRecord::yAxis); }

ZynDbObjectId ZynDbDatabase::currentSpaceId() const {
  const auto drawing = drawingOf(*this);
  const auto layout = drawing.value(&IKwDatabase::getLayoutIndex) == kModelSpaceLayoutIndex
                          ? drawing.object(&IKwDatabase::getModelSpaceLayout)
                          : fetch(drawing.object(&IKwDatabase::getLayoutManager), &IKwLayoutManager::getCurrentLayout);
  return idOf(fetch(layout, &IKwDbBlockReference::getBlockRecord));
}

Plenk::ErrorStatus ZynDbDatabase::addZynDbObject(ZynDbObject* object) {
  if (!implementation()) return Plenk::kNotAvailable;
  if (!object) return Plenk::kNullArgument;
  const auto drawing = drawingOf(*this);
  const auto space = fetch(drawing.object(&IKwDatabase::currentSheet), &IKwDbPaperTableRecord::getSheetBlock);
  const auto core = implementationAs<IKwDbObject>(object);
  if (!query<IKwDbContainer>(space) || !core) return Plenk::kNotApplicable;
  if (hasStateBit(*core, kObjFlagInDatabase)) return Plenk::kAlreadyInDatabase;

  applyDatabaseDefaults(query<IKwDbEntity>(core).get(), drawing.get(), OwnRecords::kReplace);
  core->setOwnerObject(query<IKwDbObject>(space).get());
  core->setStateBits(kObjFlagNewUncommitted);
  return Plenk::kOk;
}

Plenk::ErrorStatus ZynDbDatabase::addZynDbObject(ZynDbObjectId& id, ZynDbObject* object) {
  if (!implementation()) return Plenk::kNotAvailable;
  return idOfAdded(addZynDbObject(object), object, id) == Plenk::kOk ? Plenk::kOk : Plenk::kNotApplicable;
}
