#include <platform/interfaces/point.h>
#include <zyndb/point.h>

#include "src/core/access.h"
#include "src/core/creation.h"

ZYN_DEFINE_CLASS(ZynDbPoint, ZynDbEntity, "D6DA372E-0F4F-4BFB-9E92-3B3363AC6C22"_guid)

ZynDbPoint::ZynDbPoint(IKwZynObject* implementation) { bindOrCreate(implementation, ClassIndex::kPoint); }

ZynDbPoint::ZynDbPoint(const ZynGePoint3d& position) : ZynDbPoint() {
  if (implementation()) setPosition(position);
}

ZynGePoint3d ZynDbPoint::position() const { return reading<IKwDbPoint>(*this).point(&IKwDbPoint::getPositionXYZ); }

Plenk::ErrorStatus ZynDbPoint::setPosition(const ZynGePoint3d& position) {
  return writing<IKwDbPoint>(*this).setPoint(&IKwDbPoint::setPositionXYZ, position);
}
