/*
 * Checks how hatches fill their loops, with pattern lines or solidly. A hatch is given loops of
 * curves from the drawing, then a pattern, and then evaluateHatch() makes the lines. The tests
 * explode it into pieces and add up the line lengths, which exposes a wrong gap or a doubled line
 * as a wrong sum. Solid fills have no lines, so those are judged by the picture or by the solid
 * they explode into. Expected sums rest on the level pattern, whose lines lie at multiples of
 * three.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>

#include <zyndb/arc.h>
#include <zyndb/circle.h>
#include <zyndb/ellipse.h>
#include <zyndb/hatch.h>
#include <zyndb/line.h>
#include <zyndb/plain_entities.h>
#include <zyndb/point.h>
#include <zyndb/polyline.h>
#include <zyndb/spline.h>
#include <zynhost/file_system.h>

#include "tests/support/drawing_test.h"
#include "tests/support/shapes.h"

namespace {

using std::numbers::pi;

// Builds loops from lines in the drawing and measures the hatch made from them.
class HatchTest : public DrawingTest {
 protected:
  /// Four lines, out of order and running either way.
  static ZynArray<ZynDbObjectId> square(double from, double to) {
    ZynArray<ZynDbObjectId> sides;
    // The bottom and the top come first and share no corner, so the loop can't be formed by
    // chaining the sides as listed.
    sides.append(append(new ZynDbLine({from, from, 0}, {to, from, 0})));
    sides.append(append(new ZynDbLine({from, to, 0}, {to, to, 0})));
    sides.append(append(new ZynDbLine({to, to, 0}, {to, from, 0})));
    sides.append(append(new ZynDbLine({from, from, 0}, {from, to, 0})));
    return sides;
  }

  // Takes a hatch from empty to evaluated. The order matters: evaluation needs both the boundary
  // and the pattern.
  static void cover(ZynDbHatch& hatch, const wchar_t* pattern, double from, double to) {
    EXPECT_EQ(hatch.appendLoop(0, square(from, to)), kOk);
    EXPECT_EQ(hatch.setPattern(ZynDbHatch::kStandardPattern, pattern), kOk);
    EXPECT_EQ(hatch.evaluateHatch(true), kOk);
  }

  /// The sides between the corners, in their order and round to the first.
  static ZynArray<ZynDbObjectId> outline(const std::vector<ZynGePoint3d>& corners) {
    ZynArray<ZynDbObjectId> sides;
    for (std::size_t i = 0; i < corners.size(); ++i) {
      // The remainder leads from the last corner back to the first, which closes the loop.
      sides.append(append(new ZynDbLine(corners[i], corners[(i + 1) % corners.size()])));
    }
    return sides;
  }

  /// The whole area within the loops, hatched by level lines three apart.
  static double wholeAreaInk(const std::vector<ZynArray<ZynDbObjectId>>& loops) {
    ZynDbHatch hatch;
    for (const auto& loop : loops) EXPECT_EQ(hatch.appendLoop(0, loop), kOk);
    EXPECT_EQ(hatch.setHatchStyle(ZynDbHatch::kWholeArea), kOk);
    EXPECT_EQ(hatch.setPattern(ZynDbHatch::kStandardPattern, L"level"), kOk);
    EXPECT_EQ(hatch.evaluateHatch(true), kOk);
    return inkOf(hatch);
  }

  // Adds up the lengths of the lines that the hatch explodes into.
  static double inkOf(const ZynDbHatch& hatch) {
    double length = 0;
    for (const auto& line : piecesOf<ZynDbLine>(hatch)) length += line->startPoint().distanceTo(line->endPoint());
    return length;
  }
};

TEST_F(HatchTest, CoversIslandsAsItsStyleSays) {
  ZynDbHatch hatch;
  cover(hatch, L"level", 1, 29);  // nine lines, at y = 3 to 27
  hatch.appendLoop(0, square(7, 23));
  hatch.appendLoop(0, square(13, 17));

  // Each line is 28 long. The middle square takes 16 from each of the five lines at y = 9 to 21,
  // and the inner one gives 4 back at y = 15: 252 - 80 + 4 = 176.
  EXPECT_NEAR(inkOf(hatch), 9 * 28 - 5 * 16 + 4, 1e-9);
  // A new style shows in the pieces without another evaluateHatch().
  hatch.setHatchStyle(ZynDbHatch::kOutermostArea);
  EXPECT_NEAR(inkOf(hatch), 9 * 28 - 5 * 16, 1e-9);
  hatch.setHatchStyle(ZynDbHatch::kWholeArea);
  EXPECT_NEAR(inkOf(hatch), 9 * 28, 1e-9);
  EXPECT_TRUE(hasExtents(hatch, {1, 1, 0}, {29, 29, 0}));

  // The lines now stand upright and 15 apart. Of x = 0, 15 and 30 just 15 lies between 1 and 29,
  // and the elevation becomes its z.
  hatch.setPatternAngle(pi / 2);
  hatch.setPatternScale(5);
  hatch.setElevation(2);
  const auto lines = piecesOf<ZynDbLine>(hatch);
  ASSERT_EQ(lines.size(), 1U);
  EXPECT_TRUE(isNear(lines[0]->startPoint(), {15, 1, 2}));
}

TEST_F(HatchTest, TheWholeAreaCoversLoopsThatOverlapOnce) {
  // Nine lines, at y = 3 to 27; the three from 12 to 18 cross the overlap between x = 11 and 19.
  ZynDbHatch hatch;
  cover(hatch, L"level", 1, 19);
  hatch.appendLoop(0, square(11, 29));
  // The same two loops as a solid fill, whose style shows as the fill rule in the picture.
  auto* fill = new ZynDbHatch(nullptr, 1);
  fill->appendLoop(0, square(1, 19));
  fill->appendLoop(0, square(11, 29));
  const ZynDbObjectId fillId = append(fill);

  // Six lines cross one square alone, 18 long each. The other three span both, from 1 to 29: 28
  // when the whole area counts, or 20 when the overlap of 8 is left out. Neither square lies
  // inside the other, so the outermost style gives the same as every second area.
  for (const auto& [style, ink, rule] : {std::tuple{ZynDbHatch::kEverySecondArea, 6 * 18 + 3 * 20, "evenodd"},
                                         {ZynDbHatch::kOutermostArea, 6 * 18 + 3 * 20, "evenodd"},
                                         {ZynDbHatch::kWholeArea, 6 * 18 + 3 * 28, "nonzero"}}) {
    hatch.setHatchStyle(style);
    open<ZynDbHatch>(fillId, kOpenForWrite).setHatchStyle(style);
    EXPECT_NEAR(inkOf(hatch), ink, 1e-9) << style;
    EXPECT_THAT(picture(), testing::HasSubstr(std::string("fill-rule=\"") + rule)) << style;
  }
}

TEST_F(HatchTest, TheWholeAreaIsAllThatItsLoopsEncloseHoweverTheyAreGiven) {
  // A bar across the notch of a U, given from a corner inside the left arm: the lines at y = 3 to 18 cross the U, at
  // 21 and 24 its arms, at 27 to 54 the bar and the arms, which it joins, and at 57 and 60 the arms again.
  const auto u = outline({{0, 0, 0},
                          {100, 0, 0},
                          {100, 60.5, 0},
                          {70, 60.5, 0},
                          {70, 20.5, 0},
                          {30, 20.5, 0},
                          {30, 60.5, 0},
                          {0, 60.5, 0}});
  const auto bar = outline({{10, 55.5, 0}, {10, 25.5, 0}, {90, 25.5, 0}, {90, 55.5, 0}});
  // The arms are 30 wide each, so a line across both has 60 of ink. The bar reaches from 10 to 90
  // and overlaps both arms, so together they make one run of 100. The sum is 600 + 120 + 1000 +
  // 120 = 1840.
  EXPECT_NEAR(wholeAreaInk({u, bar}), 6 * 100 + 2 * 60 + 10 * 100 + 2 * 60, 1e-9);
  // The order in which the loops are given must not change the area.
  EXPECT_NEAR(wholeAreaInk({bar, u}), 6 * 100 + 2 * 60 + 10 * 100 + 2 * 60, 1e-9);

  // A star drawn as one loop, from tip to tip, covers what its outline covers: its middle too.
  const auto around = [](double reach, double tenths) {
    // Counts tenths of a full turn, anticlockwise from the top.
    const double angle = pi / 2 + 0.2 * pi * tenths;
    return ZynGePoint3d(50 + reach * std::cos(angle), 50 + reach * std::sin(angle), 0);
  };
  std::vector<ZynGePoint3d> tips, corners;
  // Goes on by four tenths each time and so passes over the neighbouring tip, which makes the
  // sides cross one another.
  for (const int tip : {0, 4, 8, 2, 6}) tips.push_back(around(40.3, tip));
  // Between two tips, the corner where the lines from them cross.
  for (int corner = 0; corner < 10; ++corner) {
    // A side joins tips 144 degrees apart, so it runs 40.3 * cos(72°) from the centre. The inner
    // corner lies on it, 36 degrees away from its nearest point, hence the division by cos(36°):
    // about 15.39.
    corners.push_back(around(corner % 2 == 0 ? 40.3 : 40.3 * std::cos(0.4 * pi) / std::cos(0.2 * pi), corner));
  }
  // The sides wind twice round the middle, so a rule that counts odd and even would leave it
  // empty.
  EXPECT_NEAR(wholeAreaInk({outline(tips)}), wholeAreaInk({outline(corners)}), 1e-9);
}

TEST_F(HatchTest, TakesItsLinesAlongWhenTransformed) {
  ZynDbHatch hatch;
  cover(hatch, L"ALTERNATE", 1, 20);
  // A tilted pattern is not its own mirror image, so a transform that forgot the angle would show.
  hatch.setPatternAngle(0.2);
  ZynGeMatrix3d mirror;
  mirror(0, 0) = -1;
  // The matrices add up: each one acts on the hatch as the previous one left it, and before is
  // taken anew for each.
  for (const ZynGeMatrix3d& matrix : {ZynGeMatrix3d::translation({1.3, 0.4, 2}), mirror,
                                      ZynGeMatrix3d::rotation(2, {5, 3, 0}), ZynGeMatrix3d::scaling(3, {1, 2, 0})}) {
    const auto before = piecesOf<ZynDbLine>(hatch);
    ASSERT_EQ(hatch.transformBy(matrix), kOk);
    const auto after = piecesOf<ZynDbLine>(hatch);
    ASSERT_EQ(after.size(), before.size());
    for (const auto& line : before) {
      // Each old line is moved on its own and must then be found among the new ones. They may come
      // in another order, but each keeps its start and its end.
      line->transformBy(matrix);
      EXPECT_TRUE(std::ranges::any_of(after, [&](const auto& other) {
        return isNear(other->startPoint(), line->startPoint()) && isNear(other->endPoint(), line->endPoint());
      }));
    }
  }
}

TEST_F(HatchTest, RefusesMoreThanAHundredThousandLines) {
  ZynDbHatch hatch;
  cover(hatch, L"LEVEL", 1, 4);
  ZynDbHatch exact;
  // Multiples of three from 3 to 300,000 make exactly 100,000 lines, the most that is accepted.
  exact.appendLoop(0, square(1, 300'001));
  exact.setPattern(ZynDbHatch::kStandardPattern, L"LEVEL");
  EXPECT_EQ(exact.evaluateHatch(true), kOk);
  // Adds a single line, at y = 300,003, and so goes one over the limit.
  exact.appendLoop(0, square(300'002, 300'004));
  EXPECT_EQ(exact.evaluateHatch(true), Plenk::kTooManyHatchLines);

  // Scales that give far too many lines, or no usable spacing at all, end in the same status.
  for (const double scale : {1e-12, 0.0, std::nan(""), std::numeric_limits<double>::infinity()}) {
    hatch.setPatternScale(scale);
    EXPECT_EQ(hatch.evaluateHatch(true), Plenk::kTooManyHatchLines) << scale;
    // With false the call succeeds, but the hatch is left without lines.
    EXPECT_EQ(hatch.evaluateHatch(false), kOk);
    EXPECT_TRUE(piecesOf(hatch).empty());
  }
  // A huge but finite spacing is not refused; it merely puts no line between y = 1 and 4.
  hatch.setPatternScale(std::numeric_limits<double>::max());
  EXPECT_TRUE(piecesOf(hatch).empty());
}

TEST_F(HatchTest, FailsWithoutItsPatternAndKeepsTheOneItHas) {
  // Answers for any path with the same contents, or with nothing, as if the file were absent.
  struct OneFile : zynhost::FileSystem {
    std::optional<std::string> read(const Path&) override { return contents; }
    std::optional<std::string> contents;
  } files;
  ZynDbHatch hatch;
  cover(hatch, L"LEVEL", 1, 8);

  host.setFileSystem(files);
  // No file, a file without the pattern, and a file whose pattern can't be parsed.
  for (const auto& contents : {std::optional<std::string>(), {"*OTHER\n0,0,0,0,1\n"}, {"*LEVEL\n0,0,x\n"}}) {
    // The host refers to files and holds no copy, so this takes effect at once.
    files.contents = contents;
    EXPECT_EQ(hatch.evaluateHatch(false), Plenk::kNotAvailable);
    // The lines at y = 3 and 6 from the earlier evaluation survive each failure.
    EXPECT_EQ(piecesOf<ZynDbLine>(hatch).size(), 2U);
  }
  // Must come before files goes out of scope, as the host still refers to it.
  host.setFileSystem(zynhost::FileSystem::real());
  hatch.setPattern(ZynDbHatch::kStandardPattern, L"OTHER");
  // Once another pattern is named, the lines of the old one are gone.
  EXPECT_TRUE(piecesOf(hatch).empty());
}

TEST_F(HatchTest, TakesALoopOnlyOfCurves) {
  ZynDbHatch hatch;
  const double far = std::numeric_limits<double>::infinity();
  // A null id, an entity that is not a curve, and a line without a finite end. Each spoils the
  // loop even though the four sides beside it are sound.
  for (const ZynDbObjectId unfit :
       {ZynDbObjectId(), append(new ZynDbPoint), append(new ZynDbLine({0, 0, 0}, {far, 0, 0}))}) {
    ZynArray<ZynDbObjectId> ids = square(0, 1);
    ids.append(unfit);
    EXPECT_EQ(hatch.appendLoop(0, ids), Plenk::kNotAvailable);
  }
  // A loop of no curves is accepted and counted. The count of 1 also shows that the refused loops
  // left nothing behind.
  EXPECT_EQ(hatch.appendLoop(0, {}), kOk);
  EXPECT_EQ(hatch.numLoops(), 1);
}

TEST_F(HatchTest, KeepsEverythingThroughAFile) {
  auto* hatch = new ZynDbHatch;
  ZynGePoint3d picked;
  // Before a pick point is set there is none to give.
  EXPECT_EQ(hatch->GetPickPt(&picked), Plenk::kNotAvailable);
  cover(*hatch, L"LIQUID", 0, 20);
  hatch->transformBy(ZynGeMatrix3d::translation({0.5, 0.7, 0}));
  // Replaces the pattern by one of another type. The name is kept in the case given here, which
  // the reading back checks.
  hatch->setPattern(ZynDbHatch::kOwnPattern, L"Liquid");
  hatch->setPatternAngle(pi / 2);
  hatch->setPatternScale(1.5);
  hatch->setElevation(5);
  hatch->setNormal({0, 0, -1});
  hatch->setAssociative(true);
  hatch->setHatchStyle(ZynDbHatch::kWholeArea);
  hatch->SetPickPt({1, 2, 3});
  hatch->AddPickPt({4, 5, 6});
  const ZynDbObjectId id = append(hatch);
  const std::string before = picture();

  saveAndReadBack();
  // Comparing the pictures covers the loops and lines, which the single values below do not.
  EXPECT_EQ(picture(), before);
  const auto& read = open<ZynDbHatch>(sameHandle(id));
  EXPECT_STREQ(read.patternName(), L"Liquid");
  EXPECT_EQ(read.patternType(), ZynDbHatch::kOwnPattern);
  EXPECT_EQ(read.patternAngle(), pi / 2);
  EXPECT_EQ(read.patternScale(), 1.5);
  EXPECT_EQ(read.elevation(), 5);
  EXPECT_EQ(read.normal(), ZynGeVector3d(0, 0, -1));
  EXPECT_TRUE(read.associative());
  EXPECT_EQ(read.hatchStyle(), ZynDbHatch::kWholeArea);
  ZynArray<ZynGePoint3d> points;
  read.GetPickPt(&picked);
  points.append(picked);
  // The array already holds the first point, and the result has to contain each point once.
  read.GetPickPts(points);
  EXPECT_EQ(std::vector(points.begin(), points.end()), (std::vector<ZynGePoint3d>{{1, 2, 3}, {4, 5, 6}}));
}

TEST_F(HatchTest, KeepsLoopsOfEveryKindOfCurveExactly) {
  auto* rounded = new ZynDbPolyline;
  for (const ZynGePoint2d corner : {ZynGePoint2d(0, 0), {80, 0}, {80, 40}, {0, 40}}) {
    // Only the corner at (80, 0) has a bulge. Half the chord is 20, so the arc swells by 0.5 * 20
    // = 10 and the outline reaches x = 90, as the extents below expect.
    rounded->addVertexAt(rounded->numVerts(), corner, corner.x == 80 && corner.y == 0 ? 0.5 : 0);
  }
  rounded->setClosed(1);
  const ZynArray<ZynDbObjectId> loops[] = {
      {append(rounded)},
      {append(new ZynDbCircle({15, 20, 0}, {0, 0, 1}, 8))},
      {append(new ZynDbEllipse({40, 20, 0}, {0, 0, 1}, {5, 10, 0}, 0.5))},
      {append(new ZynDbArc({68, 20, 0}, 10, 0, pi)), append(new ZynDbSpline({{58, 20, 0}, {66, 9, 0}, {78, 20, 0}}))},
  };
  // Once with a pattern and once solid, with the second moved up by 50 so that the two stand
  // apart.
  for (const int solid : {0, 1}) {
    auto* hatch = new ZynDbHatch(nullptr, solid);
    for (const auto& loop : loops) EXPECT_EQ(hatch->appendLoop(0, loop), kOk);
    hatch->setPattern(ZynDbHatch::kStandardPattern, L"SECTION");
    // The status is not compared, since a solid fill answers kInvalidInput here.
    hatch->evaluateHatch(true);
    hatch->transformBy(ZynGeMatrix3d::translation({0, 50.0 * solid, 0}));
    EXPECT_TRUE(hasExtents(*hatch, {0, 50.0 * solid, 0}, {90, 40 + 50.0 * solid, 0}));
    append(hatch);
  }
  const std::string before = picture();
  saveAndReadBack();
  EXPECT_EQ(picture(), before);
}

TEST_F(HatchTest, ASolidFillStaysAHatchWithoutAPattern) {
  auto* fill = new ZynDbHatch(nullptr, 1);
  EXPECT_EQ(fill->appendLoop(0, square(2, 6)), kOk);
  const ZynDbObjectId id = append(fill);

  saveAndReadBack();
  auto& read = open<ZynDbHatch>(sameHandle(id));
  GUID classId;
  read.getClassID(&classId);
  // The object is still a hatch in C++, but it gives the class id of a solid to whoever asks.
  EXPECT_EQ(classId, ZynDbSolid::desc()->classId());
  EXPECT_TRUE(read.isSolidFill() && !read.isHatch());
  EXPECT_EQ(read.patternName(), nullptr);
  // A solid fill has no pattern to scale, so pattern calls fail and leave it as it is.
  EXPECT_EQ(read.setPatternScale(2), Plenk::kNotAvailable);
  EXPECT_EQ(read.evaluateHatch(true), Plenk::kInvalidInput);

  const auto solids = piecesOf(read);
  ASSERT_EQ(solids.size(), 1U);
  EXPECT_TRUE(ZynDbSolid::cast(solids[0].get()));
  EXPECT_TRUE(hasExtents(*solids[0], {2, 2, 0}, {6, 6, 0}));
}

}  // namespace
