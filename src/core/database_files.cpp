#include <algorithm>
#include <string>

#include <platform/interfaces/database.h>
#include <platform/interfaces/file_formats.h>
#include <platform/interfaces/tables.h>
#include <platform/text/unicode.h>
#include <zyndb/database.h>

#include "src/core/access.h"
#include "src/core/creation.h"
#include "src/core/host.h"

namespace {

constexpr int kOnlyNativeVersion = 0;
constexpr const wchar_t* kNativeVersionText = L"10.0.0.0000";
constexpr const wchar_t* kSaveJobText = L"KW_save_Impl";
constexpr int kResultBeforeJob = 5000;

Plenk::ErrorStatus runSaveJob(SaveJobBlock& block) {
  const HostJob job(kJobSaveDrawing);
  if (!job) return Plenk::kNotAvailable;
  job->SetText(Bstr(kSaveJobText).get());
  const HostJob holder;
  if (!holder) return Plenk::kNotAvailable;
  holder->SetData(&block);
  job->SetData(holder.get());

  job->Run();
  int result = kResultBeforeJob;
  job->GetResult(&result);
  return result == CZynJob::kDone ? Plenk::kOk : Plenk::kSaveFailed;
}

FormatCode formatCodeOf(ZynDb::ZynDbDwgVersion version) {
  switch (version) {
    case ZynDb::kDwgVersion23:
      return kFormatDwg23;
    case ZynDb::kDwgVersion25:
      return kFormatDwg25;
    case ZynDb::kDwgVersion27:
      return kFormatDwg27;
    case ZynDb::kDwgVersion31:
      return kFormatDwg31;
    default:
      return kFormatDefault;
  }
}

Ref<IUnknown> settingsValueOf(const Ref<IKwApplication>& application) {
  const auto settings = fetch(fetch(application, &IKwApplication::getSettingsHolder), &IKwSettingsHolder::getSettings);
  return fetch(settings, &IKwAppSettings::getSettingsValue);
}

/// What an export and an import both hand the converter.
void prepareConverter(IKwDwgConverter& converter, const wchar_t* fileName, IKwDatabase* drawing,
                      const Ref<IKwApplication>& application, IKwDwgIoComponent* component) {
  converter.setApplication(application.get());
  converter.setFileAndDatabase(Bstr(fileName).get(), drawing);
  converter.setIoComponent(component);
  converter.setFlag(0);
  converter.setNamedFolders(foldersOf(application).get());
}

}  // namespace

Plenk::ErrorStatus ZynDbDatabase::saveAs(const wchar_t* fileName, const SecurityParams*) {
  if (!implementationAs<IKwDatabase>(*this)) return Plenk::kNotAvailable;
  SaveJobBlock block{.database = implementation()};
  if (!fileName) return Plenk::kInvalidInput;
  if (!zyn::isWellFormed(fileName)) return Plenk::kSaveFailed;  // it names no file
  const std::u16string units = zyn::toUtf16(fileName);
  if (units.size() >= block.fileName.size()) return Plenk::kInvalidInput;
  std::ranges::copy(units, block.fileName.begin());
  return runSaveJob(block);
}

Plenk::ErrorStatus ZynDbDatabase::saveAs(const wchar_t* fileName, bool, ZynDb::ZynDbJvrVersion version,
                                         const SecurityParams*) {
  const auto drawing = unchecked<IKwDatabase>(*this);
  if (!drawing) return Plenk::kNotApplicable;
  if (version != kOnlyNativeVersion) return Plenk::kInvalidInput;
  drawing->setVersionText(kNativeVersionText);
  return succeeded(drawing->saveFile(Bstr(fileName).get())) ? Plenk::kOk : Plenk::kSaveFailed;
}

Plenk::ErrorStatus ZynDbDatabase::readJvrFile(const wchar_t* fileName, int, bool, const wchar_t* password) {
  const auto drawing = unchecked<IKwDatabase>(*this, Plenk::kNotApplicable);
  if (!drawing) return drawing.failure();
  drawing.setText(&IKwDatabase::setPassword, password);
  return drawing->readFile(Bstr(fileName).get(), 0) == S_OK ? Plenk::kOk : Plenk::kNotApplicable;
}

Plenk::ErrorStatus ZynDbDatabase::saveAs(const wchar_t* fileName, bool, ZynDb::ZynDbDwgVersion version,
                                         const SecurityParams*) {
  const auto converter = createDwgConverter();
  const auto drawing = implementationAs<IKwDatabase>(*this);
  if (!converter || !drawing) return Plenk::kNotApplicable;
  if (!hostContext()) return Plenk::kNotAvailable;

  const auto application = hostApplication();
  prepareConverter(*converter, fileName, drawing.get(), application, applicationComponent<IKwDwgIoComponent>().get());
  converter->setSettingsValue(settingsValueOf(application).get());
  converter->setFormat(formatCodeOf(version));
  return succeeded(converter->exportDrawing(1)) ? Plenk::kOk : Plenk::kNotApplicable;
}

Plenk::ErrorStatus ZynDbDatabase::readDwgFile(const wchar_t* fileName, int, bool, const wchar_t*) {
  const auto drawing = unchecked<IKwDatabase>(*this, Plenk::kNotApplicable);
  if (!drawing) return drawing.failure();
  if (!hostContext()) return Plenk::kNotAvailable;
  const auto application = hostApplication();
  const auto component = applicationComponent<IKwDwgIoComponent>();
  const auto converter = createDwgConverter();
  if (!converter) return Plenk::kNotApplicable;

  // An import that cannot begin leaves even an empty drawing as it is.
  if (component) drawing->buildDefaultContents();
  prepareConverter(*converter, fileName, drawing.get(), application, component.get());
  return converter->importDrawing() == S_OK ? Plenk::kOk : Plenk::kNotApplicable;
}

Plenk::ErrorStatus ZynDbDatabase::loadLineTypeFile(const wchar_t* linetypeName, const wchar_t* fileName) {
  if (!linetypeName || !fileName) return Plenk::kNullArgument;
  const auto table = query<IKwDbLinetypeTable>(unchecked<IKwDatabase>(*this).object(&IKwDatabase::linetypeTable));
  const bool loaded = table && succeeded(table->loadFromFile(Bstr(linetypeName).get(), Bstr(fileName).get()));
  return loaded ? Plenk::kOk : Plenk::kNotAvailable;
}

Plenk::ErrorStatus ZynDbDatabase::getFilename(const wchar_t*& fileName) const {
  return unchecked<IKwDatabase>(*this).call(&IKwDatabase::getFileName, &fileName);
}
