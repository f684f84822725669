/*
 * Stores a layer's state in one fixed order, and passes line width and weight mode through the
 * interface as a pair, the mode kept as a byte.
 */
#include "host/tables/layer.h"

namespace zynhost {

void Layer::fields(Archive& archive) {
  Record::fields(archive);
  archive(description_, on_, frozen_, locked_, frozenInNewViewports_, linetype_, color_, width_, weightMode_);
}

HRESULT Layer::getLineWeight(float* millimetres, long* mode) {
  *millimetres = width_;
  return answer(weightMode_, mode);
}

HRESULT Layer::setLineWeight(float millimetres, long mode) {
  change(width_, millimetres);
  return change(weightMode_, static_cast<std::uint8_t>(mode));
}

}  // namespace zynhost
