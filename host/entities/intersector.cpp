#include "host/entities/intersector.h"

#include <cmath>
#include <cstddef>

#include "host/entities/curve.h"
#include "host/geometry/segment.h"
#include "host/objects/point_array.h"
#include "host/objects/point_component.h"

namespace zynhost {

HRESULT Intersector::Operand::take(IKwDbCurve* geometry) {
  const Curve* curve = as<Curve>(geometry);
  *this = curve ? Operand{curve->shape(), curve->heightAt(0), curve->heightAt(1)} : Operand{};
  return curve ? S_OK : E_INVALIDARG;
}

double Intersector::Operand::heightOver(geo::Vec2 point) const {
  const auto* line = startHeight != endHeight ? shape->as<geo::Segment>() : nullptr;
  return line ? std::lerp(startHeight, endHeight, line->project(point)) : startHeight;
}

HRESULT Intersector::compute(geo::Extension extension) {
  results_.clear();
  if (!first_.shape || !second_.shape) return E_UNEXPECTED;
  const geo::Meetings points = geo::intersections(*first_.shape, *second_.shape, extension);
  results_.reserve(points.size());
  for (const geo::Vec2 point : points) {
    const double height = first_.heightOver(point);
    if (std::abs(height - second_.heightOver(point)) <= geo::kEqualPoint)
      results_.push_back(geo::lifted(point, height));
  }
  return S_OK;
}

HRESULT Intersector::getResultList(IKwGePointArray** out, long* count) {
  getResultCount(count);
  return handOut(makeComponent<PointArray>(PointArray::Points(results_.begin(), results_.end())), out);
}

HRESULT Intersector::getResultItem(long index, IKwIntersection** out) {
  if (static_cast<std::size_t>(index) >= results_.size()) return E_INVALIDARG;
  return handOut(makeComponent<PointComponent<IKwIntersection>>(results_[index]), out);
}

}  // namespace zynhost
