/*
 * Builds test curves from a few numbers and turns calls with output parameters into functions that
 * return their answer. Most wrappers check the status with EXPECT_EQ, so a failed call marks the
 * test as failed but lets it run on with the value at hand.
 */
#pragma once

#include <cmath>
#include <initializer_list>
#include <memory>
#include <numbers>
#include <vector>

#include <zyndb/arc.h>
#include <zyndb/circle.h>
#include <zyndb/ellipse.h>
#include <zyndb/line.h>
#include <zyndb/polyline.h>
#include <zyndb/ray.h>
#include <zyndb/spline.h>

#include "tests/support/drawing_test.h"

// Curves in a few words, and their answers as values.
namespace curve_samples {

using std::numbers::pi;
inline constexpr ZynGeVector3d kUp{0, 0, 1};

using Points = ZynArray<ZynGePoint3d>;
using Params = ZynArray<double>;

struct Corner {
  double x;
  double y;
  // Left at 0, it makes the segment straight.
  double bulge = 0;
};

inline ZynDbPolyline polylineThrough(std::initializer_list<Corner> corners, bool closed = false) {
  ZynDbPolyline polyline;
  // Inserting at the current count appends, which keeps the corners in order.
  for (const Corner& corner : corners) polyline.addVertexAt(polyline.numVerts(), {corner.x, corner.y}, corner.bulge);
  polyline.setClosed(closed);
  return polyline;
}

// The direction need not have unit length: a ray given (3, 0, 0) still advances one unit per unit
// of distance.
template <class Endless>
Endless endless(const ZynGePoint3d& base, const ZynGeVector3d& direction) {
  Endless line;
  line.setBasePoint(base);
  line.setUnitDir(direction);
  return line;
}

inline ZynGePoint3d pointAt(const ZynDbCurve& curve, double param) {
  ZynGePoint3d point;
  EXPECT_EQ(curve.getPointAtParam(param, point), kOk);
  return point;
}

// Measures up to parameter 1, so it suits curves whose parameter ends there.
inline double lengthOf(const ZynDbCurve& curve) {
  double length = 0;
  EXPECT_EQ(curve.getDistAtParam(1, length), kOk);
  return length;
}

inline ::testing::AssertionResult runs(const ZynDbCurve& curve, const ZynGePoint3d& start, const ZynGePoint3d& end) {
  ZynGePoint3d first;
  ZynGePoint3d last;
  curve.getStartPoint(first);
  curve.getEndPoint(last);
  // When the start is off, the failed comparison is repeated to return its message.
  return isNear(first, start) ? isNear(last, end) : isNear(first, start);
}

// Takes points or parameters; the type picks the overload.
template <class Where>
std::vector<std::unique_ptr<ZynDbCurve>> split(const ZynDbCurve& curve, const Where& where) {
  ZynArray<void*> pieces;
  EXPECT_EQ(curve.getSplitCurves(where, pieces), kOk);
  return own<ZynDbCurve>(pieces);
}

/// Null when there is no parallel.
inline std::unique_ptr<ZynDbCurve> offset(const ZynDbCurve& curve, double distance) {
  ZynArray<void*> curves;
  const Plenk::ErrorStatus status = curve.getOffsetCurves(distance, curves);
  // Success must come with exactly one curve.
  EXPECT_EQ(status, curves.length() == 1 ? kOk : Plenk::kNotAvailable);
  return curves.isEmpty() ? nullptr : std::move(own<ZynDbCurve>(curves).front());
}

inline Points crossings(const ZynDbCurve& first, const ZynDbCurve& second,
                        ZynDb::Intersect mode = ZynDb::kIntersectAsIs) {
  Points points;
  EXPECT_EQ(first.intersectWith(&second, mode, points), kOk);
  return points;
}

}  // namespace curve_samples
