#include <cmath>

#include <platform/interfaces/coordinate_dimensions.h>
#include <platform/interfaces/text_style.h>
#include <zyndb/ordinate_dimension.h>

#include "src/core/creation.h"
#include "src/dimensions/construction.h"
#include "src/dimensions/text_measure.h"

namespace {

using Ordinate = IKwDbOrdinateDimension;
using Style = IKwDbDimStyleTableRecord;

double scaled(Style* style, double size) { return size * fetchValue(style, &Style::dimscale, 1); }

/// Of the text, or of the value where that is null.
double shownWidth(Style* style, const wchar_t* text, double value) {
  Bstr shown(text);
  if (!text) style->formatNumber(value, shown.put());
  return measureObjectTextWidth(shown.str(), scaled(style, fetchValue(style, &Style::dimtxt)),
                                fetch(style, &Style::dimtxsty).get());
}

bool measuresAlong(const ZynDbOrdinateDimension& wrapper, OrdinateAxis axis) {
  const auto ordinate = reading<Ordinate>(wrapper);
  return ordinate && ordinate.value(&Ordinate::axis) == axis;
}

}  // namespace

ZYN_DEFINE_CLASS(ZynDbOrdinateDimension, ZynDbDimension, "B0449DCD-3D88-4A88-931A-D2BF00216E37"_guid)

ZynDbOrdinateDimension::ZynDbOrdinateDimension(IKwZynObject* implementation) {
  bindOrCreate(implementation, ClassIndex::kOrdinateDimension);
}

ZynDbOrdinateDimension::ZynDbOrdinateDimension(int axisFlag, const ZynGePoint3d& definingPoint,
                                               const ZynGePoint3d& leaderEndPoint, const wchar_t* dimText,
                                               ZynDbObjectId dimStyle)
    : ZynDbOrdinateDimension() {
  const auto ordinate = unchecked<Ordinate>(*this);
  const auto style = resolveDimStyle(dimStyle);
  if (!ordinate || !style) return;
  ordinate.setPoint(&Ordinate::setLeaderEndPoint, leaderEndPoint);

  const OrdinateAxis axis = axisFlag != 0 ? kOrdinateY : kOrdinateX;
  const double value = std::abs(axis == kOrdinateY ? definingPoint.y : definingPoint.x);
  const ZynGeVector3d along = axis == kOrdinateY ? ZynGeVector3d(1, 0, 0) : ZynGeVector3d(0, 1, 0);
  const ZynGeVector3d back = (leaderEndPoint - definingPoint).dot(along) > 0 ? -along : along;
  const double lastStretch =
      scaled(style.get(), 2 * fetchValue(style, &Style::dimasz) + fetchValue(style, &Style::dimexo));
  const ZynGePoint3d elbow = ZynGePoint3d(leaderEndPoint.x, leaderEndPoint.y, 0) + back * lastStretch;
  const ZynGePoint3d foot = definingPoint + along * (elbow - definingPoint).dot(along);
  const ZynGePoint3d textPoint = leaderEndPoint + back * (shownWidth(style.get(), dimText, value) / 2);
  ordinate->create(makeRefPoint(definingPoint).get(), makePointObject(foot).get(), makePointObject(elbow).get(),
                   makePointObject(textPoint).get(), makePointObject({}).get(), 0, 0, value, dimText, style.get(), 0,
                   axis, 0, 0, 0, 0);
}

int ZynDbOrdinateDimension::isUsingXAxis() const { return measuresAlong(*this, kOrdinateX); }

int ZynDbOrdinateDimension::isUsingYAxis() const { return measuresAlong(*this, kOrdinateY); }

Plenk::ErrorStatus ZynDbOrdinateDimension::useXAxis() {
  return writing<Ordinate>(*this).call(&Ordinate::setAxis, kOrdinateX);
}

Plenk::ErrorStatus ZynDbOrdinateDimension::useYAxis() {
  return writing<Ordinate>(*this).call(&Ordinate::setAxis, kOrdinateY);
}

ZynGePoint3d ZynDbOrdinateDimension::origin() const { return reading<Ordinate>(*this).point(&Ordinate::originPoint); }

Plenk::ErrorStatus ZynDbOrdinateDimension::setOrigin(const ZynGePoint3d& point) {
  return writing<Ordinate>(*this).setPoint(&Ordinate::setOriginPoint, point);
}

ZynGePoint3d ZynDbOrdinateDimension::definingPoint() const {
  return reading<Ordinate>(*this).point(&Ordinate::definingRefPoint);
}

Plenk::ErrorStatus ZynDbOrdinateDimension::setDefiningPoint(const ZynGePoint3d& point) {
  return writing<Ordinate>(*this).setPoint(&Ordinate::setDefiningRefPoint, point);
}

ZynGePoint3d ZynDbOrdinateDimension::leaderEndPoint() const {
  return reading<Ordinate>(*this).point(&Ordinate::leaderEndPoint);
}

Plenk::ErrorStatus ZynDbOrdinateDimension::setLeaderEndPoint(const ZynGePoint3d& point) {
  return writing<Ordinate>(*this).setPoint(&Ordinate::setLeaderEndPoint, point);
}
