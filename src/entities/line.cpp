#include <zyndb/line.h>

#include "src/core/creation.h"
#include "src/entities/curve_queries.h"

using namespace curve_queries;

ZYN_DEFINE_CLASS(ZynDbLine, ZynDbCurve, "17ECF72D-C046-4E9A-8416-FD8220FD33B5"_guid)

ZynDbLine::ZynDbLine(IKwZynObject* implementation) { bindOrCreate(implementation, ClassIndex::kLine); }

ZynDbLine::ZynDbLine(const ZynGePoint3d& start, const ZynGePoint3d& end) : ZynDbLine() {
  if (!implementation()) return;
  setStartPoint(start);
  setEndPoint(end);
}

ZynGePoint3d ZynDbLine::startPoint() const { return reading<IKwDbLine>(*this).point(&IKwDbLine::getStartXYZ); }

Plenk::ErrorStatus ZynDbLine::setStartPoint(const ZynGePoint3d& point) {
  return writing<IKwDbLine>(*this, Plenk::kNotApplicable).setPoint(&IKwDbLine::setStartXYZ, point);
}

ZynGePoint3d ZynDbLine::endPoint() const { return reading<IKwDbLine>(*this).point(&IKwDbLine::getEndXYZ); }

Plenk::ErrorStatus ZynDbLine::setEndPoint(const ZynGePoint3d& point) {
  return writing<IKwDbLine>(*this, Plenk::kNotApplicable).setPoint(&IKwDbLine::setEndXYZ, point);
}

Plenk::ErrorStatus ZynDbLine::getStartParam(double& param) const {
  param = 0;
  return Plenk::kOk;
}

Plenk::ErrorStatus ZynDbLine::getStartPoint(ZynGePoint3d& point) const {
  return endOrOrigin(reading<IKwDbLine>(*this), &IKwDbLine::getStartPointObject, point);
}

Plenk::ErrorStatus ZynDbLine::getEndPoint(ZynGePoint3d& point) const {
  return endOrOrigin(reading<IKwDbLine>(*this), &IKwDbLine::getEndPointObject, point);
}

Plenk::ErrorStatus ZynDbLine::getPointAtParam(double param, ZynGePoint3d& point) const {
  return pointAtParam(reading<IKwDbLine>(*this), param, point);
}

Plenk::ErrorStatus ZynDbLine::getParamAtPoint(const ZynGePoint3d& point, double& param) const {
  return paramAtPoint(reading<IKwDbLine>(*this), point, param);
}

Plenk::ErrorStatus ZynDbLine::getDistAtParam(double param, double& distance) const {
  return distAtParam(reading<IKwDbLine>(*this), param, distance);
}

Plenk::ErrorStatus ZynDbLine::getParamAtDist(double distance, double& param) const {
  return paramAtDist(reading<IKwDbLine>(*this), distance, param);
}

Plenk::ErrorStatus ZynDbLine::getFirstDeriv(double param, ZynGeVector3d& derivative) const {
  return firstDeriv(reading<IKwDbLine>(*this), param, derivative);
}

Plenk::ErrorStatus ZynDbLine::getSecondDeriv(double param, ZynGeVector3d& derivative) const {
  return secondDeriv(reading<IKwDbLine>(*this), param, derivative);
}

Plenk::ErrorStatus ZynDbLine::getOffsetCurves(double distance, ZynArray<void*>& curves) const {
  return appendCloneShapedAs(*this, offsetGeometry(reading<IKwDbCurve>(*this), distance), curves);
}

Plenk::ErrorStatus ZynDbLine::extend(int atStart, const ZynGePoint3d& point) {
  assertWriteEnabled();
  ZynGePoint3d start;
  ZynGePoint3d end;
  getStartPoint(start);
  getEndPoint(end);

  const ZynGeVector3d direction = (atStart == 1 ? end - point : point - start).normal();
  if (direction == ZynGeVector3d() || !direction.isEqualTo((end - start).normal())) return Plenk::kInvalidInput;
  atStart == 1 ? setStartPoint(point) : setEndPoint(point);
  return Plenk::kOk;
}
