#include "host/objects/ref_point.h"

#include <platform/interfaces/values.h>

namespace zynhost {

void RefPoint::fields(Archive& archive) {
  Object::fields(archive);
  archive(point_);
}

HRESULT answer(geo::Vec3 point, IKwRefPoint** out) {
  const Ref<RefPoint> made = make<RefPoint>();
  made->moveTo(point);
  return handOut(made, out);
}

geo::Vec3 valueOf(IKwRefPoint* point) {
  Ref<IKwGePoint3d> current;
  if (point) point->getPoint(current.put(), kRefPointCurrent);
  return valueOf(current.get());
}

}  // namespace zynhost
