/*
 * Stores the file name with its drawing, and gathers the stored values into the request that a
 * transfer passes on.
 */
#include "host/storage/dwg_converter.h"

namespace zynhost {

HRESULT DwgConverter::setFileAndDatabase(BSTR fileName, IKwDatabase* drawing) {
  fileName_ = orEmpty(fileName);
  drawing_ = drawing;
  return S_OK;
}

DwgRequest DwgConverter::request() const {
  return {fileName_.c_str(), drawing_.get(), application_.get(), folders_.get(), settings_.get(), flag_};
}

}  // namespace zynhost
