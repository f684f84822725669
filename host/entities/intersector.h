#pragma once

#include <vector>

#include <platform/component/implements.h>
#include <platform/interfaces/calculator.h>
#include <platform/runtime/spare_memory.h>

#include "host/geometry/intersection.h"
#include "host/objects/answers.h"

namespace zynhost {

/// Curves meet where they cross as seen from above and are equally high.
class Intersector final : public Component<IKwCurveIntersector>, public zyn::KeepsSpareMemory<Intersector> {
 public:
  HRESULT setFirstOperand(IKwDbCurve* curve) override { return first_.take(curve); }
  HRESULT setSecondOperand(IKwDbCurve* curve) override { return second_.take(curve); }
  HRESULT computeBounded() override { return compute(geo::Extension::kNone); }
  HRESULT computeExtended() override { return compute(geo::Extension::kBoth); }
  HRESULT getResultList(IKwGePointArray** out, long* count) override;
  HRESULT getResultCount(long* out) override { return answer(static_cast<long>(results_.size()), out); }
  HRESULT getResultItem(long index, IKwIntersection** out) override;

 private:
  struct Operand {
    geo::CurvePtr shape;
    double startHeight = 0;
    double endHeight = 0;

    HRESULT take(IKwDbCurve* geometry);
    double heightOver(geo::Vec2 point) const;
  };

  HRESULT compute(geo::Extension extension);

  Operand first_;
  Operand second_;
  std::vector<geo::Vec3, zyn::SpareAllocator<geo::Vec3, Intersector>> results_;
};

}  // namespace zynhost
