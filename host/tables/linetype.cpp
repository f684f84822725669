#include "host/tables/linetype.h"

#include <algorithm>

namespace zynhost {

void Linetype::fields(Archive& archive) {
  Record::fields(archive);
  archive(comments_, dashes_);
  archive.require(dashes_.size() <= kMaxDashes);
}

HRESULT Linetype::readDashes(float* dashes, int* count) {
  std::copy(dashes_.begin(), dashes_.end(), dashes);
  return getDashCount(count);
}

HRESULT Linetype::writeDashes(const float* dashes, int count) {
  if (count < 0 || count > kMaxDashes) return E_INVALIDARG;
  return change(dashes_, {dashes, dashes + count});
}

}  // namespace zynhost
