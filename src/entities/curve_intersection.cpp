#include <algorithm>

#include <platform/geometry/plane_grid.h>
#include <platform/interfaces/calculator.h>
#include <platform/interfaces/polyline.h>
#include <platform/interfaces/round_curves.h>
#include <platform/interfaces/spline.h>

#include "src/core/creation.h"
#include "src/core/host_objects.h"
#include "src/core/host_values.h"
#include "src/entities/curve_queries.h"

using namespace curve_queries;

namespace {

// Serves both as the length of the first extension and as the limit below which a shorter second
// one is tried.
constexpr double kExtension = 1e6;
constexpr double kReextensionMargin = 10;

Ref<IKwDbCurve> lengthened(IKwDbCurve* curve, double length) {
  Ref<IKwDbCurve> copy;
  curve->extendedCopy(length, copy.put());
  return copy;
}

// Opens the ellipse to a whole turn, from 0 to 2 pi, on a copy, so that the entity itself keeps
// its angles.
Ref<IKwDbCurve> wholeEllipse(IKwDbCurve* arc) {
  const auto copy = query<IKwDbEllipse>(fetch(arc, &IKwDbCurve::copyCurve));
  if (!copy) return nullptr;
  copy->setStartAngle(0);
  copy->setEndAngle(2 * hostPi());
  return copy;
}

/// What stands for the curve when it is to be extended; null for a kind that cannot say.
Ref<IKwDbCurve> extended(IKwDbCurve* curve) {
  if (answersAny<IKwDbLine, IKwDbArc>(curve)) return lengthened(curve, kExtension);
  if (answersAny<IKwDbPolyline>(curve)) {
    // A closed polyline has no ends to lengthen and stands for itself.
    return fetchValue(curve, &IKwDbCurve::getClosedFlag) == VARIANT_TRUE ? curve : lengthened(curve, kExtension);
  }
  if (answersAny<IKwDbEllipse>(curve)) return wholeEllipse(curve);
  return answersAny<IKwDbCircle, IKwDbRay, IKwDbXline, IKwDbSpline>(curve) ? curve : nullptr;
}

// A null operand ends this before the intersector is touched, which is how a curve that cannot be
// extended yields no points. Only S_OK counts as done; any other success code reads as false.
bool compute(IKwCurveIntersector& intersector, IKwDbCurve* first, IKwDbCurve* second,
             HRESULT (IKwCurveIntersector::*how)() = &IKwCurveIntersector::computeBounded) {
  if (!first || !second) return false;
  intersector.setFirstOperand(first);
  intersector.setSecondOperand(second);
  return (intersector.*how)() == S_OK;
}

// Measures each result against the unextended curve, so a point on it counts as 0. Distances of 0,
// 30 and 250 give 250; no results give 0.
double distanceToFarthestResult(IKwCurveIntersector& intersector, IKwDbCurve& curve) {
  double farthest = 0;
  const long count = fetchValue(&intersector, &IKwCurveIntersector::getResultCount);
  for (long i = 0; i < count; ++i) {
    Ref<IKwIntersection> result;
    intersector.getResultItem(i, result.put());
    double param = 0;
    double distance = 0;
    Ref<IKwGePoint3d> closest;
    curve.closestPointOnCurve(fetch(result, &IKwIntersection::getPoint).get(), &param, closest.put(), &distance);
    farthest = std::max(farthest, distance);
  }
  return farthest;
}

void computeWithFirstExtended(IKwCurveIntersector& intersector, IKwDbCurve* first, IKwDbCurve* second) {
  if (!compute(intersector, extended(first).get(), second) || !answersAny<IKwDbLine>(first)) return;
  // A line that is no longer than it has to be gives more exact points.
  const double reach = distanceToFarthestResult(intersector, *first);
  // With the farthest result 250 away, the line is calculated again with a length of 260. A reach
  // of 0 means that the results lie on the line itself, and one of 1e6 or more could not be served
  // by a shorter line.
  if (reach > 0 && reach < kExtension)
    compute(intersector, lengthened(first, reach + kReextensionMargin).get(), second);
}

void appendNewResults(IKwCurveIntersector& intersector, ZynArray<ZynGePoint3d>& points) {
  constexpr long kFew = 16;
  Ref<IKwGePointArray> results;
  long count = 0;
  intersector.getResultList(results.put(), &count);
  if (!results) return;
  // Few points are compared pair by pair, counting old and new together: 10 known and 6 new still
  // go this way, 17 in all use the grid. Appended points take part in the later comparisons, so
  // repeats among the results drop out too.
  if (points.length() + count <= kFew) {
    for (int i = 0; i < count; ++i) {
      const ZynGePoint3d result = pointIn(*results, i);
      const auto isResult = [&](const ZynGePoint3d& known) { return liesAt(known, result); };
      if (std::none_of(points.begin(), points.end(), isResult)) points.append(result);
    }
    return;
  }
  // A point that lies at another is within the tolerance of it, and so within half a cell.
  PlaneGrid<ZynGePoint3d> known(2 * ZynGeContext::gTol.equalPoint());
  for (const ZynGePoint3d& point : points) known.add(point.x, point.y, point);
  for (int i = 0; i < count; ++i) {
    const ZynGePoint3d result = pointIn(*results, i);
    // The grid sorts by x and y alone. The full distance test in liesAt still decides, so points
    // at different heights above one place both stay.
    if (known.anyNear(result.x, result.y, [&](const ZynGePoint3d& other) { return liesAt(other, result); })) continue;
    points.append(result);
    known.add(result.x, result.y, result);
  }
}

}  // namespace

Plenk::ErrorStatus ZynDbCurve::intersectWith(const ZynDbEntity* other, ZynDb::Intersect mode,
                                             ZynArray<ZynGePoint3d>& points, int, int) const {
  const CurveAccess first = reading<IKwDbCurve>(*this);
  const auto second = implementationAs<IKwDbCurve>(other);
  const auto intersector = createCurveIntersector();
  if (!first || !second || !intersector) return Plenk::kNotAvailable;

  switch (mode) {
    case ZynDb::kIntersectAsIs:
      compute(*intersector, first.get(), second.get());
      break;
    case ZynDb::kIntersectExtendThis:
      computeWithFirstExtended(*intersector, first.get(), second.get());
      break;
    case ZynDb::kIntersectExtendOther:
      // The second curve is extended without the shorter second pass that a first line gets.
      compute(*intersector, first.get(), extended(second.get()).get());
      break;
    case ZynDb::kIntersectExtendBoth:
      compute(*intersector, first.get(), second.get(), &IKwCurveIntersector::computeExtended);
      break;
  }
  appendNewResults(*intersector, points);
  return Plenk::kOk;
}
