/*
 * Tests how getSplitCurves cuts lines, splines, circles, rays and construction lines at points or
 * parameters. The split helper takes ownership of the pieces, and runs compares where each one
 * starts and ends. Cuts come unsorted, repeated, off the curve or at its ends, while the pieces
 * must follow the curve's own direction. For an endless piece, the end point compared is the one a
 * unit from its start.
 */
#include "tests/entities/curve_samples.h"

namespace {

using namespace curve_samples;

class SplittingTest : public DrawingTest {
 protected:
  ZynDbLine line{{0, 0, 0}, {10, 0, 5}};
  ZynDbCircle circle{{0, 0, 0}, kUp, 1};
  // Passed to calls that are expected to fail.
  ZynArray<void*> untouched;
};

TEST_F(SplittingTest, PiecesComeInOrderWhateverThePoints) {
  // Reversed, repeated, at an end, and beyond it.
  const auto pieces = split(line, Points{{8, 0, 4}, {10, 0, 5}, {2, 0, 1}, {8, 0, 4}, {20, 0, 10}});
  ASSERT_EQ(pieces.size(), 3U);
  EXPECT_TRUE(runs(*pieces[0], {0, 0, 0}, {2, 0, 1}));
  EXPECT_TRUE(runs(*pieces[1], {2, 0, 1}, {8, 0, 4}));
  EXPECT_TRUE(runs(*pieces[2], {8, 0, 4}, {10, 0, 5}));
  // A line along z has no length when seen from above, yet it is cut like the others.
  EXPECT_EQ(split(ZynDbLine({0, 0, 0}, {0, 0, 5}), Params{0.5}).size(), 2U);
}

TEST_F(SplittingTest, ASplineCutAtManyPointsRunsFromCutToCutOnTheSameCurve) {
  Points fit;
  for (int i = 0; i <= 40; ++i) fit.append({1.0 * i, std::sin(0.7 * i), 3});
  const ZynDbSpline spline(fit);
  Points cuts;
  // Nine cuts from 36 down to 4, against the direction of the curve, make ten pieces of four
  // intervals each.
  for (int i = 36; i > 0; i -= 4) cuts.append(fit[i]);
  cuts.append(fit[20]);  // twice, which cuts nothing more
  const auto pieces = split(spline, cuts);
  ASSERT_EQ(pieces.size(), 10U);
  double length = 0;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    EXPECT_TRUE(runs(*pieces[i], fit[4 * i], fit[4 * i + 4])) << i;
    ZynGePoint3d onSpline;
    // A piece could have the right ends and still bulge differently, so its middle must lie on the
    // spline, and the lengths must add up.
    ASSERT_EQ(spline.getClosestPointTo(pointAt(*pieces[i], 0.5), onSpline), kOk);
    EXPECT_TRUE(isNear(onSpline, pointAt(*pieces[i], 0.5))) << i;
    length += lengthOf(*pieces[i]);
  }
  EXPECT_NEAR(length, lengthOf(spline), 1e-6);
}

TEST_F(SplittingTest, EndsCutNothing) {
  for (const Params& ends : {Params{0}, Params{1}, Params{1, 0}}) {
    const auto pieces = split(line, ends);
    ASSERT_EQ(pieces.size(), 1U);
    EXPECT_TRUE(runs(*pieces[0], {0, 0, 0}, {10, 0, 5}));
  }
  // One end given twice yields no piece at all, while both ends together yield the whole line.
  EXPECT_TRUE(split(line, Params{0, 0}).empty());
  // One parameter beyond the end rejects the whole call, although 0.5 alone would cut.
  EXPECT_EQ(line.getSplitCurves(Params{0.5, 1.5}, untouched), Plenk::kInvalidInput);
  EXPECT_TRUE(untouched.isEmpty());
}

TEST_F(SplittingTest, ACircleIsCutAtItsSeamOnlyOnRequest) {
  circle.setColorIndex(3);
  // The second list names the joints in order, one more than there are arcs. Cuts at 0.75 and 0.25
  // give arcs from 0.25 to 0.75 and from there across the seam back to 0.25. Parameter 1 is the
  // same place as 0.
  const std::pair<Params, std::vector<double>> cases[] = {
      {{0.75, 0.25}, {0.25, 0.75, 0.25}},
      {{0, 0.5}, {0, 0.5, 0}},
      {{0.5, 1, 0.25}, {0, 0.25, 0.5, 0}},
      {{0.1, 0.2, 0.3}, {0.1, 0.2, 0.3, 0.1}},
  };
  for (const auto& [params, joints] : cases) {
    const auto arcs = split(circle, params);
    ASSERT_EQ(arcs.size() + 1, joints.size());
    for (std::size_t i = 0; i < arcs.size(); ++i) {
      EXPECT_EQ(arcs[i]->isA(), ZynDbArc::desc());
      EXPECT_EQ(arcs[i]->colorIndex(), 3);
      EXPECT_TRUE(runs(*arcs[i], pointAt(circle, joints[i]), pointAt(circle, joints[i + 1])));
    }
  }
}

