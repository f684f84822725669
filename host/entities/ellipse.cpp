#include "host/entities/ellipse.h"

#include "host/geometry/ellipse.h"

namespace zynhost {

void Ellipse::fields(Archive& archive) {
  Curve::fields(archive);
  archive(center_, majorAxis_, minorRadius_, startAngle_, endAngle_);
}

geo::CurvePtr Ellipse::shape() const {
  const auto angles = geo::AngleRange::counterClockwise(startAngle_, endAngle_);
  return geo::shared(geo::Ellipse(center_.xy(), majorAxis_, minorRadius_, angles));
}

bool Ellipse::setShape(const geo::Curve& shape, double height) {
  const auto* ellipse = shape.as<geo::Ellipse>();
  if (!ellipse) return false;
  const geo::AngleRange angles = ellipse->angles().runningCounterClockwise();
  willChange();
  center_ = geo::lifted(ellipse->center(), height);
  majorAxis_ = ellipse->majorAxis();
  minorRadius_ = ellipse->minorRadius();
  startAngle_ = geo::normalizedAngle(angles.start);
  endAngle_ = angles.full() ? startAngle_ + geo::kTwoPi : geo::normalizedAngle(angles.at(1));
  return true;
}

HRESULT Ellipse::initialize(IKwGePoint3d* center, double majorRadius, double minorRadius, double startAngle,
                            double endAngle, double rotation) {
  setCenter(center);
  setMinorRadius(minorRadius);
  setStartAngle(startAngle);
  setEndAngle(endAngle);
  return change(majorAxis_, geo::direction(rotation) * majorRadius);
}

HRESULT Ellipse::getRotation(double* out) { return answer(geo::angleOf(majorAxis_), out); }

}  // namespace zynhost
