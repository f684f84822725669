/*
 * Declares a calculator component whose methods take and hand out geometry through interfaces and
 * keep nothing between calls.
 */
#pragma once

#include <platform/component/implements.h>
#include <platform/interfaces/calculator.h>

namespace zynhost {

class Calculator final : public Component<IKwGeCalculator> {
 public:
  HRESULT polarPoint(IKwGePoint3d* center, double angle, double distance, IKwGePoint3d** out) override;
  HRESULT angleBetween(IKwGeVector3d* from, IKwGeVector3d* to, double* out) override;
  HRESULT lineAngle(IKwGePoint3d* from, IKwGePoint3d* to, double* out) override;
  HRESULT lineFrame(IKwGePoint3d* from, IKwGePoint3d* to, IKwGeMatrix3d** out) override;
  // `side` gets 1 where `point` lies lower than `towards`, or else -1, and its sign turns
  // `distance` up or down the y axis. The unnamed number has no effect.
  HRESULT offsetPoint(IKwGePoint3d* point, IKwGePoint3d* towards, double distance, int, IKwGePoint3d** out,
                      int* side) override;
  HRESULT pointAtLength(IKwGePoint3d* from, IKwGePoint3d* to, IKwGePoint3d* point, double length,
                        IKwGePoint3d** out) override;
  HRESULT pointAtAngleToLine(IKwGePoint3d* from, IKwDbLine* line, double angle, double length,
                             IKwGePoint3d** out) override;
};

}  // namespace zynhost
