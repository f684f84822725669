#include "host/entities/line.h"

#include <algorithm>

#include "host/geometry/angles.h"
#include "host/geometry/segment.h"

namespace zynhost {
namespace {

Ref<Line> lineBetween(geo::Vec3 start, geo::Vec3 end) {
  Ref<Line> line = make<Line>();
  line->setEnds(start, end);
  return line;
}

}  // namespace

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

HRESULT Line::splitAtPoint(IKwGePoint3d* point, IKwDbCurve** first, IKwDbCurve** second, long* count) {
  const geo::Vec3 cut = pointAt(closestParam(valueOf(point)));
  const auto part = [](geo::Vec3 start, geo::Vec3 end) {
    return geo::distance(start, end) >= geo::kRoundingNoise ? lineBetween(start, end) : nullptr;
  };
  handOut(part(start_, cut), first);
  handOut(part(cut, end_), second);
  return answer((*first ? 1 : 0) + (*second ? 1 : 0), count);
}

Ref<Curve> Line::derived(const geo::CurvePtr& shape) const {
  if (!shape) return nullptr;
  const geo::Segment own(start_.xy(), end_.xy());
  const auto onSlope = [&](geo::Vec2 point) { return geo::lifted(point, heightAt(own.project(point))); };
  return lineBetween(onSlope(shape->start()), onSlope(shape->end()));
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

HRESULT Line::getEndCoordinates(double* startX, double* startY, double* startZ, double* endX, double* endY,
                                double* endZ) {
  answer(start_, startX, startY, startZ);
  return answer(end_, endX, endY, endZ);
}

HRESULT Line::angle(double* out) { return answer(geo::angleOf((end_ - start_).xy()), out); }

HRESULT Line::curveThrough(IKwGePoint3d* point, IKwDbCurve** out) {
  const geo::Vec3 start = valueOf(point);
  return handOut(lineBetween(start, start + (end_ - start_)), out);
}

}  // namespace zynhost
