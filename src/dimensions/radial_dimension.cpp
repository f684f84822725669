#include <platform/interfaces/basic_dimensions.h>
#include <zyndb/radial_dimension.h>

#include "src/core/creation.h"
#include "src/core/own_interface.h"
#include "src/dimensions/construction.h"
#include "src/dimensions/placement.h"

namespace {

using Radial = IKwDbRadialDimension;
using Diametric = IKwDbDiametricDimension;

}  // namespace

template <>
struct InterfaceOf<ZynDbRadialDimension> : Answers<Radial> {};
template <>
struct InterfaceOf<ZynDbDiametricDimension> : Answers<Diametric> {};

template <class Class>
ZynGePoint3d ZynDbRadialDimensionOf<Class>::chordPoint() const {
  return reading<Own<Class>>(*this).point(&Own<Class>::chordRefPoint);
}

template <class Class>
Plenk::ErrorStatus ZynDbRadialDimensionOf<Class>::setChordPoint(const ZynGePoint3d& point) {
  return writing<Own<Class>>(*this).setPoint(&Own<Class>::setChordRefPoint, point);
}

template <class Class>
Plenk::ErrorStatus ZynDbRadialDimensionOf<Class>::setPaperScale(double scale) {
  return setPaperScaleOf<Own<Class>>(*this, scale);
}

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

ZynGePoint3d ZynDbDiametricDimension::farChordPoint() const {
  return reading<Diametric>(*this).point(&Diametric::farChordRefPoint);
}

Plenk::ErrorStatus ZynDbDiametricDimension::setFarChordPoint(const ZynGePoint3d& point) {
  return writing<Diametric>(*this).setPoint(&Diametric::setFarChordRefPoint, point);
}

template class ZynDbRadialDimensionOf<ZynDbRadialDimension>;
template class ZynDbRadialDimensionOf<ZynDbDiametricDimension>;
