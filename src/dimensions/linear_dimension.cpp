#include <numbers>

#include <platform/interfaces/basic_dimensions.h>
#include <zyndb/linear_dimension.h>

#include "src/core/creation.h"
#include "src/dimensions/construction.h"
#include "src/dimensions/placement.h"

namespace {

using Linear = IKwDbLinearDimension;

constexpr GUID kLinearClassId = "1DA848B5-8C84-4C11-80D6-45CF9B26AA48"_guid;
constexpr double kTurn = 2 * std::numbers::pi;

double wrappedOnce(double angle) {
  if (angle < 0) return angle + kTurn;
  return angle > kTurn ? angle - kTurn : angle;
}

void setPoints(const Access<Linear>& linear, const ZynGePoint3d& first, const ZynGePoint3d& second,
               const ZynGePoint3d& position) {
  linear.setPoint(&Linear::setXLine1RefPoint, first);
  linear.setPoint(&Linear::setXLine2RefPoint, second);
  linear.setPoint(&Linear::setDimPosition, position);
}

}  // namespace

template <class Class>
ZynGePoint3d ZynDbLinearDimensionOf<Class>::xLine1Point() const {
  return reading<Linear>(*this).point(&Linear::xLine1RefPoint);
}

template <class Class>
Plenk::ErrorStatus ZynDbLinearDimensionOf<Class>::setXLine1Point(const ZynGePoint3d& point) {
  return writing<Linear>(*this).setPoint(&Linear::setXLine1RefPoint, point);
}

template <class Class>
ZynGePoint3d ZynDbLinearDimensionOf<Class>::xLine2Point() const {
  return reading<Linear>(*this).point(&Linear::xLine2RefPoint);
}

template <class Class>
Plenk::ErrorStatus ZynDbLinearDimensionOf<Class>::setXLine2Point(const ZynGePoint3d& point) {
  return writing<Linear>(*this).setPoint(&Linear::setXLine2RefPoint, point);
}

template <class Class>
ZynGePoint3d ZynDbLinearDimensionOf<Class>::dimLinePoint() const {
  return reading<Linear>(*this).point(&Linear::dimPosition);
}

template <class Class>
Plenk::ErrorStatus ZynDbLinearDimensionOf<Class>::setDimLinePoint(const ZynGePoint3d& point) {
  return writing<Linear>(*this).setPoint(&Linear::setDimPosition, point);
}

template <class Class>
double ZynDbLinearDimensionOf<Class>::oblique() const {
  return reading<Linear>(*this).value(&Linear::oblique);
}

template <class Class>
Plenk::ErrorStatus ZynDbLinearDimensionOf<Class>::setOblique(double angle) {
  return writing<Linear>(*this).call(&Linear::setOblique, angle);
}

ZYN_DEFINE_CLASS(ZynDbAlignedDimension, ZynDbDimension, kLinearClassId)

ZynDbAlignedDimension::ZynDbAlignedDimension(IKwZynObject* implementation) {
  bindOrCreate(implementation, ClassIndex::kLinearDimension);
}

ZynDbAlignedDimension::ZynDbAlignedDimension(const ZynGePoint3d& xLine1Point, const ZynGePoint3d& xLine2Point,
                                             const ZynGePoint3d& dimLinePoint, const wchar_t* dimText,
                                             ZynDbObjectId dimStyle)
    : ZynDbAlignedDimension() {
  const auto linear = unchecked<Linear>(*this);
  setPoints(linear, xLine1Point, xLine2Point, dimLinePoint);
  const double rotation = lineAngle(xLine1Point, xLine2Point);
  linear.call(&Linear::setOblique, rotation + kTurn / 4);
  linear.call(&Linear::setRotation, rotation);
  setTextAndStyle(linear, dimText, dimStyle);
  dimPostConstructCall(implementation());
}

ZYN_DEFINE_CLASS(ZynDbRotatedDimension, ZynDbDimension, kLinearClassId)

ZynDbRotatedDimension::ZynDbRotatedDimension(IKwZynObject* implementation) {
  if (bindOrCreate(implementation, ClassIndex::kLinearDimension)) {
    unchecked<Linear>(*this).call(&Linear::setLinearOption, kLinearRotated);
  }
}

ZynDbRotatedDimension::ZynDbRotatedDimension(double rotation, const ZynGePoint3d& xLine1Point,
                                             const ZynGePoint3d& xLine2Point, const ZynGePoint3d& dimLinePoint,
                                             const wchar_t* dimText, ZynDbObjectId dimStyle) {
  bindOrCreate(nullptr, ClassIndex::kLinearDimension, Attach::kNo);
  const auto linear = unchecked<Linear>(*this);
  if (!linear) return;
  setPoints(linear, xLine1Point, xLine2Point, dimLinePoint);
  setTextAndStyle(linear, dimText, dimStyle);
  linear->setRotation(wrappedOnce(rotation));
  linear->setOblique(wrappedOnce(rotation + kTurn / 4));
  linear->setLinearOption(kLinearRotated);
  dimPostConstructCall(implementation());
  implementation()->attachWrapper(this);
}

double ZynDbRotatedDimension::rotation() const { return reading<Linear>(*this).value(&Linear::rotation); }

Plenk::ErrorStatus ZynDbRotatedDimension::setRotation(double angle) {
  return writing<Linear>(*this).call(&Linear::setRotation, angle);
}

Plenk::ErrorStatus ZynDbRotatedDimension::setPaperScale(double scale) { return setPaperScaleOf<Linear>(*this, scale); }

template class ZynDbLinearDimensionOf<ZynDbAlignedDimension>;
template class ZynDbLinearDimensionOf<ZynDbRotatedDimension>;