TEST_F(SplittingTest, ACircleLeavesTheCallersCurvesAlone) {
  ZynArray<void*> curves{new ZynDbLine, new ZynDbLine};
  // A single cut leaves a full circle, so a circle comes back; two cuts make two arcs. New curves
  // go behind those already in the array.
  circle.getSplitCurves(Params{0.3}, curves);
  circle.getSplitCurves(Params{0.3, 0.6}, curves);
  std::vector<const ZynClass*> classes;
  for (const auto& curve : own(curves)) classes.push_back(curve->isA());
  EXPECT_EQ(classes, (std::vector<const ZynClass*>{ZynDbLine::desc(), ZynDbLine::desc(), ZynDbCircle::desc(),
                                                   ZynDbArc::desc(), ZynDbArc::desc()}));
}

TEST_F(SplittingTest, ARayFallsIntoLinesAndARay) {
  auto ray = endless<ZynDbRay>({0, 0, 2}, {3, 0, 0});
  ray.setColorIndex(3);
  // The point (3, 1, 0) lies beside the ray and cuts at its nearest point (3, 0, 2). The base and
  // the point behind it cut nothing, which leaves cuts at 3 and 8.
  const auto pieces = split(ray, Points{{8, 0, 2}, {0, 0, 2}, {-4, 0, 2}, {3, 1, 0}});
  ASSERT_EQ(pieces.size(), 3U);
  EXPECT_TRUE(runs(*pieces[0], {0, 0, 2}, {3, 0, 2}));
  EXPECT_TRUE(runs(*pieces[1], {3, 0, 2}, {8, 0, 2}));
  EXPECT_TRUE(runs(*pieces[2], {8, 0, 2}, {9, 0, 2}));
  EXPECT_EQ(pieces[2]->isA(), ZynDbRay::desc());
  EXPECT_EQ(pieces[0]->colorIndex(), 3);

  EXPECT_EQ(split(ray, Params{0}).size(), 1U);
  // Without points an endless line has no pieces to give, and the call reports kNotAvailable.
  EXPECT_EQ(ray.getSplitCurves(Points{}, untouched), Plenk::kNotAvailable);
}

TEST_F(SplittingTest, AConstructionLineFallsIntoTwoRaysAndTheLinesBetween) {
  auto xline = endless<ZynDbXline>({0, 0, 0}, {1, 0, 0});
  xline.setColorIndex(3);
  const auto pieces = split(xline, Points{{4, 0, 0}, {-1, 7, 0}});
  ASSERT_EQ(pieces.size(), 3U);
  // The first ray starts at the lowest cut and points backwards, so its end lies at -2.
  EXPECT_TRUE(runs(*pieces[0], {-1, 0, 0}, {-2, 0, 0}));
  EXPECT_TRUE(runs(*pieces[1], {-1, 0, 0}, {4, 0, 0}));
  EXPECT_TRUE(runs(*pieces[2], {4, 0, 0}, {5, 0, 0}));
  EXPECT_EQ(pieces[0]->isA(), ZynDbRay::desc());
  EXPECT_EQ(pieces[2]->colorIndex(), 3);
  EXPECT_EQ(xline.getSplitCurves(Points{}, untouched), Plenk::kNotAvailable);
}

TEST_F(SplittingTest, AnEndlessLineIsCutOnceWherePointsFallTogether) {
  const auto ray = endless<ZynDbRay>({0, 0, 0}, {1, 0, 0});
  const auto xline = endless<ZynDbXline>({0, 0, 0}, {1, 0, 0});
  using Run = std::pair<ZynGePoint3d, ZynGePoint3d>;
  // Each case lists the expected start and end of its pieces. Points that fall on the same place
  // of the line must not leave a piece without length between them.
  const struct {
    const ZynDbCurve& curve;
    Points points;
    std::vector<Run> pieces;
  } cases[] = {
      {ray, {{5, 0, 0}, {5, 0, 0}}, {{{0, 0, 0}, {5, 0, 0}}, {{5, 0, 0}, {6, 0, 0}}}},
      // Beside the line, and closer than the equal-point tolerance.
      {ray, {{5, 0, 0}, {5, 3, 0}, {5 + 1e-7, 0, 0}}, {{{0, 0, 0}, {5, 0, 0}}, {{5, 0, 0}, {6, 0, 0}}}},
      {ray,
       {{8, 0, 0}, {3, 0, 0}, {8, 0, 0}},
       {{{0, 0, 0}, {3, 0, 0}}, {{3, 0, 0}, {8, 0, 0}}, {{8, 0, 0}, {9, 0, 0}}}},
      {xline, {{2, 0, 0}, {2, 0, 0}}, {{{2, 0, 0}, {1, 0, 0}}, {{2, 0, 0}, {3, 0, 0}}}},
      {xline,
       {{4, 0, 0}, {-1, 0, 0}, {4, 1, 0}, {-1, 0, 0}},
       {{{-1, 0, 0}, {-2, 0, 0}}, {{-1, 0, 0}, {4, 0, 0}}, {{4, 0, 0}, {5, 0, 0}}}},
  };
  for (const auto& [curve, points, expected] : cases) {
    // The member is a reference, so its address tells which of the two curves the case uses.
    SCOPED_TRACE(&curve == &ray ? "ray" : "construction line");
    const auto pieces = split(curve, points);
    ASSERT_EQ(pieces.size(), expected.size());
    for (std::size_t i = 0; i < pieces.size(); ++i)
      EXPECT_TRUE(runs(*pieces[i], expected[i].first, expected[i].second));
  }
}

}  // namespace
