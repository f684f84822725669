/*
 * Collects through separate setters what an export or import of a drawing needs, then passes it to
 * the I/O component in one call. The setters may come in any order, but the component, the drawing
 * and a file name must be there before either transfer, which otherwise answers E_FAIL.
 */
#pragma once

#include <string>

#include <platform/component/implements.h>
#include <platform/interfaces/application.h>
#include <platform/interfaces/database.h>
#include <platform/interfaces/file_formats.h>

#include "host/objects/answers.h"

namespace zynhost {

/// It knows nothing of the format itself, and touches no file.
class DwgConverter final : public Component<IKwDwgConverter> {
 public:
  HRESULT setApplication(IKwApplication* application) override { return answer(application, &application_); }
  HRESULT setIoComponent(IKwDwgIoComponent* component) override { return answer(component, &component_); }
  HRESULT setFileAndDatabase(BSTR fileName, IKwDatabase* drawing) override;
  HRESULT setFlag(int flag) override { return answer(flag, &flag_); }
  HRESULT setNamedFolders(IKwNamedFolders* folders) override { return answer(folders, &folders_); }
  HRESULT setSettingsValue(IUnknown* settings) override { return answer(settings, &settings_); }
  HRESULT setFormat(FormatCode format) override { return answer(format, &format_); }

  HRESULT exportDrawing(int) override { return isReady() ? component_->writeDwg(request(), format_) : E_FAIL; }
  // The format is passed only when writing; flag_ goes along in the request both ways.
  HRESULT importDrawing() override { return isReady() ? component_->readDwg(request()) : E_FAIL; }

 private:
  // Application, folders and settings are not required, so a request can be made without them.
  bool isReady() const { return component_ && drawing_ && !fileName_.empty(); }
  DwgRequest request() const;

  Ref<IKwApplication> application_;
  Ref<IKwDwgIoComponent> component_;
  std::wstring fileName_;
  Ref<IKwDatabase> drawing_;
  Ref<IKwNamedFolders> folders_;
  Ref<IUnknown> settings_;
  FormatCode format_ = kFormatDefault;
  int flag_ = 0;
};

}  // namespace zynhost
