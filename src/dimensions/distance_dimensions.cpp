#include <cmath>
#include <numbers>

#include <platform/interfaces/calculator.h>
#include <platform/interfaces/distance_dimensions.h>
#include <zyndb/distance_dimensions.h>

#include "src/core/creation.h"
#include "src/dimensions/construction.h"
#include "src/dimensions/placement.h"

namespace {

using Jogged = IKwDbRadialDimensionLarge;
using Half = IKwDbDimHalf;
using Ray = IKwDbDimRay;

Ref<IKwDbLine> makeLineSegment(const ZynGePoint3d& start, const ZynGePoint3d& end) {
  auto line = createLineSegment();
  if (line) line->setPoints(makePointObject(start).get(), makePointObject(end).get());
  return line;
}

/// A jog that ran along the dimension line would never reach its parallel.
bool isUsableJogAngle(double angle) { return std::abs(std::sin(angle)) > ZynGeContext::gTol.equalPoint(); }

double unsignedAngle(const ZynGeVector3d& a, const ZynGeVector3d& b) {
  return std::atan2(a.cross(b).length(), a.dot(b));
}

/// Two points of the radius see `jog` at the angle. This is the one from which it lies more nearly as the override
/// centre does from the true one.
ZynGePoint3d jogStart(const ZynGePoint3d& center, const ZynGePoint3d& chord, const ZynGePoint3d& overrideCenter,
                      const ZynGePoint3d& jog, double angle) {
  const ZynGeVector3d outwards = (chord - center).normal();
  const ZynGePoint3d foot = center + outwards * (jog - center).dot(outwards);
  const double offset = jog.distanceTo(foot) / std::tan(angle);
  const ZynGePoint3d first = pointAtLength(center, foot, offset);
  const ZynGePoint3d second = pointAtLength(chord, foot, offset);
  const ZynGeVector3d shift = overrideCenter - center;
  return unsignedAngle(shift, jog - second) < unsignedAngle(shift, jog - first) ? second : first;
}

/// Where the jog meets the dimension line's parallel through the override centre. One that does not has no length.
ZynGePoint3d jogEnd(const ZynGePoint3d& chord, const ZynGePoint3d& start, const ZynGePoint3d& overrideCenter,
                    double angle) {
  constexpr double kSomeLength = 1000;
  const auto line = makeLineSegment(chord, start);
  const auto calculator = createGeCalculator();
  const auto intersector = createCurveIntersector();
  if (!line || !calculator || !intersector) return start;

  Ref<IKwGePoint3d> ahead;
  Ref<IKwDbCurve> parallel;
  calculator->pointAtAngleToLine(makePointObject(start).get(), line.get(), angle, kSomeLength, ahead.put());
  line->curveThrough(makePointObject(overrideCenter).get(), parallel.put());
  intersector->setFirstOperand(makeLineSegment(start, pointOf(ahead)).get());
  intersector->setSecondOperand(parallel.get());
  intersector->computeExtended();
  if (fetchValue(intersector, &IKwCurveIntersector::getResultCount) != 1) return start;

  Ref<IKwIntersection> meeting;
  intersector->getResultItem(0, meeting.put());
  return pointOf(fetch(meeting, &IKwIntersection::getPoint));
}

}  // namespace

ZYN_DEFINE_CLASS(ZynDbRadialDimensionLarge, ZynDbDimension, "5744B3D8-69BD-417F-9EA1-9E818DD7C25F"_guid)

ZynDbRadialDimensionLarge::ZynDbRadialDimensionLarge(IKwZynObject* implementation) {
  bindOrCreate(implementation, ClassIndex::kJoggedRadiusDimension);
}

