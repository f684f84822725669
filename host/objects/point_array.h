#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include <platform/component/implements.h>
#include <platform/interfaces/point_array.h>
#include <platform/runtime/spare_memory.h>

#include "host/objects/answers.h"

namespace zynhost {

class PointArray final : public Component<IKwGePointArray>, public zyn::KeepsSpareMemory<PointArray> {
 public:
  /// Most arrays carry the answer of one question and go, so each thread keeps the memory of the last one's points.
  using Points = std::vector<geo::Vec3, zyn::SpareAllocator<geo::Vec3, PointArray>>;

  explicit PointArray(Points points = {}) : points_(std::move(points)), count_(points_.size()) {}

  HRESULT setCount(int count) override { return count < 0 ? E_INVALIDARG : answer(count, &count_); }
  HRESULT allocate() override {
    points_.resize(count_);
    return S_OK;
  }
  HRESULT getPoint(int index, double* x, double* y, double* z) override {
    return holds(index) ? answer(points_[index], x, y, z) : E_INVALIDARG;
  }
  HRESULT setPoint(int index, double x, double y, double z) override {
    return holds(index) ? answer({x, y, z}, &points_[index]) : E_INVALIDARG;
  }

 private:
  bool holds(int index) const { return static_cast<std::size_t>(index) < points_.size(); }

  Points points_;
  std::size_t count_;
};

}  // namespace zynhost
