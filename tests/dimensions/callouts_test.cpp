/*
 * Each test builds a callout from a few points, then reads back its getters and the pieces it
 * draws, picked out by type through the shared helpers piecesOf, extentsOf and drawsLine. Most go
 * on to edit or transform the same object, so later checks depend on the state that earlier steps
 * left behind. The direction tests judge a drawn sign by its geometry alone: pointingOf finds
 * where a taper's triangle points, and signLeanOf with leanOf tells whether a slope's triangle
 * rises or falls. Both read all lines of the callout, so the leader line is switched off first.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include <zyndb/callouts.h>
#include <zyndb/dim_tolerance.h>
#include <zyndb/plain_entities.h>
#include <zyndb/ratio_dimensions.h>

#include "tests/dimensions/dimension_test.h"

namespace {

using std::numbers::pi;
using CalloutTest = DimensionTest;

// An arrowhead is recognised by its piece type, a solid; the tests use the count to tell a leader
// that points at something (1) from one that merely carries on (0).
std::size_t arrowheadsOf(const ZynDbEntity& entity) { return piecesOf<ZynDbSolid>(entity).size(); }

TEST_F(CalloutTest, ALeaderJoinsItsTextsAndSetsThemAstrideItsShoulder) {
  // A null second text leaves the first alone, while an empty one still adds the separator ^/, as
  // in X^/. An empty first text with a null second reads as (null).
  const wchar_t* const cases[][3] = {{L"X", L"Y", L"X^/Y"},
                                     {L"X", nullptr, L"X"},
                                     {L"X", L"", L"X^/"},
                                     {nullptr, L"Y", L"^/Y"},
                                     {L"", nullptr, L"(null)"}};
  for (const auto* texts : cases) EXPECT_EQ(takeArray(ZynDbDimLeader({}, {}, {}, texts[0], texts[1]).text()), texts[2]);

  ZynDbDimLeader leader({}, {at(1, 1)}, at(-20, 20), L"X", L"Y");
  leader.setLeaderPoints({at(5, 9), at(-20, 20)});
  EXPECT_EQ(leader.leaderPoints()[1], at(-20, 20));
  EXPECT_TRUE(drawsLine(leader, at(5, 9), at(-20, 20)));
  const auto lines = piecesOf<ZynDbText>(leader);
  ASSERT_EQ(lines.size(), 2U);
  // The leader runs from x = 5 to x = -20, so the text continues to the left and its right edge
  // stays below -20. The shoulder is at y = 20, with the first text above it and the second under
  // it.
  EXPECT_LT(extentsOf(*lines[0]).maxPoint().x, -20);
  EXPECT_GT(extentsOf(*lines[0]).minPoint().y, 20);
  EXPECT_LT(extentsOf(*lines[1]).maxPoint().y, 20);

  EXPECT_EQ(leader.setText(nullptr), kOk);
  EXPECT_EQ(takeArray(leader.dimensionText()), L"(null)");
  // Here the id of a layer is passed where a style belongs, and the leader ends up with no points
  // at all, not even the (2, 2) it was given.
  EXPECT_EQ(ZynDbDimLeader(at(1, 1), {at(2, 2)}, {}, L"X", L"", addLayer(L"No style")).leaderPoints().length(), 0);
}

TEST_F(CalloutTest, ALeadersToleranceStaysWholeAfterTheLineThatItFollows) {
  const CKwDbDimSymbolTolerance h6(0, L"h6", 0, -0.011, 1);
  // The tolerance follows the second text when there is one and the first otherwise. Its two
  // limits and the closing bracket are separate text pieces, listed in the order they are drawn.
  struct {
    const wchar_t* second;
    Texts above, below;
  } const cases[] = {{L"6H", {L"M8"}, {L"6Hh6(", L"0", L"-0.011", L")"}},
                     {nullptr, {L"M8h6(", L"0", L"-0.011", L")"}, {}}};
  for (const auto& each : cases) {
    ZynDbDimLeader leader({}, {}, at(30, 30), L"M8", each.second);
    leader.setDimensionTolerance(&h6);
    Texts above, below;
    double lineEnds[2] = {};
    for (const auto& piece : piecesOf<ZynDbText>(leader)) {
      const ZynDbExtents box = extentsOf(*piece);
      // The leader ends at y = 30, so a piece whose lower edge is higher than that belongs to the
      // text above the shoulder.
      const bool isAbove = box.minPoint().y > 30;
      Texts& side = isAbove ? above : below;
      // What follows a side's first text begins where that ends.
      if (side.empty()) lineEnds[isAbove] = box.maxPoint().x;
      // The first piece of a side is compared with itself, which holds trivially; only later ones
      // are tested against lineEnds. The push_back therefore has to come after this check.
      EXPECT_GE(box.minPoint().x, side.empty() ? box.minPoint().x : lineEnds[isAbove]);
      side.push_back(take(piece->textString()));
    }
    EXPECT_EQ(above, each.above);
    EXPECT_EQ(below, each.below);
  }
}

TEST_F(CalloutTest, ACoordinateCalloutsTextPointLiesItsWidthAndThreeBeyondTheEnd) {
  // Without a text the width is 0, and an end straight above the start counts as leading left: 5 -
  // 3 = 2.
  EXPECT_EQ(ZynDbDimCrdList(at(5, 0), at(5, 9)).textPosition(), at(2, 9));
  ZynDbDimCrdList callout(at(4, 0), at(5, 9), L"Dowel");
  const ZynDbExtents text = extentsOf(*piecesOf<ZynDbText>(callout).at(0));
  const double width = text.maxPoint().x - text.minPoint().x;
  // Going right from x = 4 to x = 5, the point is 5 + 3 + width. Moving the end to x = 15 shifts
  // it to 18 + width, which is also the right edge of the whole callout.
  EXPECT_TRUE(isNear(callout.textPosition(), at(8 + width, 9)));

  callout.setEndPoint(at(15, 19));
  EXPECT_TRUE(isNear(callout.textPosition(), at(18 + width, 19)));
  EXPECT_NEAR(extentsOf(callout).maxPoint().x, 18 + width, 1e-9);
  EXPECT_TRUE(drawsLine(callout, at(4, 0), at(15, 19)));
  callout.setLeaderLine(false);
  EXPECT_FALSE(drawsLine(callout, at(4, 0), at(15, 19)));
}

TEST_F(CalloutTest, ACenterHoleStandsAtThePointOfItsMannerOrElseAtTheOther) {
  const ZynDbDimCenterHole sign(1, true, 0, at(3, 4), L"A2");
  EXPECT_EQ(sign.dimPosition(), at(3, 4));
  EXPECT_EQ(sign.startPoint(), at(0, 0));
  EXPECT_EQ(arrowheadsOf(sign), 0U);

  ZynDbDimCenterHole hole(0, true, pi / 2, at(3, 4), L"A2");
  EXPECT_EQ(arrowheadsOf(hole), 1U);
  // The hole was made with manner 0 and no dimPosition was set, yet after the switch to manner 1
  // it still stands at (3, 4). Its line is 10.5 long at the angle pi / 2, hence the end at y =
  // 14.5.
  hole.setManner(1);
  EXPECT_TRUE(drawsLine(hole, at(3, 4), at(3, 14.5)));
  hole.setDimPosition(at(9, 0));
  EXPECT_TRUE(drawsLine(hole, at(9, 0), at(9, 10.5)));
  // A quarter turn about the origin takes (9, 0) to (0, 9) and (9, 10.5) to (-10.5, 9), so both
  // the position and the stored angle must turn.
  hole.transformBy(ZynGeMatrix3d::rotation(pi / 2, {}));
  EXPECT_TRUE(drawsLine(hole, at(0, 9), at(-10.5, 9)));
  hole.setText(nullptr);
  EXPECT_EQ(takeArray(hole.text()), L"(null)");
}

TEST_F(CalloutTest, AChamfersLeaderCarriesOnItsEdgeOrPointsAtIt) {
  // The edge runs from (0, 0) to (2, 2), and (9, 9) lies on its extension, so the leader starts at
  // the edge's end and has no arrowhead.
  ZynDbDimChamfer chamfer({}, at(2, 2), at(9, 9), at(0, 9), 0, true);
  EXPECT_TRUE(drawsLine(chamfer, at(2, 2), at(9, 9)));
  EXPECT_EQ(arrowheadsOf(chamfer), 0U);
  EXPECT_LT(chamfer.textPosition().x, 9);
  chamfer.setLocPoint(at(-9, 9));
  // Away from the edge's own line, the leader starts at the middle of the edge, (1, 1), and gets
  // an arrowhead there.
  EXPECT_TRUE(drawsLine(chamfer, at(1, 1), at(-9, 9)));
  EXPECT_EQ(arrowheadsOf(chamfer), 1U);

  // The edge now spans 3 by 1.732, which is 30 degrees. The text shows the leg of 3 and not the
  // slanted length of 3.46, and the angle is held in degrees, unlike the radians used elsewhere.
  chamfer.setEndPoint(at(3, std::sqrt(3.0)));
  chamfer.setAgnle(30);
  EXPECT_EQ(chamfer.angle(), 30);
  EXPECT_EQ(takeArray(chamfer.dimensionText()), L"3×30%d");
}

TEST_F(CalloutTest, ASlopeIsTakenAlongItsBaseLineAndKeepsItsQuadrant) {
  // The ratio is the distance along the base line over the distance across it: 50 / 5 = 10,
  // whichever way either line was drawn. A line square to the base has no run and gives 0. In the
  // last case the base direction (0.6, 0.8) and the line (34, 37) give 50 along and 5 across; the
  // text angle is that of (3, 4), although the base was drawn towards (-3, -4).
  struct {
    ZynGePoint3d base, line;
    double ratio;
    long quadrant;
    double textAngle;
  } const cases[] = {{at(100, 0), at(-50, 5), 10, 2, 0},
                     {at(-100, 0), at(-50, -5), 10, 1, 0},
                     {at(100, 0), at(0, 5), 0, 2, 0},
                     {at(0, 100), at(50, 0), 0, 1, pi / 2},
                     {at(-3, -4), at(30 + 4, 40 - 3), 10, 1, std::atan2(4, 3)}};
  for (const auto& each : cases) {
    const ZynDbDimPitch slope({}, each.base, {}, each.line, at(1, 0), at(2, 0), at(3, 0));
    EXPECT_NEAR(measurementOf(slope), each.ratio, 1e-12);
    EXPECT_EQ(slope.quadrant(), each.quadrant);
    EXPECT_NEAR(slope.txtAng(), each.textAngle, 1e-12);
    // The last constructor point serves as both endPoint and dimLinePoint.
    const std::vector points{slope.baseLinePoint(), slope.startPoint(), slope.endPoint(), slope.dimLinePoint()};
    EXPECT_EQ(points, (std::vector{at(1, 0), at(2, 0), at(3, 0), at(3, 0)}));
  }
  // A level line has quadrant 0, and its endPoint stays at the origin although (3, 0) was passed.
  const ZynDbDimPitch level({}, at(100, 0), {}, at(50, 0), at(1, 0), at(2, 0), at(3, 0));
  EXPECT_EQ(level.quadrant(), 0);
  EXPECT_EQ(level.endPoint(), at(0, 0));
}

TEST_F(CalloutTest, ARatioIsNeitherScaledNorRoundedAsALengthWouldBe) {
  const ZynDbObjectId style = addStyle(L"Scaled", [](auto& record) {
    record.setDimlfac(3);
    record.setDimrnd(5);
    record.setDimdsep(L',');
  });
  // The flank rises 5 over 25, and a taper counts both flanks: 25 / (2 * 5) = 2.5. Multiplying by
  // 3 or rounding to 5 would change that; only the decimal comma is taken from the style.
  ZynDbDimTaper taper({}, at(100, 0), {}, at(25, 5), {}, {}, {}, nullptr, style);
  EXPECT_EQ(takeArray(taper.dimensionText()), L"1:2,5");
  // A null text returns to the measured one here, whereas a leader would show (null).
  taper.setDimensionText(nullptr);
  EXPECT_EQ(takeArray(taper.dimensionText()), L"1:2,5");
}

/// The sign of a taper is a triangle with two long sides, which meet in its tip.
ZynGeVector3d pointingOf(const ZynDbEntity& taper) {
  const auto sides = piecesOf<ZynDbLine>(taper);
  // The shortest side is the base, so the result doesn't depend on the order in which the three
  // lines are drawn.
  const auto base = std::ranges::min_element(
      sides, {}, [](const auto& side) { return side->startPoint().distanceTo(side->endPoint()); });
  ZynGeVector3d toCenter;
  // Over both loops each corner is counted twice and the base's ends are taken off three times,
  // which leaves twice the way from the base's middle to the tip. With the base from (0, -1) to
  // (0, 1) and the tip at (5, 0) the sum is (10, 0), whichever way each line runs.
  for (const auto& side : sides) toCenter += side->startPoint() - (*base)->startPoint();
  for (const auto& side : sides) toCenter += side->endPoint() - (*base)->endPoint();
  return toCenter.normal();
}

TEST_F(CalloutTest, ATapersSignPointsToTheApexOnAnyBaseLineFromEitherFlankAndInAMirror) {
  for (const double angle : {0.0, 0.5, 1.2, pi / 2, 2.5, 4.0}) {
    for (const double side : {1.0, -1.0}) {
      SCOPED_TRACE(testing::Message() << angle << ' ' << side);
      // The side -1 mirrors the figure across the base line before turning it; it also reverses
      // the base line, whose ends are given as -side and side.
      const auto turned = [&](double x, double y) { return ZynGeMatrix3d::rotation(angle, {}) * at(x, y * side); };
      const ZynGePoint3d apex;
      // The flank through (50, 5) and (10, 1) meets the base line at the origin, which is why the
      // apex is the default point.
      ZynDbDimTaper taper(turned(-side, 0), turned(side, 0), turned(50, 5), turned(10, 1), turned(9, 0), turned(20, 2),
                          turned(20, 20));
      const auto pointsAlong = [&](const ZynGeVector3d& way) { return pointingOf(taper).dot(way) > 0.99; };
      const ZynGeVector3d toApex = apex - turned(1, 0);
      taper.setLeaderLine(false);
      EXPECT_TRUE(pointsAlong(toApex));
      // The start point moves to the opposite flank, which must not turn the sign round.
      taper.setStartPoint(turned(20, -2));
      EXPECT_TRUE(pointsAlong(toApex));

      taper.transformBy(scalingBy(-1, 1));
      const ZynGeVector3d mirrored(-toApex.x, toApex.y, 0);
      EXPECT_TRUE(pointsAlong(mirrored));
      taper.setSymbolDir(1);
      EXPECT_TRUE(pointsAlong(-mirrored));
      // Subtracting from 3 swaps quadrants 1 and 2. This reverses the sign once more and so
      // cancels the reversal by setSymbolDir.
      taper.setQuadrant(3 - taper.quadrant());
      EXPECT_TRUE(pointsAlong(mirrored));
    }
  }
}

/// Positive where the line rises along the level one, towards that one's left.
double leanOf(const ZynGeVector3d& line, const ZynGeVector3d& level) { return line.dot(level) * level.cross(line).z; }

/// How the slanted side of a slope's sign, a right triangle twice as long as it is tall, leans against its long leg.
double signLeanOf(const ZynDbEntity& slope) {
  auto sides = piecesOf<ZynDbLine>(slope);
  const auto lengthOf = [](const auto& side) { return side->startPoint().distanceTo(side->endPoint()); };
  std::ranges::sort(sides, std::ranges::greater{}, lengthOf);
  const auto along = [](const auto& side) { return side->endPoint() - side->startPoint(); };
  // Sorted by length, the slanted side comes first and the long leg second. With other than three
  // lines the result is 0, which fails the strict comparisons of the callers.
  return sides.size() == 3 ? leanOf(along(sides[0]), along(sides[1])) : 0;
}

TEST_F(CalloutTest, ASlopesSignRisesWhereItsLineRisesOnEitherSideOfAnyBaseLineAndInAMirror) {
  struct {
    ZynGePoint3d from, to;
  } const lines[] = {{at(0, 0), at(50, 5)}, {at(0, 10), at(50, 5)}, {at(0, -10), at(50, -5)}, {at(0, 0), at(50, -5)}};
  for (const double angle : {0.0, 1.2, pi / 2, 2.5, pi, 4.0}) {
    for (const auto& line : lines) {
      SCOPED_TRACE(testing::Message() << angle << ' ' << line.from << ' ' << line.to);
      const ZynGeMatrix3d turn = ZynGeMatrix3d::rotation(angle, {});
      ZynDbDimPitch slope(turn * at(0, 0), turn * at(100, 0), turn * line.from, turn * line.to, turn * at(0, 0),
                          turn * at(25, line.from.y), turn * at(40, 30));
      slope.setLeaderLine(false);
      const ZynGeVector3d rise = turn * (line.to - line.from);
      const ZynGeVector3d level = turn * ZynGeVector3d(1, 0, 0);
      EXPECT_GT(signLeanOf(slope) * leanOf(rise, level), 0);
      // Quadrant 1 goes with a rising line, and this is compared only on the unturned base line.
      if (angle == 0) {
        EXPECT_EQ(signLeanOf(slope) > 0, slope.quadrant() == 1);
      }

      slope.transformBy(scalingBy(-1, 1));
      // Mirroring reverses the lean: (50, 5) along (1, 0) gives 250, while (-50, 5) along (-1, 0)
      // gives -250. The sign has to change with it.
      const double mirroredLean = leanOf({-rise.x, rise.y, 0}, {-level.x, level.y, 0});
      EXPECT_GT(signLeanOf(slope) * mirroredLean, 0);
      slope.setQuadrant(3 - slope.quadrant());
      EXPECT_LT(signLeanOf(slope) * mirroredLean, 0);
    }
  }
}

}  // namespace
