#include <cstdint>
#include <utility>

#include <platform/interfaces/database.h>
#include <platform/text/numbers.h>
#include <zyndb/entity_names.h>
#include <zyndb/object.h>

#include "src/core/host.h"
#include "src/core/host_objects.h"

namespace {

constexpr wchar_t kSelectionSetMarker[] = L"Valid Selection Set";

long wordOf(const void* address) { return reinterpret_cast<long>(address); }

ZynDbObjectId idWithHandle(long handle) {
  const auto drawing = query<IKwHostDatabase>(workingDatabaseImpl());
  ZynDbStub* stub = nullptr;
  if (drawing && std::in_range<std::int32_t>(handle)) drawing->objectByHandle(static_cast<std::int32_t>(handle), &stub);
  return stub;
}

}  // namespace

bool IsValidSS(const long name[2]) { return name && name[1] == wordOf(kSelectionSetMarker); }

void FillSSToName(long name[2], zyn_selection* set) {
  if (!name) return;
  name[0] = wordOf(set);
  name[1] = wordOf(kSelectionSetMarker);
}

bool IsEqualName(const long a[2], const long b[2]) { return a && b && a[0] == b[0] && a[1] == b[1]; }

Plenk::ErrorStatus zyndbGetObjectId(ZynDbObjectId& id, const long name[2]) {
  if (!name || name[0] == 0) return Plenk::kNullObjectId;
  if (IsValidSS(name)) return Plenk::kInvalidInput;
  id = reinterpret_cast<const ZynDbObject*>(name[0])->objectId();
  return Plenk::kOk;
}

int zyndbHandEnt(const wchar_t* handle, long name[2]) {
  if (!name) return kResultError;
  name[0] = wordOf(wrapperOf<ZynDbObject>(coreOf(idWithHandle(zyn::leadingInteger(orEmpty(handle))))));
  if (name[0] == 0) return kResultError;
  name[1] = 0;
  return kResultNormal;
}
