/*
 * Splits a curve at given points or parameters and appends the pieces as new entities. Cuts at the
 * ends are dropped and the rest sorted along the curve, because cutUp works forward and always
 * cuts what remains behind the previous cut. Most kinds yield clones of themselves with a new
 * shape. A circle is first turned into an arc of a whole turn, which brings in an artificial cut
 * at the seam that has to be joined again unless the caller asked for it.
 */
#include <algorithm>
#include <utility>
#include <vector>

#include <platform/interfaces/entity.h>
#include <platform/interfaces/round_curves.h>
#include <zyndb/arc.h>

#include "src/core/creation.h"
#include "src/entities/curve_queries.h"

using namespace curve_queries;

namespace {

using Points = std::vector<ZynGePoint3d>;
using Parts = std::vector<Ref<IKwDbCurve>>;

// Two points must name different ends, in either order; the same end twice does not count.
bool namesOnlyEnds(const ZynArray<ZynGePoint3d>& points, const ZynGePoint3d& start, const ZynGePoint3d& end) {
  if (points.length() == 1) return liesAt(points[0], start) || liesAt(points[0], end);
  return points.length() == 2 &&
         ((liesAt(points[0], start) && liesAt(points[1], end)) || (liesAt(points[0], end) && liesAt(points[1], start)));
}

/// The parts between the sorted cuts; none when nothing is cut. A cut that falls on the one before it is passed over.
Parts cutUp(Ref<IKwDbCurve> rest, const Points& cuts) {
  Parts parts;
  if (!rest) return parts;
  for (const ZynGePoint3d& cut : cuts) {
    Ref<IKwDbCurve> first;
    Ref<IKwDbCurve> second;
    long count = 0;
    rest->splitAtPoint(makePointObject(cut).get(), first.put(), second.put(), &count);
    // Without both halves nothing was cut, so the remainder stays whole for the next cut. Two good
    // cuts give three parts, the last being the remainder added after the loop.
    if (!first || !second) continue;
    parts.push_back(std::move(first));
    rest = std::move(second);
  }
  if (!parts.empty()) parts.push_back(std::move(rest));
  return parts;
}

/// The arc of a whole turn, from the circle's seam.
Ref<IKwDbCurve> openedAtSeam(const Ref<IKwDbCircle>& circle) {
  const Ref<IKwDbArc> arc = query<IKwDbArc>(createArcEntityImpl());
  Ref<IKwGePoint3d> start;
  Ref<IKwGePoint3d> end;
  circle->getEndPointObjects(start.put(), end.put());
  if (arc) arc->reshapeByCenter(fetch(circle, &IKwDbCircle::getCenter).get(), start.get(), end.get());
  return arc;
}

// Each point is first brought onto the circle, so one lying off it can still name the seam.
bool cutsSeam(const ZynDbCurve& circle, const ZynArray<ZynGePoint3d>& points, const ZynGePoint3d& seam) {
  return std::any_of(points.begin(), points.end(), [&](const ZynGePoint3d& point) {
    ZynGePoint3d cut;
    return circle.getClosestPointTo(point, cut) == Plenk::kOk && liesAt(cut, seam);
  });
}

/// Lets the last arc run on over the first.
void joinAcrossSeam(Parts& arcs) {
  const auto sweepOf = [](const Ref<IKwDbCurve>& arc) {
    return fetchValue(query<IKwDbArc>(arc), &IKwDbArc::getSweepAngle);
  };
  // The last arc keeps its start and takes on the sweep of the first: 1.0 and 0.5 become 1.5. The
  // list must not be empty.
  if (const auto last = query<IKwDbArc>(arcs.back())) last->setSweepAngle(sweepOf(arcs.back()) + sweepOf(arcs.front()));
  arcs.erase(arcs.begin());
}

}  // namespace

Plenk::ErrorStatus ZynDbCurve::getSplitCurves(const ZynArray<ZynGePoint3d>& points, ZynArray<void*>& curves) const {
  const CurveAccess curve = reading<IKwDbCurve>(*this);
  if (!curve) return curve.failure();
  ZynGePoint3d start;
  ZynGePoint3d end;
  getStartPoint(start);
  getEndPoint(end);
  if (namesOnlyEnds(points, start, end)) return appendCloneShapedAs(*this, curve.get(), curves);

  Points cuts(points.begin(), points.end());
  // This also removes a cut at a circle's seam, which is why cutsSeam later looks at the caller's
  // points and not at cuts.
  std::erase_if(cuts, [&](const ZynGePoint3d& cut) { return liesAt(cut, start) || liesAt(cut, end); });
  sortAlong(curve, cuts);

  const auto circle = query<IKwDbCircle>(curve.get());
  if (!circle) {
    for (const auto& part : cutUp(curve.object(&IKwDbCurve::copyCurve), cuts)) appendCloneShapedAs(*this, part, curves);
    return Plenk::kOk;
  }

  Parts arcs = cutUp(openedAtSeam(circle), cuts);
  // Two cuts away from the seam make three arcs, joined to two. With one cut at the seam and one
  // elsewhere, the two arcs stay as they are.
  if (!arcs.empty() && !cutsSeam(*this, points, start)) joinAcrossSeam(arcs);
  // A single cut away from the seam leaves one arc of a whole turn after joining, so the circle is
  // cloned uncut instead.
  if (arcs.size() == 1) return appendCloneShapedAs(*this, curve.get(), curves);
  for (const auto& arc : arcs) appendShapedAs(newPieceOf<ZynDbArc>(*this), arc, curves);
  return Plenk::kOk;
}

Plenk::ErrorStatus ZynDbCurve::getSplitCurves(const ZynArray<double>& params, ZynArray<void*>& curves) const {
  if (!reading<IKwDbCurve>(*this)) return Plenk::kNotAvailable;
  ZynArray<ZynGePoint3d> points;
  for (const double param : params) {
    ZynGePoint3d point;
    const Plenk::ErrorStatus status = getPointAtParam(param, point);
    // All parameters are turned into points before any splitting, so a refused one leaves curves
    // unchanged.
    if (status != Plenk::kOk) return status;
    points.append(point);
  }
  return getSplitCurves(points, curves);
}
