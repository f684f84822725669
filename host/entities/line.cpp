#include "host/entities/line.h"

#include <algorithm>

#include "host/geometry/segment.h"

namespace zynhost {

void Line::fields(Archive& archive) {
  Curve::fields(archive);
  archive(start_, end_);
}

HRESULT Line::setEnds(geo::Vec3 start, geo::Vec3 end) {
  change(start_, start);
  return change(end_, end);
}

geo::CurvePtr Line::shape() const { return geo::shared(geo::Segment(start_.xy(), end_.xy())); }

bool Line::setShape(const geo::Curve& shape, double height) {
  return shape.as<geo::Segment>() &&
         succeeded(setEnds(geo::lifted(shape.start(), height), geo::lifted(shape.end(), height)));
}

HRESULT Line::setCurveGeometry(IKwDbCurve* geometry) {
  const Line* source = as<Line>(geometry);
  return source ? setEnds(source->start_, source->end_) : E_INVALIDARG;
}

HRESULT Line::offsetCurve(double startDistance, double endDistance, IKwGeVector3d*, double, IKwDbCurve** out) {
  const geo::CurvePtr parallel = startDistance == endDistance ? shape()->offset(startDistance) : nullptr;
  if (!parallel) return E_FAIL;
  const Ref<Line> line = make<Line>();
  line->setEnds(geo::lifted(parallel->start(), start_.z), geo::lifted(parallel->end(), end_.z));
  return handOut(line, out);
}

double Line::project(geo::Vec3 target) const {
  const geo::Vec3 along = end_ - start_;
  return geo::fraction(dot(target - start_, along), dot(along, along));
}

double Line::closestParam(geo::Vec3 target) const { return std::clamp(project(target), 0.0, 1.0); }

HRESULT Line::closestPointUnbounded(IKwGePoint3d* point, double* param, IKwGePoint3d** closest) {
  *param = project(valueOf(point));
  return answer(pointAt(*param), closest);
}

}  // namespace zynhost
