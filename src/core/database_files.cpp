#include <platform/interfaces/database.h>
#include <zyndb/database.h>

#include "src/core/access.h"

namespace {

constexpr int kOnlyNativeVersion = 0;
constexpr const wchar_t* kNativeVersionText = L"10.0.0.0000";

}  // namespace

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

Plenk::ErrorStatus ZynDbDatabase::getFilename(const wchar_t*& fileName) const {
  return unchecked<IKwDatabase>(*this).call(&IKwDatabase::getFileName, &fileName);
}
