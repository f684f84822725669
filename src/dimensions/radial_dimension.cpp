#include <platform/interfaces/basic_dimensions.h>
#include <zyndb/radial_dimension.h>

#include "src/core/creation.h"
#include "src/dimensions/construction.h"
#include "src/dimensions/placement.h"

namespace {

using Radial = IKwDbRadialDimension;
using Diametric = IKwDbDiametricDimension;

}  // namespace

ZYN_DEFINE_CLASS(ZynDbRadialDimension, ZynDbDimension, "ABA4BD1E-D922-4B4D-931E-7F4C9D6919E7"_guid)

ZynDbRadialDimension::ZynDbRadialDimension(IKwZynObject* implementation) {
  bindOrCreate(implementation, ClassIndex::kRadialDimension);
}

ZynDbRadialDimension::ZynDbRadialDimension(const ZynGePoint3d& center, const ZynGePoint3d& chordPoint,
                                           double leaderLength, const wchar_t* dimText, ZynDbObjectId dimStyle)
    : ZynDbRadialDimension() {
  const auto radial = unchecked<Radial>(*this);
  const auto style = resolveDimStyle(dimStyle);
  if (!radial || !style) return;
  const auto extent = arrowExtentGeometry(*style, leaderLength, chordPoint, center);
  radial->create(makeRefPoint(chordPoint).get(), makeRefPoint(center).get(), extent.get(),
                 makePointObject(center).get(), 1, center.distanceTo(chordPoint), dimText, style.get(), 0, L"", L"",
                 L"");
  if (!dimText || !*dimText) radial.setText(&Radial::setDimensionPrefix, L"R");
}

ZynGePoint3d ZynDbRadialDimension::center() const { return reading<Radial>(*this).point(&Radial::centerPoint); }

Plenk::ErrorStatus ZynDbRadialDimension::setCenter(const ZynGePoint3d& point) {
  const auto radial = writing<Radial>(*this);
  radial.setPoint(&Radial::setCenterRefPoint, point);
  return radial.setPoint(&Radial::setCenterPoint, point);
}

ZynGePoint3d ZynDbRadialDimension::chordPoint() const { return reading<Radial>(*this).point(&Radial::chordRefPoint); }

Plenk::ErrorStatus ZynDbRadialDimension::setChordPoint(const ZynGePoint3d& point) {
  return writing<Radial>(*this).setPoint(&Radial::setChordRefPoint, point);
}

Plenk::ErrorStatus ZynDbRadialDimension::setPaperScale(double scale) { return setPaperScaleOf<Radial>(*this, scale); }

ZYN_DEFINE_CLASS(ZynDbDiametricDimension, ZynDbDimension, "F391CB78-240A-4FBD-9E3F-4F19572391FC"_guid)

ZynDbDiametricDimension::ZynDbDiametricDimension(IKwZynObject* implementation) {
  bindOrCreate(implementation, ClassIndex::kDiametricDimension);
}

ZynDbDiametricDimension::ZynDbDiametricDimension(const ZynGePoint3d& chordPoint, const ZynGePoint3d& farChordPoint,
                                                 double leaderLength, const wchar_t* dimText, ZynDbObjectId dimStyle)
    : ZynDbDiametricDimension() {
  const auto diametric = unchecked<Diametric>(*this);
  const auto style = resolveDimStyle(dimStyle);
  if (!diametric || !style) return;
  const auto extent = arrowExtentGeometry(*style, leaderLength, chordPoint, farChordPoint);
  diametric->create(makeRefPoint(chordPoint).get(), makeRefPoint(farChordPoint).get(), extent.get(), 1,
                    chordPoint.distanceTo(farChordPoint), dimText, style.get(), 0, L"", L"", L"");
  diametric.setText(&Diametric::setDimensionPrefix, L"%c");
}

ZynGePoint3d ZynDbDiametricDimension::chordPoint() const {
  return reading<Diametric>(*this).point(&Diametric::chordRefPoint);
}

Plenk::ErrorStatus ZynDbDiametricDimension::setChordPoint(const ZynGePoint3d& point) {
  return writing<Diametric>(*this).setPoint(&Diametric::setChordRefPoint, point);
}

ZynGePoint3d ZynDbDiametricDimension::farChordPoint() const {
  return reading<Diametric>(*this).point(&Diametric::farChordRefPoint);
}

Plenk::ErrorStatus ZynDbDiametricDimension::setFarChordPoint(const ZynGePoint3d& point) {
  return writing<Diametric>(*this).setPoint(&Diametric::setFarChordRefPoint, point);
}

Plenk::ErrorStatus ZynDbDiametricDimension::setPaperScale(double scale) {
  return setPaperScaleOf<Diametric>(*this, scale);
}
