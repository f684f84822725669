#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include <platform/component/implements.h>
#include <platform/interfaces/point_array.h>

#include "host/objects/answers.h"

namespace zynhost {

class PointArray final : public Component<IKwGePointArray> {
 public:
  explicit PointArray(std::vector<geo::Vec3> points = {}) : points_(std::move(points)), count_(points_.size()) {}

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

  std::vector<geo::Vec3> points_;
  std::size_t count_;
};

}  // namespace zynhost
