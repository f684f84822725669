#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

#include <zyndb/line.h>
#include <zyndb/ray.h>

#include "src/core/creation.h"
#include "src/entities/curve_queries.h"

using namespace curve_queries;

ZYN_DEFINE_CLASS(ZynDbRay, ZynDbCurve, "DB8A11CE-FCC8-4097-8291-F1924CB55AC9"_guid)
ZYN_DEFINE_CLASS(ZynDbXline, ZynDbCurve, "3D98EAC3-4CF1-444A-8204-FB392CCD23C8"_guid)

namespace {

ZynGeVector3d directionOf(const Access<IKwEndlessLine>& line) {
  return line ? line.vector(&IKwEndlessLine::getDirection) : ZynGeVector3d(1, 0, 0);
}

/// The places nearest to the points, in their order along the curve. A place that falls on the one before it cuts
/// nothing more, and is passed over.
std::vector<ZynGePoint3d> cutsAt(const ZynDbCurve& curve, std::vector<ZynGePoint3d> points) {
  for (ZynGePoint3d& point : points) curve.getClosestPointTo(ZynGePoint3d(point), point);
  sortAlong(unchecked<IKwDbCurve>(curve), points);
  points.erase(std::unique(points.begin(), points.end(), liesAt), points.end());
  return points;
}

void appendLinesThrough(const std::vector<ZynGePoint3d>& points, const ZynDbCurve& whole, ZynArray<void*>& curves) {
  for (std::size_t i = 1; i < points.size(); ++i) {
    auto line = newPieceOf<ZynDbLine>(whole);
    if (!line) continue;
    line->setStartPoint(points[i - 1]);
    line->setEndPoint(points[i]);
    curves.append(line.release());
  }
}

void appendRay(std::unique_ptr<ZynDbRay> ray, const ZynGePoint3d& base, const ZynGeVector3d& direction,
               ZynArray<void*>& curves) {
  if (!ray) return;
  ray->setBasePoint(base);
  ray->setUnitDir(direction);
  curves.append(ray.release());
}

}  // namespace

ZynDbRay::ZynDbRay(IKwZynObject* implementation) { bindOrCreate(implementation, ClassIndex::kRay); }

ZynGePoint3d ZynDbRay::basePoint() const { return unchecked<IKwDbRay>(*this).point(&IKwDbRay::getBasePoint); }

void ZynDbRay::setBasePoint(const ZynGePoint3d& point) {
  changingUnopened<IKwDbRay>(*this).setPoint(&IKwDbRay::setBasePoint, point);
}

ZynGeVector3d ZynDbRay::unitDir() const { return directionOf(unchecked<IKwDbRay>(*this)); }

void ZynDbRay::setUnitDir(const ZynGeVector3d& direction) {
  changingUnopened<IKwDbRay>(*this).setVector(&IKwDbRay::setDirection, direction);
}

Plenk::ErrorStatus ZynDbRay::getSplitCurves(const ZynArray<ZynGePoint3d>& points, ZynArray<void*>& curves) const {
  if (!reading<IKwDbCurve>(*this) || points.isEmpty()) return Plenk::kNotAvailable;
  ZynGePoint3d start;
  getStartPoint(start);

  // Also a point behind the start falls on it, and cuts nothing off.
  std::vector<ZynGePoint3d> stations = cutsAt(*this, {points.begin(), points.end()});
  std::erase_if(stations, [&](const ZynGePoint3d& cut) { return liesAt(cut, start); });
  stations.insert(stations.begin(), start);

  appendLinesThrough(stations, *this, curves);
  appendRay(std::unique_ptr<ZynDbRay>(static_cast<ZynDbRay*>(clone())), stations.back(), unitDir(), curves);
  return Plenk::kOk;
}

ZynDbXline::ZynDbXline(IKwZynObject* implementation) { bindOrCreate(implementation, ClassIndex::kXline); }

ZynGePoint3d ZynDbXline::basePoint() const { return unchecked<IKwDbXline>(*this).point(&IKwDbXline::getBasePoint); }

void ZynDbXline::setBasePoint(const ZynGePoint3d& point) {
  changingUnopened<IKwDbXline>(*this).setPoint(&IKwDbXline::setBasePoint, point);
}

ZynGeVector3d ZynDbXline::unitDir() const { return directionOf(unchecked<IKwDbXline>(*this)); }

void ZynDbXline::setUnitDir(const ZynGeVector3d& direction) {
  changingUnopened<IKwDbXline>(*this).setVector(&IKwDbXline::setDirection, direction);
}

Plenk::ErrorStatus ZynDbXline::getSplitCurves(const ZynArray<ZynGePoint3d>& points, ZynArray<void*>& curves) const {
  if (!reading<IKwDbCurve>(*this) || !unchecked<IKwDbXline>(*this)) return Plenk::kNotAvailable;
  const std::vector<ZynGePoint3d> cuts = cutsAt(*this, {points.begin(), points.end()});
  if (cuts.empty()) return Plenk::kNotAvailable;

  appendRay(newPieceOf<ZynDbRay>(*this), cuts.front(), -unitDir(), curves);
  appendLinesThrough(cuts, *this, curves);
  appendRay(newPieceOf<ZynDbRay>(*this), cuts.back(), unitDir(), curves);
  return Plenk::kOk;
}
