/*
 * Keeps a spline entity's geometry in a shared spline that is never altered: an edit builds a new
 * spline and swaps it in through take. A part cut off by splitAtPoint may go on sharing the whole
 * spline, with from_ marking where it begins. The private spline() turns such a part into a spline
 * of its own, so code that reads spline_ directly must either call that first or allow for from_.
 */
#include "host/entities/spline.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "host/geometry/polyline.h"
#include "host/objects/field_image.h"
#include "host/objects/point_array.h"

namespace zynhost {
namespace {

// A loose copy of the control points. Edits to it reach a spline only through putControlPoints,
// and the one height stands for the z of all its points.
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
  // A negative index turns into a huge unsigned number, so this one comparison refuses it as well.
  bool holds(int index) const { return static_cast<std::size_t>(index) < controls_.size(); }

  std::vector<geo::ControlPoint> controls_;
  double height_;
};

}  // namespace

static void transfer(Archive& archive, geo::ControlPoint& control) { archive(control.point, control.weight); }

void Spline::fields(Archive& archive) {
  Curve::fields(archive);
  if (archive.visiting()) return;
  archive(height_);
  // A copy shares the spline, which never changes.
  std::shared_ptr<const void> shared = spline();
  if (handOver(archive, shared)) {
    // What is handed over is a whole spline, so from_ must go back to 0.
    spline_ = std::static_pointer_cast<const geo::Spline>(shared);
    from_ = 0;
    return;
  }
  geo::Spline::Data stored = data();
  archive(stored.controls, stored.knots, stored.fitPoints);
  if (!archive.loading()) return;

  // Noted now, because the next line moves the data away.
  const bool hasPoints = !stored.controls.empty();
  std::optional<geo::Spline> loaded = geo::Spline::from(std::move(stored));
  // No control points means a spline without geometry, which is accepted. Control points that make
  // no spline fail the archive.
  archive.require(loaded || !hasPoints);
  spline_ = loaded ? geo::shared(std::move(*loaded)) : nullptr;
  from_ = 0;
}

namespace {

/// The spline made anew, as `setShape` makes it. Null for none.
std::shared_ptr<const geo::Spline> remade(const geo::Curve* shape) {
  const auto* spline = shape ? shape->as<geo::Spline>() : nullptr;
  std::optional<geo::Spline> made = spline ? geo::Spline::from(spline->data()) : std::nullopt;
  return made ? geo::shared(std::move(*made)) : nullptr;
}

}  // namespace

const std::shared_ptr<const geo::Spline>& Spline::spline() const {
  if (from_ != 0) {
    // The stretch runs from from_ to the end of the shared spline, at parameter 1.
    const geo::CurvePtr rest = spline_->between(from_, 1);
    const std::shared_ptr<const geo::Spline> made = remade(rest.get());
    // If the stretch cannot be made anew, the piece as it was cut is kept.
    spline_ = made ? made : std::static_pointer_cast<const geo::Spline>(rest);
    from_ = 0;
  }
  return spline_;
}

const geo::Spline::Data& Spline::data() const {
  static const geo::Spline::Data kNone;
  // The empty data is static, so that the returned reference outlives the call.
  return spline() ? spline()->data() : kNone;
}

// A missing spline is refused before anything changes, so callers can pass on a failed
// construction as it is.
HRESULT Spline::take(std::optional<geo::Spline> spline, double height) {
  if (!spline) return E_INVALIDARG;
  this->spline();  // a part stops sharing before it changes
  change(height_, height);
  return change(spline_, geo::shared(std::move(*spline)));
}

geo::CurvePtr Spline::shape() const {
  if (spline()) return spline_;
  // The one shape that can be without points.
  return geo::shared(geo::Polyline({}));
}

bool Spline::setShape(const geo::Curve& shape, double height) {
  // Made anew, since a map may have left numbers that no file could bring back.
  const auto* spline = shape.as<geo::Spline>();
  return spline && succeeded(take(geo::Spline::from(spline->data()), height));
}

