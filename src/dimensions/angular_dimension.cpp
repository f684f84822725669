#include <platform/interfaces/basic_dimensions.h>
#include <zyndb/angular_dimension.h>

#include "src/core/creation.h"
#include "src/dimensions/construction.h"

namespace {

using TwoLines = IKwDb2LineAngularDimension;
using ThreePoints = IKwDb3PointAngularDimension;
using ArcLength = IKwDbArcDimension;

void setSector(const Access<IKwDbSectorDimension>& sector, const ZynGePoint3d& center, const ZynGePoint3d& first,
               const ZynGePoint3d& second) {
  sector.setPoint(&IKwDbSectorDimension::setCenterRefPoint, center);
  sector.setPoint(&IKwDbSectorDimension::setXLine1RefPoint, first);
  sector.setPoint(&IKwDbSectorDimension::setXLine2RefPoint, second);
}

void complete(const ZynDbDimension& wrapper, const ZynGePoint3d& arcPoint, const wchar_t* text, ZynDbObjectId style) {
  const auto dimension = unchecked<IKwDbDimension>(wrapper);
  dimension.setPoint(&IKwDbDimension::setDimPosition, arcPoint);
  setTextAndStyle(dimension, text, style);
  dimPostConstructCall(wrapper.implementation());
}

}  // namespace

ZYN_DEFINE_CLASS(ZynDb2LineAngularDimension, ZynDbDimension, "5F9490D4-B797-4119-90B1-93668E2DB71A"_guid)

ZynDb2LineAngularDimension::ZynDb2LineAngularDimension(IKwZynObject* implementation) {
  bindOrCreate(implementation, ClassIndex::kTwoLineAngularDimension);
}

ZynDb2LineAngularDimension::ZynDb2LineAngularDimension(const ZynGePoint3d& xLine1Start, const ZynGePoint3d& xLine1End,
                                                       const ZynGePoint3d& xLine2Start, const ZynGePoint3d& xLine2End,
                                                       const ZynGePoint3d& arcPoint, const wchar_t* dimText,
                                                       ZynDbObjectId dimStyle)
    : ZynDb2LineAngularDimension() {
  const auto lines = unchecked<TwoLines>(*this);
  lines.setPoint(&TwoLines::setXLine1StartRefPoint, xLine1Start);
  lines.setPoint(&TwoLines::setXLine1EndRefPoint, xLine1End);
  lines.setPoint(&TwoLines::setXLine2StartRefPoint, xLine2Start);
  lines.setPoint(&TwoLines::setXLine2EndRefPoint, xLine2End);
  complete(*this, arcPoint, dimText, dimStyle);
}

ZynGePoint3d ZynDb2LineAngularDimension::xLine1Start() const {
  return reading<TwoLines>(*this).point(&TwoLines::xLine1StartRefPoint);
}

Plenk::ErrorStatus ZynDb2LineAngularDimension::setXLine1Start(const ZynGePoint3d& point) {
  return writing<TwoLines>(*this).setPoint(&TwoLines::setXLine1StartRefPoint, point);
}

ZynGePoint3d ZynDb2LineAngularDimension::xLine1End() const {
  return reading<TwoLines>(*this).point(&TwoLines::xLine1EndRefPoint);
}

Plenk::ErrorStatus ZynDb2LineAngularDimension::setXLine1End(const ZynGePoint3d& point) {
  return writing<TwoLines>(*this).setPoint(&TwoLines::setXLine1EndRefPoint, point);
}

ZynGePoint3d ZynDb2LineAngularDimension::xLine2Start() const {
  return reading<TwoLines>(*this).point(&TwoLines::xLine2StartRefPoint);
}

Plenk::ErrorStatus ZynDb2LineAngularDimension::setXLine2Start(const ZynGePoint3d& point) {
  return writing<TwoLines>(*this).setPoint(&TwoLines::setXLine2StartRefPoint, point);
}

ZynGePoint3d ZynDb2LineAngularDimension::xLine2End() const {
  return reading<TwoLines>(*this).point(&TwoLines::xLine2EndRefPoint);
}

Plenk::ErrorStatus ZynDb2LineAngularDimension::setXLine2End(const ZynGePoint3d& point) {
  return writing<TwoLines>(*this).setPoint(&TwoLines::setXLine2EndRefPoint, point);
}

ZynGePoint3d ZynDb2LineAngularDimension::arcPoint() const {
  return reading<TwoLines>(*this).point(&TwoLines::dimPosition);
}

Plenk::ErrorStatus ZynDb2LineAngularDimension::setArcPoint(const ZynGePoint3d& point) {
  return writing<TwoLines>(*this).setPoint(&TwoLines::setDimPosition, point);
}

ZYN_DEFINE_CLASS(ZynDb3PointAngularDimension, ZynDbDimension, "D0E58C76-F166-4241-9943-62E6113A9DA4"_guid)

