#include "src/core/host.h"

#include <platform/interfaces/database.h>
#include <zyndb/database.h>
#include <zyndb/host_services.h>

#include "src/core/host_objects.h"

Ref<IKwApplication> hostApplication() {
  CZynContextData* context = hostContext();
  return context ? context->GetApplication() : nullptr;
}

ZynDbDatabase* workingDatabaseWrapper() {
  const ZynDbHostApplicationServices* services = zyndbHostApplicationServices();
  return services ? services->workingDatabase() : nullptr;
}

Ref<IKwDatabase> workingDatabaseImpl() { return implementationAs<IKwDatabase>(workingDatabaseWrapper()); }
