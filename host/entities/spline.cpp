#include "host/entities/spline.h"

#include <cstddef>
#include <utility>
#include <vector>

#include "host/geometry/polyline.h"
#include "host/objects/point_array.h"

namespace zynhost {
namespace {

class ControlPointList final : public Component<IKwControlPointList> {
 public:
  ControlPointList(std::vector<geo::ControlPoint> controls, double height)
      : controls_(std::move(controls)), height_(height) {}

  HRESULT getPoint(int index, double* x, double* y, double* z, double* weight) override {
    if (!holds(index)) return E_INVALIDARG;
    *weight = controls_[index].weight;
    return answer(geo::lifted(controls_[index].point, height_), x, y, z);
  }
  HRESULT setPoint(int index, double x, double y, double, double weight) override {
    return holds(index) ? answer({{x, y}, weight}, &controls_[index]) : E_INVALIDARG;
  }

 private:
  bool holds(int index) const { return static_cast<std::size_t>(index) < controls_.size(); }

  std::vector<geo::ControlPoint> controls_;
  double height_;
};

}  // namespace

static void transfer(Archive& archive, geo::ControlPoint& control) { archive(control.point, control.weight); }

void Spline::fields(Archive& archive) {
  Curve::fields(archive);
  if (archive.visiting()) return;
  geo::Spline::Data stored = data();
  archive(height_, stored.controls, stored.knots, stored.fitPoints);
  if (!archive.loading()) return;

  const bool hasPoints = !stored.controls.empty();
  std::optional<geo::Spline> loaded = geo::Spline::from(std::move(stored));
  archive.require(loaded || !hasPoints);
  spline_ = loaded ? geo::shared(std::move(*loaded)) : nullptr;
}

const geo::Spline::Data& Spline::data() const {
  static const geo::Spline::Data kNone;
  return spline_ ? spline_->data() : kNone;
}

HRESULT Spline::take(std::optional<geo::Spline> spline, double height) {
  if (!spline) return E_INVALIDARG;
  change(height_, height);
  return change(spline_, geo::shared(std::move(*spline)));
}

geo::CurvePtr Spline::shape() const {
  if (spline_) return spline_;
  // The one shape that can be without points.
  return geo::shared(geo::Polyline({}));
}

bool Spline::setShape(const geo::Curve& shape, double height) {
  // Made anew, since a map may have left numbers that no file could bring back.
  const auto* spline = shape.as<geo::Spline>();
  return spline && succeeded(take(geo::Spline::from(spline->data()), height));
}

HRESULT Spline::initializeWithTangents(IKwGePointArray* fitPoints, int count, IKwGeVector3d* startTangent,
                                       IKwGeVector3d* endTangent) {
  std::vector<geo::Vec2> points;
  double height = 0;
  for (int i = 0; i < count; ++i) {
    geo::Vec3 point;
    if (!fitPoints || failed(fitPoints->getPoint(i, &point.x, &point.y, &point.z))) return E_INVALIDARG;
    if (i == 0) height = point.z;
    points.push_back(point.xy());
  }
  return take(geo::Spline::through(std::move(points), valueOf(startTangent).xy(), valueOf(endTangent).xy()), height);
}

HRESULT Spline::getFitPoints(IKwGePointArray** out, int* count) {
  std::vector<geo::Vec3> points;
  for (const geo::Vec2 point : data().fitPoints) points.push_back(geo::lifted(point, height_));
  *count = static_cast<int>(points.size());
  return handOut(makeComponent<PointArray>(std::move(points)), out);
}

HRESULT Spline::getControlPoints(IKwControlPointList** out, int* count) {
  getControlPointCount(count);
  return handOut(makeComponent<ControlPointList>(data().controls, height_), out);
}

HRESULT Spline::putControlPoints(IKwControlPointList* points, int count) {
  if (!spline_ || !points) return E_INVALIDARG;
  std::vector<geo::ControlPoint> controls;
  for (int i = 0; i < count; ++i) {
    auto& [point, weight] = controls.emplace_back();
    double z = 0;
    if (failed(points->getPoint(i, &point.x, &point.y, &z, &weight))) return E_INVALIDARG;
  }
  return take(spline_->withControls(std::move(controls)), height_);
}

HRESULT Spline::insertKnots(const double* params, int count) {
  if (!spline_) return E_INVALIDARG;
  std::optional<geo::Spline> refined = *spline_;
  for (int i = 0; i < count && refined; ++i) refined = refined->withKnot(params[i]);
  return take(std::move(refined), height_);
}

}  // namespace zynhost