ZynDb3PointAngularDimension::ZynDb3PointAngularDimension(IKwZynObject* implementation) {
  bindOrCreate(implementation, ClassIndex::kThreePointAngularDimension);
}

ZynDb3PointAngularDimension::ZynDb3PointAngularDimension(const ZynGePoint3d& centerPoint,
                                                         const ZynGePoint3d& xLine1Point,
                                                         const ZynGePoint3d& xLine2Point, const ZynGePoint3d& arcPoint,
                                                         const wchar_t* dimText, ZynDbObjectId dimStyle)
    : ZynDb3PointAngularDimension() {
  setSector(unchecked<ThreePoints>(*this), centerPoint, xLine1Point, xLine2Point);
  complete(*this, arcPoint, dimText, dimStyle);
}

ZynGePoint3d ZynDb3PointAngularDimension::centerPoint() const {
  return reading<ThreePoints>(*this).point(&ThreePoints::centerRefPoint);
}

Plenk::ErrorStatus ZynDb3PointAngularDimension::setCenterPoint(const ZynGePoint3d& point) {
  return writing<ThreePoints>(*this).setPoint(&ThreePoints::setCenterRefPoint, point);
}

ZynGePoint3d ZynDb3PointAngularDimension::xLine1Point() const {
  return reading<ThreePoints>(*this).point(&ThreePoints::xLine1RefPoint);
}

Plenk::ErrorStatus ZynDb3PointAngularDimension::setXLine1Point(const ZynGePoint3d& point) {
  return writing<ThreePoints>(*this).setPoint(&ThreePoints::setXLine1RefPoint, point);
}

ZynGePoint3d ZynDb3PointAngularDimension::xLine2Point() const {
  return reading<ThreePoints>(*this).point(&ThreePoints::xLine2RefPoint);
}

Plenk::ErrorStatus ZynDb3PointAngularDimension::setXLine2Point(const ZynGePoint3d& point) {
  return writing<ThreePoints>(*this).setPoint(&ThreePoints::setXLine2RefPoint, point);
}

ZynGePoint3d ZynDb3PointAngularDimension::arcPoint() const {
  return reading<ThreePoints>(*this).point(&ThreePoints::dimPosition);
}

Plenk::ErrorStatus ZynDb3PointAngularDimension::setArcPoint(const ZynGePoint3d& point) {
  return writing<ThreePoints>(*this).setPoint(&ThreePoints::setDimPosition, point);
}

ZYN_DEFINE_CLASS(ZynDbArcDimension, ZynDbDimension, "9EA8F853-FF24-41B9-A1F7-900C725BD212"_guid)

ZynDbArcDimension::ZynDbArcDimension(IKwZynObject* implementation) {
  bindOrCreate(implementation, ClassIndex::kArcDimension);
}

ZynDbArcDimension::ZynDbArcDimension(const ZynGePoint3d& centerPoint, const ZynGePoint3d& xLine1Point,
                                     const ZynGePoint3d& xLine2Point, const ZynGePoint3d& arcPoint,
                                     const wchar_t* dimText, ZynDbObjectId dimStyle)
    : ZynDbArcDimension() {
  setSector(unchecked<ArcLength>(*this), centerPoint, xLine1Point, xLine2Point);
  complete(*this, arcPoint, dimText, dimStyle);
}

ZynGePoint3d ZynDbArcDimension::centerPoint() const {
  return reading<ArcLength>(*this).point(&ArcLength::centerRefPoint);
}

Plenk::ErrorStatus ZynDbArcDimension::setCenterPoint(const ZynGePoint3d& point) {
  return writing<ArcLength>(*this).setPoint(&ArcLength::setCenterRefPoint, point);
}

ZynGePoint3d ZynDbArcDimension::xLine1Point() const {
  return reading<ArcLength>(*this).point(&ArcLength::xLine1RefPoint);
}

Plenk::ErrorStatus ZynDbArcDimension::setXLine1Point(const ZynGePoint3d& point) {
  return writing<ArcLength>(*this).setPoint(&ArcLength::setXLine1RefPoint, point);
}

ZynGePoint3d ZynDbArcDimension::xLine2Point() const {
  return reading<ArcLength>(*this).point(&ArcLength::xLine2RefPoint);
}

Plenk::ErrorStatus ZynDbArcDimension::setXLine2Point(const ZynGePoint3d& point) {
  return writing<ArcLength>(*this).setPoint(&ArcLength::setXLine2RefPoint, point);
}

ZynGePoint3d ZynDbArcDimension::arcPoint() const { return reading<ArcLength>(*this).point(&ArcLength::dimPosition); }

Plenk::ErrorStatus ZynDbArcDimension::setArcPoint(const ZynGePoint3d& point) {
  return writing<ArcLength>(*this).setPoint(&ArcLength::setDimPosition, point);
}
