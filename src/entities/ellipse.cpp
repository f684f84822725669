/*
 * Exposes an ellipse held by the host through IKwDbEllipse. Getters build a reading access and
 * setters a writing access for the call at hand, and the geometry stays with the host. The axis
 * vectors and the radius ratio are worked out from a rotation in the XY plane and two radii.
 */
#include <cmath>
#include <memory>

#include <platform/interfaces/round_curves.h>
#include <zyndb/ellipse.h>
#include <zyndb/spline.h>

#include "src/core/creation.h"
#include "src/entities/curve_queries.h"

using namespace curve_queries;

ZYN_DEFINE_CLASS(ZynDbEllipse, ZynDbCurve, "85DC7B5D-DAAC-47C8-A126-FFAD50D6CD68"_guid)

namespace {

using EllipseAccess = Access<IKwDbEllipse>;

constexpr double kLeastRatio = 0.001;

// Unit vector, with the rotation taken in radians: 0 gives (1, 0, 0). Its z is 0, so the axis
// methods built on it stay in the XY plane.
ZynGeVector3d majorDirection(const EllipseAccess& ellipse) {
  const double rotation = ellipse.value(&IKwDbEllipse::getRotation);
  return {std::cos(rotation), std::sin(rotation), 0};
}

// Depends on the major radius the host holds at this moment: 10 and a ratio of 0.5 give a minor
// radius of 5.
Plenk::ErrorStatus applyRatio(const EllipseAccess& ellipse, double ratio) {
  return ellipse.call(&IKwDbEllipse::setMinorRadius, ellipse.value(&IKwDbEllipse::getMajorRadius) * ratio);
}

}  // namespace

ZynDbEllipse::ZynDbEllipse(IKwZynObject* implementation) { bindOrCreate(implementation, ClassIndex::kEllipse); }

// The normal is ignored. The delegated constructor runs first because initialize needs an
// implementation to work on.
ZynDbEllipse::ZynDbEllipse(const ZynGePoint3d& center, const ZynGeVector3d&, const ZynGeVector3d& majorAxis,
                           double radiusRatio, double startAngle, double endAngle)
    : ZynDbEllipse() {
  const double radius = majorAxis.length();
  unchecked<IKwDbEllipse>(*this).call(&IKwDbEllipse::initialize, makePointObject(center).get(), radius,
                                      radius * radiusRatio, startAngle, endAngle, angleFromXAxis(majorAxis));
}

ZynGePoint3d ZynDbEllipse::center() const { return reading<IKwDbEllipse>(*this).point(&IKwDbEllipse::getCenter); }

Plenk::ErrorStatus ZynDbEllipse::setCenter(const ZynGePoint3d& center) {
  return writing<IKwDbEllipse>(*this).setPoint(&IKwDbEllipse::setCenter, center);
}

ZynGeVector3d ZynDbEllipse::normal() const { return reading<IKwDbEllipse>(*this).vector(&IKwDbEllipse::getNormal); }

ZynGeVector3d ZynDbEllipse::majorAxis() const {
  const auto ellipse = reading<IKwDbEllipse>(*this);
  return majorDirection(ellipse) * ellipse.value(&IKwDbEllipse::getMajorRadius);
}

ZynGeVector3d ZynDbEllipse::minorAxis() const {
  const auto ellipse = reading<IKwDbEllipse>(*this);
  // Z cross the major direction is a quarter turn counterclockwise: rotation 0 and minor radius 2
  // give (0, 2, 0).
  return ZynGeVector3d(0, 0, 1).cross(majorDirection(ellipse)) * ellipse.value(&IKwDbEllipse::getMinorRadius);
}

double ZynDbEllipse::radiusRatio() const {
  const auto ellipse = reading<IKwDbEllipse>(*this);
  // The access is tested first so that nothing is divided when there is no host ellipse.
  return ellipse ? ellipse.value(&IKwDbEllipse::getMinorRadius) / ellipse.value(&IKwDbEllipse::getMajorRadius) : 0;
}