// As `Curve::splitAtPoint`, on the stretch of the shared spline that this curve is.
HRESULT Spline::splitAtPoint(IKwGePoint3d* point, IKwDbCurve** first, IKwDbCurve** second, long* count) {
  if (!spline_) return Curve::splitAtPoint(point, first, second, count);
  // Reads spline_ rather than spline(), which would cut the stretch out and end the sharing.
  const geo::Spline& whole = *spline_;
  const geo::Vec3 target = valueOf(point);
  const double at = from_ == 0 ? closestParam(target) : whole.closestParamFrom(target.xy(), from_);
  // Lengths are measured on the whole spline, so the part before this stretch is taken off. If the
  // whole is 10 long, the stretch begins at 4 and the cut lies at 7, then before is 3 and length
  // is 6.
  const double skipped = from_ == 0 ? 0 : whole.lengthTo(from_);
  const double before = whole.lengthTo(at) - skipped;
  const double length = whole.length() - skipped;

  // A sharing part records only where it begins and runs to the end of the whole spline, so only
  // the second part can be made this way; the first has to be cut out.
  const auto sharing = [&](double from) {
    Ref<Spline> part = make<Spline>();
    part->spline_ = spline_;
    part->from_ = from;
    part->height_ = height_;
    return part;
  };
  Ref<Curve> head;
  Ref<Curve> tail;
  // A cut at the very start gives no first part, and one at the very end no second part.
  if (before < geo::kRoundingNoise) {
    tail = sharing(from_);
  } else if (length - before < geo::kRoundingNoise) {
    head = derived(whole.between(from_, 1));
  } else {
    head = derived(whole.between(from_, at));
    tail = sharing(at);
  }
  handOut(head, first);
  handOut(tail, second);
  return answer((head ? 1 : 0) + (tail ? 1 : 0), count);
}

HRESULT Spline::initializeWithTangents(IKwGePointArray* fitPoints, int count, IKwGeVector3d* startTangent,
                                       IKwGeVector3d* endTangent) {
  std::vector<geo::Vec2> points;
  double height = 0;
  for (int i = 0; i < count; ++i) {
    geo::Vec3 point;
    // The entity is untouched until take, so a point that cannot be read leaves the old spline in
    // place.
    if (!fitPoints || failed(fitPoints->getPoint(i, &point.x, &point.y, &point.z))) return E_INVALIDARG;
    // The first point sets the height of the whole curve; the z of the others is ignored.
    if (i == 0) height = point.z;
    points.push_back(point.xy());
  }
  return take(geo::Spline::through(std::move(points), valueOf(startTangent).xy(), valueOf(endTangent).xy()), height);
}

HRESULT Spline::getFitPoints(IKwGePointArray** out, int* count) {
  PointArray::Points points;
  for (const geo::Vec2 point : data().fitPoints) points.push_back(geo::lifted(point, height_));
  *count = static_cast<int>(points.size());
  return handOut(makeComponent<PointArray>(std::move(points)), out);
}

HRESULT Spline::getControlPoints(IKwControlPointList** out, int* count) {
  getControlPointCount(count);
  return handOut(makeComponent<ControlPointList>(data().controls, height_), out);
}

HRESULT Spline::putControlPoints(IKwControlPointList* points, int count) {
  if (!spline() || !points) return E_INVALIDARG;
  std::vector<geo::ControlPoint> controls;
  for (int i = 0; i < count; ++i) {
    // Both names refer to the new element, so getPoint writes straight into the list.
    auto& [point, weight] = controls.emplace_back();
    double z = 0;
    if (failed(points->getPoint(i, &point.x, &point.y, &z, &weight))) return E_INVALIDARG;
  }
  return take(spline()->withControls(std::move(controls)), height_);
}

HRESULT Spline::insertKnots(const double* params, int count) {
  if (!spline()) return E_INVALIDARG;
  std::optional<geo::Spline> refined = *spline();
  // Works on a copy. The first knot that fails empties it and ends the loop, and take then
  // refuses, so either all the knots go in or none do.
  for (int i = 0; i < count && refined; ++i) refined = refined->withKnot(params[i]);
  return take(std::move(refined), height_);
}

}  // namespace zynhost
