// Geometry through the public classes. Times are for one question, or for one vertex.

#include <cmath>

#include <zyndb/arc.h>
#include <zyndb/polyline.h>
#include <zyndb/spline.h>

#include "bench/drawing.h"
#include "bench/harness.h"

namespace {

constexpr int kQuestions = 20'000;
constexpr int kFitPoints = 20;
constexpr int kVertices = 100'000;

/// Each question is asked with another share, from 0 to 1.
double secondsPerQuestion(auto ask) {
  return secondsEach(kQuestions, [&] {
    for (int i = 0; i < kQuestions; ++i) ask(1.0 * i / kQuestions);
  });
}

/// A wave 190 long and 20 high, which crosses the x axis six times.
ZynDbSpline wave() {
  ZynArray<ZynGePoint3d> points;
  // The last x is 19 * 10 = 190. The sine's argument runs from 0.5 to 19.5 and passes the
  // multiples of pi from pi to 6 pi (18.85), which gives the six crossings that lineWithSpline
  // expects.
  for (int i = 0; i < kFitPoints; ++i) points.append({10.0 * i, 10 * std::sin(i + 0.5), 0});
  return ZynDbSpline(points);
}

double intersect(const ZynDbCurve& curve, const ZynDbLine& line, int expected) {
  ZynArray<ZynGePoint3d> points;
  return secondsPerQuestion([&](double) {
    // One array serves all the questions, so it is emptied before each; the count checked below is
    // then of this question's points alone.
    points.setLogicalLength(0);
    check(line.intersectWith(&curve, ZynDb::kIntersectAsIs, points));
    check(points.length() == expected);
  });
}

double lineWithArc() {
  const zynhost::Application host;
  // The line meets the circle near x = 8.4 and x = -8.9, at about 0.57 and 2.67 radians, both
  // between the arc's ends at 0.1 and 3, hence two points.
  return intersect(ZynDbArc({0, 0, 0}, 10, 0.1, 3), ZynDbLine({-20, 4, 0}, {20, 6, 0}), 2);
}

double lineWithSpline() {
  const zynhost::Application host;
  return intersect(wave(), ZynDbLine({-10, -1, 0}, {200, 1, 0}), 6);
}

double closestPoint() {
  const zynhost::Application host;
  const ZynDbSpline spline = wave();
  ZynGePoint3d closest;
  return secondsPerQuestion([&](double share) {
    check(spline.getClosestPointTo({190 * share, 15 * std::sin(1000 * share), 0}, closest));
  });
}

double pointAtDistance() {
  const zynhost::Application host;
  const ZynDbSpline spline = wave();
  double length = 0;
  // The length is taken once, before the clock starts. Shares stay below 1, so no distance asked
  // for reaches it.
  check(spline.getDistAtParam(1, length));
  ZynGePoint3d point;
  return secondsPerQuestion([&](double share) { check(spline.getPointAtDist(length * share, point)); });
}

/// A zigzag between heights 0 and 1, crossed at half height by a line along it: one crossing a segment.
double crossZigzag(int crossings) {
  const zynhost::Application host;
  ZynDbPolyline zigzag;
  for (int i = 0; i <= crossings; ++i) check(zigzag.addVertexAt(i, {1.0 * i, 1.0 * (i % 2)}));
  // Segment i is crossed at x = i + 0.5. The line reaches one unit past the zigzag at both ends,
  // so the first and last segments are crossed too.
  const ZynDbLine line({-1, 0.5, 0}, {crossings + 1.0, 0.5, 0});
  ZynArray<ZynGePoint3d> points;
  return secondsEach(crossings, [&] {
    check(line.intersectWith(&zigzag, ZynDb::kIntersectAsIs, points));
    check(points.length() == crossings);
  });
}

/// A wave through the points, cut at every tenth of them. Times are for one piece, which the caller deletes.
double splitWave(int fitPoints) {
  const zynhost::Application host;
  ZynArray<ZynGePoint3d> points;
  for (int i = 0; i < fitPoints; ++i) points.append({10.0 * i, 10 * std::sin(i + 0.5), 0});
  const ZynDbSpline spline(points);
  ZynArray<ZynGePoint3d> cuts;
  // Cuts fall at points 10, 20 and so on, short of the end: 200 points give 19 cuts and so 20
  // pieces, which is fitPoints / 10.
  for (int i = 10; i < fitPoints; i += 10) cuts.append(points[i]);
  ZynArray<void*> pieces;
  return secondsEach(fitPoints / 10, [&] {
    check(spline.getSplitCurves(cuts, pieces));
    check(pieces.length() == fitPoints / 10);
    // The array holds void pointers, which need their class back before they can be deleted. The
    // deletion is inside the timed action, so it counts.
    for (void* piece : pieces) delete static_cast<ZynDbCurve*>(piece);
  });
}

double appendVertices(int count) {
  const zynhost::Application host;
  ZynDbPolyline polyline;
  return secondsEach(count, [&] {
    for (int i = 0; i < count; ++i) check(polyline.addVertexAt(polyline.numVerts(), {1.0 * i, 1.0 * (i % 2)}));
  });
}

// Initialising this array registers the benchmarks. The first four are measured against one line
// appended to the floor, the last three against the same work at an eighth or a tenth of the size,
// where a ratio near 1 means that the time for one item does not grow with the count.
const bool registered[] = {
    compare("curves/line with arc", lineWithArc, 6),
    compare("curves/line with spline", lineWithSpline, 60),
    compare("curves/closest point on a spline", closestPoint, 25),
    compare("curves/point at a distance on a spline", pointAtDistance, 35),
    compare("curves/append 100,000 vertices", [] { return appendVertices(kVertices); }, 1.5,
            {"one of 10,000", [] { return appendVertices(kVertices / 10); }}),
    compare("curves/a line across a zigzag, for each of 8,000 crossings", [] { return crossZigzag(8'000); }, 1.5,
            {"one of 1,000", [] { return crossZigzag(1'000); }}),
    compare("curves/a spline through 2,000 points cut into 200 pieces, for each", [] { return splitWave(2'000); }, 2,
            {"one of 20 from 200 points", [] { return splitWave(200); }}),
};

}  // namespace
