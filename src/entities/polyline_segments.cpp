// A polyline as a curve: its segments and its ends.

#include <cmath>

#include <platform/interfaces/polyline.h>
#include <platform/interfaces/round_curves.h>
#include <zyndb/polyline.h>

#include "src/entities/curve_queries.h"

using namespace curve_queries;

namespace {

/// The segment that leaves the vertex, as an `I`.
template <class I>
Access<I> segmentAt(const Access<IKwDbPolyline>& polyline, unsigned index) {
  Ref<IKwDbCurve> segment;
  polyline.call(&IKwDbPolyline::getSegment, index + 1, segment.put());
  return {query<I>(segment), polyline ? Plenk::kNotApplicable : polyline.failure()};
}

ZynGePoint2d inPlane(const ZynGePoint3d& point) { return {point.x, point.y}; }

bool liesOnCircleOf(const Access<IKwDbArc>& arc, const ZynGePoint3d& point) {
  const double gap = arc.point(&IKwDbArc::getCenter).distanceTo(point) - arc.value(&IKwDbArc::getRadius);
  return std::abs(gap) <= ZynGeContext::gTol.equalPoint();
}

/// Of the way between two points of an arc's circle, in the arc's direction.
double bulgeAlong(const Access<IKwDbArc>& arc, const ZynGePoint3d& start, const ZynGePoint3d& end) {
  const ZynGePoint3d center = arc.point(&IKwDbArc::getCenter);
  const double sense = std::copysign(1.0, arc.value(&IKwDbArc::getSweepAngle));
  return sense * std::tan((start - center).angleTo(end - center, {0, 0, sense}) / 4);
}

}  // namespace

Plenk::ErrorStatus ZynDbPolyline::getLineSegAt(unsigned int index, ZynGeLineSeg2d& line) const {
  const auto segment = segmentAt<IKwDbLine>(reading<IKwDbPolyline>(*this), index);
  if (!segment) return segment.failure();
  ZynGePoint3d start;
  ZynGePoint3d end;
  segment->getEndCoordinates(&start.x, &start.y, &start.z, &end.x, &end.y, &end.z);
  line.set(inPlane(start), inPlane(end));
  return Plenk::kOk;
}

Plenk::ErrorStatus ZynDbPolyline::getArcSegAt(unsigned int index, ZynGeCircArc2d& arc) const {
  const auto segment = segmentAt<IKwDbArc>(reading<IKwDbPolyline>(*this), index);
  if (!segment) return segment.failure();
  arc.copyfrom(ZynGeCircArc2d(inPlane(segment.point(&IKwDbArc::getStartPointObject)),
                              inPlane(segment.point(&IKwDbArc::getPointOnArc)),
                              inPlane(segment.point(&IKwDbArc::getEndPointObject))));
  return Plenk::kOk;
}

int ZynDbPolyline::onSegAt(unsigned int index, const ZynGePoint2d& point, double& param) const {
  const auto segment = segmentAt<IKwDbCurve>(reading<IKwDbPolyline>(*this), index);
  // A point of the plane is meant at the polyline's own height.
  const double height = segment.point(&IKwDbCurve::getStartPointObject).z;
  double found = 0;
  if (paramAtPoint(segment, {point.x, point.y, height}, found) != Plenk::kOk) return 0;
  param = found;
  return 1;
}

int ZynDbPolyline::isPeriodic() const {
  assertReadEnabled();
  return 0;
}

Plenk::ErrorStatus ZynDbPolyline::getStartParam(double& param) const {
  param = 0;
  return Plenk::kOk;
}

Plenk::ErrorStatus ZynDbPolyline::getStartPoint(ZynGePoint3d& point) const {
  return endOrOrigin(reading<IKwDbPolyline>(*this), &IKwDbPolyline::getStartPointObject, point);
}

Plenk::ErrorStatus ZynDbPolyline::getEndPoint(ZynGePoint3d& point) const {
  return endOrOrigin(reading<IKwDbPolyline>(*this), &IKwDbPolyline::getEndPointObject, point);
}

Plenk::ErrorStatus ZynDbPolyline::extend(int atStart, const ZynGePoint3d& point) {
  const auto polyline = writing<IKwDbPolyline>(*this);
  if (!polyline) return polyline.failure();
  if (isClosed()) return Plenk::kNotApplicable;
  if (numVerts() < 2) return Plenk::kInvalidInput;

  const unsigned index = atStart == 1 ? 0 : numVerts() - 2;
  ZynGePoint3d start;
  ZynGePoint3d end;
  getPointAt(index, start);
  getPointAt(index + 1, end);
  const ZynGeVector3d chord = end - start;
  (atStart == 1 ? start : end) = point;

  if (const auto arc = segmentAt<IKwDbArc>(polyline, index)) {
    if (!liesOnCircleOf(arc, point) || liesAt(start, end)) return Plenk::kInvalidInput;
    setBulgeAt(index, bulgeAlong(arc, start, end));
  } else if (!segmentAt<IKwDbLine>(polyline, index) || !haveOneDirection(end - start, chord)) {
    return Plenk::kInvalidInput;
  }
  return setPointAt(atStart == 1 ? index : index + 1, inPlane(point));
}
