/*
 * Connects the application object to its session. The constructor wires up the system variables
 * and the snap settings, and leaves a callback in the session that moves the services to a live
 * wrapper when theirs goes. The working drawing is kept by the session, not here.
 */
#include "host/binding/app_object.h"

#include <string_view>

#include <platform/text/paths.h>
#include <zyndb/database.h>

#include "host/objects/database.h"
#include "host/storage/support_folder.h"

namespace zynhost {
namespace {

class SnapSettings final : public Implements<Component<IKwSnapSettingsSource>, IKwSnapSettings> {
 public:
  HRESULT getSettings(IKwSnapSettings** out) override { return handOut(this, out); }
  HRESULT getObjectSnapMode(short* out) override { return answer(mode_, out); }
  // The same helper as in the getter, with the member as its destination.
  HRESULT setObjectSnapMode(short mode) override { return answer(mode, &mode_); }

 private:
  short mode_ = 0;
};

}  // namespace

AppObject::AppObject(Session& session) : session_(session) {
  services_.setWorkingAppSysvars(&systemVariables_);
  addComponent(query<IUnknown>(makeComponent<SnapSettings>()).get());

  // The services must never hand out a wrapper that has been deleted.
  session.onWorkingWrapperGone = [this](const ZynObject* gone) {
    // Wrappers of other drawings go without any effect here.
    if (gone != services_.workingDatabase()) return;
    services_.setWorkingDatabase(static_cast<ZynDbDatabase*>(session_.workingDrawing()->wrapper()));
  };
}

HRESULT AppObject::setWorkingDatabase(IKwHostDatabase* database) {
  session_.setWorkingDrawing(as<Database>(database));
  return S_OK;
}

HRESULT AppObject::getFolderByName(const wchar_t* name, BSTR* out) {
  // A string view must not be built from a null pointer, so the name passes through orEmpty first.
  if (std::wstring_view(orEmpty(name)) != kSupportFolderName) return E_INVALIDARG;
  return answer(zyn::fromPath(supportFolder()), out);
}

}  // namespace zynhost
