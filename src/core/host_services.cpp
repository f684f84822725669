#include <platform/interfaces/database.h>
#include <zyndb/arc.h>
#include <zyndb/database.h>
#include <zyndb/host_services.h>
#include <zyndb/line.h>
#include <zyndb/registry.h>
#include <zyndb/system_variables.h>

#include "src/core/host.h"
#include "src/core/host_objects.h"

ZYN_DEFINE_ABSTRACT_CLASS(ZynDbHostApplicationServices, ZynObject, GUID{})

namespace {

Ref<IKwAppObject> appObject() {
  CZynContextData* context = hostContext();
  return context ? context->GetAppObject() : nullptr;
}

Ref<IKwServicesProvider> servicesProvider() {
  return fetch(fetch(appObject(), &IKwAppObject::getServicesHolder), &IKwServicesHolder::getServicesProvider);
}

Ref<IKwSnapSettings> snapSettings() {
  return fetch(applicationComponent<IKwSnapSettingsSource>(), &IKwSnapSettingsSource::getSettings);
}

}  // namespace

void ZynDbHostApplicationServices::setWorkingDatabase(ZynDbDatabase* database) {
  const auto document = database ? fetch(appObject(), &IKwAppObject::getDocument) : nullptr;
  if (!document) return;
  document->setWorkingDatabase(implementationAs<IKwHostDatabase>(database).get());
  workingDatabase_ = database;
}

ZynDbHostApplicationServices* ZynDbHostApplicationServices::zynInternalServices() {
  return zyndbHostApplicationServices();
}

ZynDbHostApplicationServices* zyndbHostApplicationServices() {
  return fetchValue(servicesProvider(), &IKwServicesProvider::getHostServices);
}

ZynDictionary* zynSysRegistry() { return fetchValue(servicesProvider(), &IKwServicesProvider::getSystemRegistry); }

Plenk::ErrorStatus zyndbSetHostApplicationServices(ZynDbHostApplicationServices*) { return Plenk::kNotImplemented; }

ZynDbGlobals* getDefaultGlobals() { return nullptr; }

ZynClass* GetModuleDesc() {
  ZynDbObject::rxInit();
  ZynDbEntity::rxInit();
  ZynDbLine::rxInit();
  ZynDbArc::rxInit();
  return nullptr;
}

short ZynDbAppSystemVariables::osmode() const {
  return fetchValue(snapSettings(), &IKwSnapSettings::getObjectSnapMode);
}

Plenk::ErrorStatus ZynDbAppSystemVariables::setOsmode(short mode, bool) {
  if (!hostContext()) return Plenk::kNotAvailable;
  if (const auto settings = snapSettings()) settings->setObjectSnapMode(mode);
  return Plenk::kOk;
}
