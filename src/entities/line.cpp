/*
 * Exposes a line held by the host through IKwDbLine. startPoint and endPoint return coordinates by
 * value, while getStartPoint and getEndPoint fetch point objects and report a status. extend
 * builds on these methods and the two setters.
 */
#include <zyndb/line.h>

#include "src/core/creation.h"
#include "src/entities/curve_queries.h"

using namespace curve_queries;

ZYN_DEFINE_CLASS(ZynDbLine, ZynDbCurve, "17ECF72D-C046-4E9A-8416-FD8220FD33B5"_guid)

ZynDbLine::ZynDbLine(IKwZynObject* implementation) { bindOrCreate(implementation, ClassIndex::kLine); }

ZynDbLine::ZynDbLine(const ZynGePoint3d& start, const ZynGePoint3d& end) : ZynDbLine() {
  // Without an implementation there is nothing to set the ends on.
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
  // The parameter of a line starts at 0 whatever its position, so no host access is needed.
  param = 0;
  return Plenk::kOk;
}

Plenk::ErrorStatus ZynDbLine::getStartPoint(ZynGePoint3d& point) const {
  return endOrOrigin(reading<IKwDbLine>(*this), &IKwDbLine::getStartPointObject, point);
}

Plenk::ErrorStatus ZynDbLine::getEndPoint(ZynGePoint3d& point) const {
  return endOrOrigin(reading<IKwDbLine>(*this), &IKwDbLine::getEndPointObject, point);
}

Plenk::ErrorStatus ZynDbLine::getDistAtPoint(const ZynGePoint3d& point, double& distance) const {
  const Plenk::ErrorStatus status = ZynDbCurveOf::getDistAtPoint(point, distance);
  // Replaces whatever the base method left in the output; the status still tells the caller that
  // the input was invalid.
  if (status == Plenk::kInvalidInput) distance = 0;
  return status;
}

Plenk::ErrorStatus ZynDbLine::getOffsetCurves(double distance, ZynArray<void*>& curves) const {
  // The distance keeps its sign, and the result takes the form of a clone of this line.
  return appendCloneShapedAs(*this, offsetGeometry(reading<IKwDbCurve>(*this), distance), curves);
}

Plenk::ErrorStatus ZynDbLine::extend(int atStart, const ZynGePoint3d& point) {
  if (const Plenk::ErrorStatus refused = checkWrite(*this); refused != Plenk::kOk) return refused;
  ZynGePoint3d start;
  ZynGePoint3d end;
  getStartPoint(start);
  getEndPoint(end);

  // Compares directions, not lengths. For a line from (0, 0, 0) to (10, 0, 0) whose end is to
  // move, (15, 0, 0) fits and so does (4, 0, 0), which shortens it; (-5, 0, 0) points the other
  // way and is refused.
  if (!haveOneDirection(atStart == 1 ? end - point : point - start, end - start)) return Plenk::kInvalidInput;
  // Only the value 1 moves the start; other values move the end, in line with the test above.
  atStart == 1 ? setStartPoint(point) : setEndPoint(point);
  return Plenk::kOk;
}
