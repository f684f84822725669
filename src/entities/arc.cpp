#include <platform/interfaces/calculator.h>
#include <platform/interfaces/round_curves.h>
#include <zyndb/arc.h>

#include "src/core/creation.h"
#include "src/entities/curve_queries.h"

ZYN_DEFINE_CLASS(ZynDbArc, ZynDbCurve, "91D6556B-0FB8-4E13-998F-BDACBFD31025"_guid)

namespace {

enum class End { kStart, kEnd };

double angleAt(const ZynDbArc& wrapper, End end) {
  const auto arc = reading<IKwDbArc>(wrapper);
  const ZynGePoint3d point =
      arc.point(end == End::kStart ? &IKwDbArc::getStartPointObject : &IKwDbArc::getEndPointObject);
  return arc ? curve_queries::angleFromXAxis(point - arc.point(&IKwDbArc::getCenter)) : 0;
}

Plenk::ErrorStatus setAngleAt(ZynDbArc& wrapper, End moved, double angle) {
  const auto arc = writing<IKwDbArc>(wrapper);
  const auto calculator = createGeCalculator();
  if (!arc || !calculator) return Plenk::kNotAvailable;

  const auto center = arc.object(&IKwDbArc::getCenter);
  Ref<IKwGePoint3d> start;
  Ref<IKwGePoint3d> end;
  arc->getEndPointObjects(start.put(), end.put());
  calculator->polarPoint(center.get(), angle, wrapper.radius(), (moved == End::kStart ? start : end).put());
  return arc.call(&IKwDbArc::reshapeByCenter, center.get(), start.get(), end.get());
}

}  // namespace

ZynDbArc::ZynDbArc(IKwZynObject* implementation) { bindOrCreate(implementation, ClassIndex::kArc); }

ZynDbArc::ZynDbArc(const ZynGePoint3d& center, double radius, double startAngle, double endAngle) : ZynDbArc() {
  unchecked<IKwDbArc>(*this).call(&IKwDbArc::initialize, makePointObject(center).get(), radius, startAngle, endAngle);
}

ZynDbArc::ZynDbArc(const ZynGePoint3d& center, const ZynGeVector3d& normal, double radius, double startAngle,
                   double endAngle)
    : ZynDbArc(center, radius, startAngle, endAngle) {
  unchecked<IKwDbArc>(*this).setVector(&IKwDbArc::setNormal, normal);
}

ZynGePoint3d ZynDbArc::center() const { return reading<IKwDbArc>(*this).point(&IKwDbArc::getCenter); }

Plenk::ErrorStatus ZynDbArc::setCenter(const ZynGePoint3d& center) {
  return writing<IKwDbArc>(*this).setPoint(&IKwDbArc::setCenter, center);
}

double ZynDbArc::radius() const { return reading<IKwDbArc>(*this).value(&IKwDbArc::getRadius); }

Plenk::ErrorStatus ZynDbArc::setRadius(double radius) {
  return writing<IKwDbArc>(*this).call(&IKwDbArc::setRadius, radius);
}

ZynGeVector3d ZynDbArc::normal() const { return reading<IKwDbArc>(*this).vector(&IKwDbArc::getNormal); }

double ZynDbArc::startAngle() const { return angleAt(*this, End::kStart); }

Plenk::ErrorStatus ZynDbArc::setStartAngle(double angle) { return setAngleAt(*this, End::kStart, angle); }

double ZynDbArc::endAngle() const { return angleAt(*this, End::kEnd); }

Plenk::ErrorStatus ZynDbArc::setEndAngle(double angle) { return setAngleAt(*this, End::kEnd, angle); }

Plenk::ErrorStatus ZynDbArc::extend(int atStart, const ZynGePoint3d& point) {
  const auto arc = writing<IKwDbArc>(*this);
  const auto target = makePointObject(point);
  if (!arc || !target) return Plenk::kNotAvailable;

  Ref<IKwGePoint3d> start;
  Ref<IKwGePoint3d> end;
  arc->getEndPointObjects(start.put(), end.put());
  return curve_queries::acceptance(
      atStart == 1 ? arc->reshapeThroughPoints(target.get(), start.get(), end.get(), kThreePointArcOption)
                   : arc->reshapeThroughPoints(start.get(), end.get(), target.get(), kThreePointArcOption));
}