ZynDbRadialDimensionLarge::ZynDbRadialDimensionLarge(const ZynGePoint3d& center, const ZynGePoint3d& chordPoint,
                                                     const ZynGePoint3d& overrideCenter, const ZynGePoint3d& jogPoint,
                                                     double jogAngle, const wchar_t* dimText, ZynDbObjectId dimStyle)
    : ZynDbRadialDimensionLarge() {
  const auto jogged = unchecked<Jogged>(*this);
  if (!jogged || !isUsableJogAngle(jogAngle)) return;
  const ZynGePoint3d start = jogStart(center, chordPoint, overrideCenter, jogPoint, jogAngle);
  jogged.setPoint(&Jogged::setJogPoint, start);

  const auto style = resolveDimStyle(dimStyle);
  if (!style) return;
  const ZynGePoint3d end = jogEnd(chordPoint, start, overrideCenter, jogAngle);
  jogged->create(makeRefPoint(chordPoint).get(), makePointObject(start).get(), makePointObject(end).get(),
                 makeRefPoint(overrideCenter).get(), makePointObject(center).get(), center.distanceTo(chordPoint),
                 dimText, style.get(), 0, L"", L"", L"");
  if (!dimText || !*dimText) jogged.setText(&Jogged::setDimensionPrefix, L"R");
}

ZynGePoint3d ZynDbRadialDimensionLarge::center() const { return reading<Jogged>(*this).point(&Jogged::centerPoint); }

Plenk::ErrorStatus ZynDbRadialDimensionLarge::setCenter(const ZynGePoint3d& point) {
  return writing<Jogged>(*this).setPoint(&Jogged::setCenterPoint, point);
}

ZynGePoint3d ZynDbRadialDimensionLarge::chordPoint() const {
  return reading<Jogged>(*this).point(&Jogged::chordRefPoint);
}

Plenk::ErrorStatus ZynDbRadialDimensionLarge::setChordPoint(const ZynGePoint3d& point) {
  return writing<Jogged>(*this).setPoint(&Jogged::setChordRefPoint, point);
}

ZynGePoint3d ZynDbRadialDimensionLarge::overrideCenter() const {
  return reading<Jogged>(*this).point(&Jogged::overrideCenterRefPoint);
}

Plenk::ErrorStatus ZynDbRadialDimensionLarge::setOverrideCenter(const ZynGePoint3d& point) {
  return writing<Jogged>(*this).setPoint(&Jogged::setOverrideCenterRefPoint, point);
}

ZynGePoint3d ZynDbRadialDimensionLarge::jogPoint() const { return reading<Jogged>(*this).point(&Jogged::jogPoint); }

Plenk::ErrorStatus ZynDbRadialDimensionLarge::setJogPoint(const ZynGePoint3d& point) {
  return writing<Jogged>(*this).setPoint(&Jogged::setJogPoint, point);
}

double ZynDbRadialDimensionLarge::jogAngle() const {
  const auto jogged = reading<Jogged>(*this);
  return lineAngle(jogged.point(&Jogged::jogPoint), jogged.point(&Jogged::secondJogPoint));
}

Plenk::ErrorStatus ZynDbRadialDimensionLarge::setJogAngle(double angle) {
  const auto jogged = writing<Jogged>(*this);
  const auto chord = jogged.object(&Jogged::chordRefPoint);
  const auto standIn = jogged.object(&Jogged::overrideCenterRefPoint);
  const auto start = jogged.object(&Jogged::jogPoint);
  if (!chord || !standIn || !start) return Plenk::kNotAvailable;
  if (!isUsableJogAngle(angle)) return Plenk::kInvalidInput;
  return jogged.setPoint(&Jogged::setSecondJogPoint, jogEnd(pointOf(chord), pointOf(start), pointOf(standIn), angle));
}

Plenk::ErrorStatus ZynDbRadialDimensionLarge::setPaperScale(double scale) {
  return setPaperScaleOf<Jogged>(*this, scale);
}

ZYN_DEFINE_CLASS(ZynDbDimHalf, ZynDbDimension, "76D19095-DB03-4734-8A2E-178E1E7EC320"_guid)

ZynDbDimHalf::ZynDbDimHalf(IKwZynObject* implementation) {
  bindOrCreate(implementation, MechanicalIndex::kHalfDimension);
}

