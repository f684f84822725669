#pragma once

#include <platform/interfaces/basic_dimensions.h>

#include "host/annotations/dimension.h"

namespace zynhost {

/// An aligned or a rotated dimension.
class LinearDimension final : public WithMovableText<Implements<Dimension, IKwDbLinearDimension>> {
 public:
  void fields(Archive& archive) override;

  HRESULT rotation(double* out) override { return answer(rotation_, out); }
  HRESULT setRotation(double angle) override { return change(rotation_, angle); }
  HRESULT oblique(double* out) override { return answer(oblique_, out); }
  HRESULT setOblique(double angle) override;
  HRESULT intLPoint(IKwGePoint3d** out) override { return answer(geo::lifted(footOf(first_), position().z), out); }
  HRESULT intRPoint(IKwGePoint3d** out) override { return answer(geo::lifted(footOf(second_), position().z), out); }
  HRESULT xLine1RefPoint(IKwRefPoint** out) override { return answer(first_, out); }
  HRESULT setXLine1RefPoint(IKwRefPoint* point) override { return change(first_, valueOf(point)); }
  HRESULT xLine2RefPoint(IKwRefPoint** out) override { return answer(second_, out); }
  HRESULT setXLine2RefPoint(IKwRefPoint* point) override { return change(second_, valueOf(point)); }
  HRESULT setLinearOption(std::int32_t option) override;

 protected:
  double measure() const override;
  void trace(Strokes& strokes, Label label) const override;
  std::vector<geo::Vec3*> definingPoints() override { return {&first_, &second_}; }
  void followPoints(const geo::Affine& map) override;

 private:
  /// The direction of the dimension line.
  double lineAngle() const;
  /// Where the extension line from the point meets the dimension line.
  geo::Vec2 footOf(geo::Vec3 point) const;

  geo::Vec3 first_;
  geo::Vec3 second_;
  bool isAligned_ = true;
  double rotation_ = 0;
  double oblique_ = geo::kPi / 2;
  /// From the dimension line to the extension lines. Drawing from this keeps them square when the line turns.
  double lean_ = geo::kPi / 2;
};

}  // namespace zynhost
