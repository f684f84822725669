#include <platform/interfaces/round_curves.h>
#include <zyndb/circle.h>

#include "src/core/access.h"
#include "src/core/creation.h"

ZYN_DEFINE_CLASS(ZynDbCircle, ZynDbCurve, "7587733C-3DF6-4C9D-8B08-20AEFFE18291"_guid)

ZynDbCircle::ZynDbCircle(IKwZynObject* implementation) { bindOrCreate(implementation, ClassIndex::kCircle); }

ZynDbCircle::ZynDbCircle(const ZynGePoint3d& center, const ZynGeVector3d& normal, double radius) : ZynDbCircle() {
  if (!implementation()) return;
  setCenter(center);
  setRadius(radius);
  unchecked<IKwDbCircle>(*this).setVector(&IKwDbCircle::setNormal, normal);
}

ZynGePoint3d ZynDbCircle::center() const { return reading<IKwDbCircle>(*this).point(&IKwDbCircle::getCenter); }

Plenk::ErrorStatus ZynDbCircle::setCenter(const ZynGePoint3d& center) {
  return writing<IKwDbCircle>(*this).setPoint(&IKwDbCircle::setCenter, center);
}

double ZynDbCircle::radius() const { return reading<IKwDbCircle>(*this).value(&IKwDbCircle::getRadius); }

Plenk::ErrorStatus ZynDbCircle::setRadius(double radius) {
  return writing<IKwDbCircle>(*this).call(&IKwDbCircle::setRadius, radius);
}

Plenk::ErrorStatus ZynDbCircle::getStartParam(double& param) const {
  param = 0;
  return Plenk::kOk;
}

Plenk::ErrorStatus ZynDbCircle::extend(int, const ZynGePoint3d&) {
  return afterWriteCheck(*this, Plenk::kNotApplicable);
}