Plenk::ErrorStatus ZynDbEllipse::setRadiusRatio(double ratio) {
  const auto ellipse = writing<IKwDbEllipse>(*this);
  // Both bounds are inclusive, and NaN fails the comparisons, so it is refused just as 1.5 is.
  return ratio >= kLeastRatio && ratio <= 1 ? applyRatio(ellipse, ratio) : Plenk::kNotAvailable;
}

double ZynDbEllipse::startAngle() const { return reading<IKwDbEllipse>(*this).value(&IKwDbEllipse::getStartAngle); }

Plenk::ErrorStatus ZynDbEllipse::setStartAngle(double angle) {
  return writing<IKwDbEllipse>(*this).call(&IKwDbEllipse::setStartAngle, angle);
}

double ZynDbEllipse::endAngle() const { return reading<IKwDbEllipse>(*this).value(&IKwDbEllipse::getEndAngle); }

Plenk::ErrorStatus ZynDbEllipse::setEndAngle(double angle) {
  return writing<IKwDbEllipse>(*this).call(&IKwDbEllipse::setEndAngle, angle);
}

// An output whose host object is missing keeps the value the caller passed in.
Plenk::ErrorStatus ZynDbEllipse::get(ZynGePoint3d& center, ZynGeVector3d& normal, ZynGeVector3d& majorAxis,
                                     double& radiusRatio, double& startAngle, double& endAngle) const {
  const auto ellipse = reading<IKwDbEllipse>(*this);
  if (!ellipse) return ellipse.failure();
  if (const auto found = ellipse.object(&IKwDbEllipse::getCenter)) center = pointOf(found);
  if (const auto found = ellipse.object(&IKwDbEllipse::getNormal)) normal = vectorOf(found);
  if (const auto found = ellipse.object(&IKwDbEllipse::getMajorAxis)) majorAxis = vectorOf(found);
  // The parameter hides the method of the same name, hence the explicit this.
  radiusRatio = this->radiusRatio();
  ellipse->getStartAngle(&startAngle);
  return ellipse.call(&IKwDbEllipse::getEndAngle, &endAngle);
}

Plenk::ErrorStatus ZynDbEllipse::set(const ZynGePoint3d& center, const ZynGeVector3d&, const ZynGeVector3d& majorAxis,
                                     double radiusRatio, double startAngle, double endAngle) {
  const auto ellipse = writing<IKwDbEllipse>(*this);
  ellipse.setPoint(&IKwDbEllipse::setCenter, center);
  // The axis has to go in before the ratio, since applyRatio reads the major radius back.
  // Replacing radius 10 by an axis of length 4 with ratio 0.5 gives 2; in the other order it would
  // give 5.
  ellipse.setVector(&IKwDbEllipse::setMajorAxis, majorAxis);
  applyRatio(ellipse, radiusRatio);
  ellipse.call(&IKwDbEllipse::setStartAngle, startAngle);
  return ellipse.call(&IKwDbEllipse::setEndAngle, endAngle);
}

int ZynDbEllipse::isClosed() const { return reading<IKwDbEllipse>(*this).flag(&IKwDbEllipse::getClosedFlag); }

int ZynDbEllipse::isPeriodic() const {
  assertReadEnabled();
  return 0;
}

int ZynDbEllipse::isPlanar() const {
  assertReadEnabled();
  return 1;
}

Plenk::ErrorStatus ZynDbEllipse::getOffsetCurves(double distance, ZynArray<void*>& curves) const {
  // The sign is turned round, unlike for a line: 2 reaches the host as -2. The result goes into a
  // spline because a curve parallel to an ellipse is in general no ellipse.
  const auto parallel = offsetGeometry(reading<IKwDbCurve>(*this), -distance);
  return appendShapedAs(std::make_unique<ZynDbSpline>(), parallel, curves);
}
