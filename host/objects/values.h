/*
 * Declares the small value objects that callers hold through interfaces: points, vectors,
 * matrices, extents, colors and the math constants. Points and vectors share their storage and
 * accessors in a template base, and the final classes add the operations. Other objects come in as
 * interface pointers and are read with `valueOf`, while results leave through `answer` or
 * `handOut`.
 */
#pragma once

#include <array>
#include <cstdint>

#include <platform/component/implements.h>
#include <platform/interfaces/values.h>

#include "host/objects/answers.h"

namespace zynhost {

/// What a point object and a vector object share.
template <class I>
class Coordinates : public Component<I> {
 public:
  explicit Coordinates(geo::Vec3 value = {}) : value_(value) {}

  HRESULT get(double* x, double* y, double* z) override { return answer(value_, x, y, z); }
  HRESULT set(double x, double y, double z) override { return assign({x, y, z}); }

 protected:
  // `answer` fills a caller's out parameter elsewhere; here it is pointed at the object's own
  // field, so that a setter can return its result directly.
  HRESULT assign(geo::Vec3 value) { return answer(value, &value_); }

  geo::Vec3 value_;
};

class PointValue final : public Coordinates<IKwGePoint3d> {
 public:
  using Coordinates::Coordinates;

  HRESULT copyFrom(IKwGePoint3d* other) override { return assign(valueOf(other)); }
  HRESULT transformBy(IKwGeMatrix3d* matrix) override;
  HRESULT scaleBy(double factor, IKwGePoint3d* center) override;
  HRESULT distanceTo(IKwGePoint3d* other, double* out) override {
    return answer(distance(value_, valueOf(other)), out);
  }
};

class VectorValue final : public Coordinates<IKwGeVector3d> {
 public:
  using Coordinates::Coordinates;

  // The vector runs towards the second point: from (1, 1, 0) to (4, 5, 0) it is (3, 4, 0).
  HRESULT setFromPoints(IKwGePoint3d* from, IKwGePoint3d* to) override { return assign(valueOf(to) - valueOf(from)); }
  HRESULT negate() override { return assign(value_ * -1); }
  HRESULT angle(double* out) override;
  HRESULT angleTo(IKwGeVector3d* other, double* out) override;
};

// Holds whatever sixteen numbers it is given, even a projection. Whether they keep the drawing
// plane is judged when `valueOf` reads them.
class MatrixValue final : public Component<IKwGeMatrix3d> {
 public:
  using Elements = std::array<double, 16>;

  explicit MatrixValue(const Transform& transform = {}) { assign(transform); }

  HRESULT getElements(double* elements) override;
  HRESULT setElements(const double* elements) override;
  HRESULT normalize() override;
  // Both follow from the elements, and are worked out where they are needed.
  HRESULT setMirrorFlag(VARIANT_BOOL) override { return S_FALSE; }
  // S_FALSE is a success code, so a caller that tests for failure goes on, and the elements stay
  // as they are.
  HRESULT setScale(double) override { return S_FALSE; }
  HRESULT setTranslation(IKwGePoint3d* offset) override;
  HRESULT setScaling(IKwGePoint3d* origin, IKwGePoint3d* factors) override;

 private:
  HRESULT assign(const Transform& transform);

  // Row by row; `assign` fills them in the constructor.
  Elements elements_{};
};

class ExtentsValue final : public Component<IKwGeExtents> {
 public:
  explicit ExtentsValue(const geo::Box& box = {}) { assign(box); }

  HRESULT getMinPoint(double* x, double* y, double* z) override { return answer(min_, x, y, z); }
  HRESULT getMaxPoint(double* x, double* y, double* z) override { return answer(max_, x, y, z); }
  // The corners are stored one at a time and are not put in order, so between two setter calls the
  // minimum may lie above the maximum.
  HRESULT setMinPoint(double x, double y, double z) override { return answer({x, y, z}, &min_); }
  HRESULT setMaxPoint(double x, double y, double z) override { return answer({x, y, z}, &max_); }
  // The caller gets a new point object with a copy of the corner; moving that point does not move
  // the box.
  HRESULT minPoint(IKwGePoint3d** out) override { return answer(min_, out); }
  HRESULT maxPoint(IKwGePoint3d** out) override { return answer(max_, out); }
  HRESULT transformBy(IKwGeMatrix3d* matrix) override;

 private:
  // Takes a plane box and replaces both corners.
  void assign(const geo::Box& box);

  geo::Vec3 min_;
  geo::Vec3 max_;
};

class MathContext final : public Implements<Component<IKwMathContext>, IKwGeTolerance> {
 public:
  HRESULT pi(double* out) override { return answer(geo::kPi, out); }
  // The object is its own tolerance object, which works because it implements both interfaces and
  // has no state.
  HRESULT tolerance(IKwGeTolerance** out) override { return handOut(this, out); }
  HRESULT equalPointTolerance(double* out) override { return answer(geo::kEqualPoint, out); }
  HRESULT secondTolerance(double* out) override { return answer(geo::kEqualPoint, out); }
};

class ColorValue final : public Component<IKwColor> {
 public:
  explicit ColorValue(std::uint32_t word = 0) : word_(word) {}

  HRESULT getPackedColor(std::uint32_t* out) override { return answer(word_, out); }
  HRESULT setPackedColor(std::uint32_t word) override { return answer(word, &word_); }

 private:
  // Kept and returned as it came, without a look at its bits.
  std::uint32_t word_;
};

}  // namespace zynhost
