/*
 * Converts between interface objects and the plain geometry values behind them, and does the
 * arithmetic of those objects. The `answer` overloads wrap a value in a new object, and the
 * `valueOf` overloads read one back through its interface. The methods read their arguments with
 * `valueOf`, compute on plain values and store through `assign`. A null argument reads as a
 * default value, not as an error.
 */
#include "host/objects/values.h"

#include <algorithm>
#include <cmath>

#include "host/geometry/angles.h"

namespace zynhost {
namespace {

template <class I>
geo::Vec3 coordinatesOf(I* object) {
  geo::Vec3 value;
  if (object) object->get(&value.x, &value.y, &value.z);
  return value;
}

// A NaN fails this comparison, so it counts as an element that matters.
bool isNegligible(double element) { return std::abs(element) < 1e-12; }

}  // namespace

HRESULT answer(geo::Vec3 point, IKwGePoint3d** out) { return handOut(makeComponent<PointValue>(point), out); }

HRESULT answer(geo::Vec3 vector, IKwGeVector3d** out) { return handOut(makeComponent<VectorValue>(vector), out); }

HRESULT answer(const geo::Box& box, IKwGeExtents** out) { return handOut(makeComponent<ExtentsValue>(box), out); }

HRESULT answer(const geo::Affine& map, IKwGeMatrix3d** out) {
  return handOut(makeComponent<MatrixValue>(Transform{map}), out);
}

geo::Vec3 valueOf(IKwGePoint3d* point) { return coordinatesOf(point); }

geo::Vec3 valueOf(IKwGeVector3d* vector) { return coordinatesOf(vector); }

geo::Box valueOf(IKwGeExtents* extents) {
  if (!extents) return {};
  geo::Box box;
  double z = 0;
  extents->getMinPoint(&box.min.x, &box.min.y, &z);
  extents->getMaxPoint(&box.max.x, &box.max.y, &z);
  return box;
}

// The sixteen elements lie row by row, with the translation at 3, 7 and 11. `offPlane` gathers
// what would mix z with x and y, and the bottom row, which has to be 0, 0, 0, 1. A turn about the
// x axis puts a sine into m[6], so `keepsPlane` becomes false. The finiteness test is still needed
// for the in-plane elements, which `offPlane` leaves out.
Transform valueOf(IKwGeMatrix3d* matrix) {
  if (!matrix) return {};
  MatrixValue::Elements m{};
  matrix->getElements(m.data());
  const std::array offPlane = {m[2], m[6], m[8], m[9], m[12], m[13], m[14], m[15] - 1};
  return {.plane = {{m[0], m[4]}, {m[1], m[5]}, {m[3], m[7]}},
          .zScale = m[10],
          .zOffset = m[11],
          .keepsPlane = std::all_of(offPlane.begin(), offPlane.end(), isNegligible) &&
                        std::all_of(m.begin(), m.end(), [](double element) { return std::isfinite(element); })};
}

HRESULT PointValue::transformBy(IKwGeMatrix3d* matrix) {
  const Transform transform = valueOf(matrix);
  // A matrix that tilts the plane is refused, and the point keeps its value.
  return transform.keepsPlane ? assign(transform.point(value_)) : E_INVALIDARG;
}

HRESULT PointValue::scaleBy(double factor, IKwGePoint3d* center) {
  // With factor 2 and center (1, 0, 0), the point (3, 0, 0) goes to (5, 0, 0).
  return assign(valueOf(center) + (value_ - valueOf(center)) * factor);
}

HRESULT VectorValue::angle(double* out) { return answer(geo::angleOf(value_.xy()), out); }

HRESULT VectorValue::angleTo(IKwGeVector3d* other, double* out) {
  // From the two diagonals of a rhombus, which stays exact for small angles where an arc cosine does not.
  const geo::Vec3 a = value_ * norm(valueOf(other));
  // Scaling each vector by the other's length makes both equally long. For (1, 0, 0) and (0, 2, 0)
  // both diagonals have the same length, so the result is 2 * atan2(d, d), a right angle.
  const geo::Vec3 b = valueOf(other) * norm(value_);
  return answer(2 * std::atan2(norm(a - b), norm(a + b)), out);
}

// An empty box is stored with its corners inverted, the minimum far above the maximum.
void ExtentsValue::assign(const geo::Box& box) {
  constexpr double kFar = 1e20;
  min_ = geo::lifted(box.empty() ? geo::Vec2{kFar, kFar} : box.min);
  max_ = geo::lifted(box.empty() ? geo::Vec2{-kFar, -kFar} : box.max);
}

HRESULT ExtentsValue::transformBy(IKwGeMatrix3d* matrix) {
  // Mapping the inverted corners of an empty box would turn them into a huge real one.
  if (valueOf(this).empty()) return S_OK;
  const geo::Affine map = valueOf(matrix).plane;
  geo::Box image;
  // Two opposite corners are not enough: turned by 45 degrees, (0, 0) and (1, 1) land on one
  // vertical line and would give a box without width.
  for (const double x : {min_.x, max_.x}) {
    for (const double y : {min_.y, max_.y}) image.add(map.point({x, y}));
  }
  assign(image);
  return S_OK;
}

// The layout has to mirror the indices that `valueOf` reads.
HRESULT MatrixValue::assign(const Transform& transform) {
  const auto& [x, y, origin] = transform.plane;
  // clang-format off
  elements_ = {x.x, y.x, 0,                origin.x,
               x.y, y.y, 0,                origin.y,
               0,   0,   transform.zScale, transform.zOffset,
               0,   0,   0,                1};
  // clang-format on
  return S_OK;
}

HRESULT MatrixValue::getElements(double* elements) {
  std::copy(elements_.begin(), elements_.end(), elements);
  return S_OK;
}

HRESULT MatrixValue::setElements(const double* elements) {
  std::copy_n(elements, elements_.size(), elements_.begin());
  return S_OK;
}

HRESULT MatrixValue::normalize() {
  const double weight = elements_.back();
  // A zero weight leaves the elements as they were. Otherwise a last element of 2 with 10 at index
  // 3 becomes 1 with 5, and the matrix can pass the bottom row test in `valueOf`.
  if (weight == 0) return E_FAIL;
  for (double& element : elements_) element /= weight;
  return S_OK;
}

HRESULT MatrixValue::setTranslation(IKwGePoint3d* offset) {
  const geo::Vec3 by = valueOf(offset);
  // This replaces the whole matrix, so an earlier turn or scaling is lost.
  return assign({geo::Affine::translation(by.xy()), 1, by.z});
}

HRESULT MatrixValue::setScaling(IKwGePoint3d* origin, IKwGePoint3d* factors) {
  const geo::Vec3 at = valueOf(origin);
  const geo::Vec3 by = valueOf(factors);
  return assign({geo::Affine::translation(at.xy()) * geo::Affine::scaling(by.x, by.y), by.z, at.z});
}

}  // namespace zynhost
