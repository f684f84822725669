#include "host/entities/arc.h"

#include <algorithm>
#include <optional>

namespace zynhost {

bool Circle::setShape(const geo::Curve& shape, double height) {
  const auto* arc = shape.as<geo::Arc>();
  if (!arc || !arc->closed()) return false;
  setCircle(*arc, height);
  return true;
}

void Arc::fields(Archive& archive) {
  CircularCurve::fields(archive);
  archive(angles_.start, angles_.sweep);
}

HRESULT Arc::setDirected(const geo::Arc& arc, double height) {
  setCircle(arc, height);
  return change(angles_, arc.angles());
}

geo::CurvePtr Arc::shape() const {
  return keptShape([&] {
    const double sweep = std::clamp(angles_.sweep, -geo::kTwoPi, geo::kTwoPi);
    return geo::shared(geo::Arc(center_.xy(), radius_, angles_.start, sweep));
  });
}

bool Arc::setShape(const geo::Curve& shape, double height) {
  const auto* arc = shape.as<geo::Arc>();
  return arc && succeeded(setDirected({arc->center(), arc->radius(), arc->angles().runningCounterClockwise()}, height));
}

HRESULT Arc::initialize(IKwGePoint3d* center, double radius, double startAngle, double endAngle) {
  setCenter(center);
  setRadius(radius);
  return change(angles_, geo::AngleRange::counterClockwise(startAngle, endAngle));
}

HRESULT Arc::reshapeByCenter(IKwGePoint3d* center, IKwGePoint3d* start, IKwGePoint3d* end) {
  const geo::Vec2 toStart = (valueOf(start) - valueOf(center)).xy();
  const geo::Vec2 toEnd = (valueOf(end) - valueOf(center)).xy();
  const bool endsMeet = geo::distance(toStart, toEnd) <= geo::kRoundingNoise;
  return initialize(center, norm(toStart), geo::angleOf(toStart), geo::angleOf(endsMeet ? toStart : toEnd));
}

HRESULT Arc::reshapeThroughPoints(IKwGePoint3d* first, IKwGePoint3d* passed, IKwGePoint3d* last, long) {
  const std::optional<geo::Arc> arc = geo::Arc::through(valueOf(first).xy(), valueOf(passed).xy(), valueOf(last).xy());
  return arc && setShape(*arc, center_.z) ? S_OK : E_INVALIDARG;
}

}  // namespace zynhost