ZynDbDimHalf::ZynDbDimHalf(const ZynGePoint3d& axisPoint, const ZynGePoint3d& rightPoint,
                           const ZynGePoint3d& dimLinePoint, const wchar_t* text, ZynDbObjectId dimStyle)
    : ZynDbDimHalf() {
  const auto half = unchecked<Half>(*this);
  if (!half) return;
  const double rotation = lineAngle(axisPoint, rightPoint);
  half->create(makeRefPoint(axisPoint).get(), makeRefPoint(rightPoint).get(), makePointObject(dimLinePoint).get(),
               rotation + std::numbers::pi / 2, rotation, 0, 0, axisPoint.distanceTo(rightPoint), text,
               resolveDimStyle(dimStyle).get(), 0, L"", L"", L"");
}

Plenk::ErrorStatus ZynDbDimHalf::setRightPoint(const ZynGePoint3d& point) {
  return writing<Half>(*this).setPoint(&Half::setRightPoint, point);
}

double ZynDbDimHalf::extLenght() const { return reading<Half>(*this).value(&Half::extLength); }

Plenk::ErrorStatus ZynDbDimHalf::setExtLenght(double length) {
  return writing<Half>(*this).call(&Half::setExtLength, length);
}

Plenk::ErrorStatus ZynDbDimHalf::setPaperScale(double scale) { return setPaperScaleOf<Half>(*this, scale); }

ZYN_DEFINE_CLASS(ZynDbDimRay, ZynDbDimension, "6C3F45A2-C70A-44F6-949C-9EFFEA7C0333"_guid)

ZynDbDimRay::ZynDbDimRay(IKwZynObject* implementation) { bindOrCreate(implementation, MechanicalIndex::kRayDimension); }

ZynDbDimRay::ZynDbDimRay(const ZynGePoint3d& start, const ZynGePoint3d& end, const wchar_t* text,
                         ZynDbObjectId dimStyle)
    : ZynDbDimRay() {
  const auto ray = unchecked<Ray>(*this);
  if (!ray) return;
  const ZynGePoint3d middle((start.x + end.x) / 2, (start.y + end.y) / 2, start.z);
  ray->create(makeRefPoint(start).get(), makeRefPoint(end).get(), makePointObject(middle).get(), 0,
              start.distanceTo(end), text, resolveDimStyle(dimStyle).get(), 0, 0, 0, 0);
}

ZynGePoint3d ZynDbDimRay::xLine1Start() const { return reading<Ray>(*this).point(&Ray::xLine1Start); }

Plenk::ErrorStatus ZynDbDimRay::setXLine1Start(const ZynGePoint3d& point) {
  return writing<Ray>(*this).setPoint(&Ray::setXLine1Start, point);
}

ZynGePoint3d ZynDbDimRay::xLine1End() const { return reading<Ray>(*this).point(&Ray::xLine1End); }

Plenk::ErrorStatus ZynDbDimRay::setXLine1End(const ZynGePoint3d& point) {
  return writing<Ray>(*this).setPoint(&Ray::setXLine1End, point);
}

ZynGePoint3d ZynDbDimRay::locPoint() const { return reading<Ray>(*this).point(&Ray::dimPosition); }

Plenk::ErrorStatus ZynDbDimRay::setLocPoint(const ZynGePoint3d& point) {
  return writing<Ray>(*this).setPoint(&Ray::setDimPosition, point);
}

long ZynDbDimRay::dragTxtLoc() const { return reading<Ray>(*this).value(&Ray::dragTxtLoc); }

Plenk::ErrorStatus ZynDbDimRay::setDragTxtLoc(long location) {
  return writing<Ray>(*this).call(&Ray::setDragTxtLoc, location);
}

Plenk::ErrorStatus ZynDbDimRay::setPaperScale(double scale) { return setPaperScaleOf<Ray>(*this, scale); }
