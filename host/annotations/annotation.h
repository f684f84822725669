#pragma once

#include <optional>
#include <vector>

#include "host/entities/entity.h"

namespace zynhost {

/// A dimension, a symbol or a balloon: an entity that stands at points of the drawing, and has the sizes that its
/// style gives it on the paper. A transformation moves the points and leaves the sizes.
class Annotation : public Entity {
 public:
  void fields(Archive& archive) override;

  /// Drawing units to a millimetre of paper. One that has been given none takes that of the sheet that it enters.
  double paperScale() const { return paperScale_.value_or(1); }
  /// `E_INVALIDARG` for anything but a positive, finite number.
  HRESULT changePaperScale(double scale);

  /// Refuses a map that would distort it.
  bool transform(const Transform& map) override;
  std::vector<geo::Vec3> grips() const override;

 protected:
  /// The fields that hold the points at which it stands. They are its grips, and what a transformation moves.
  virtual std::vector<geo::Vec3*> points() = 0;
  /// Brings the fields that hold angles and lengths into line, once the points have been moved.
  virtual void followPoints(const geo::Affine& /*map*/) {}

  void enteredDrawing() override;

 private:
  std::optional<double> paperScale_;
};

/// The angle, in [0, 2π), of the direction to which the map takes the one given.
double turned(double angle, const geo::Affine& map);

}  // namespace zynhost
