// How each kind of symbol is laid out and drawn.

#include <algorithm>
#include <memory>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include <zyndb/circle.h>
#include <zyndb/symbol_style_tables.h>

#include "tests/dimensions/dimension_test.h"
#include "tests/dimensions/symbol_samples.h"

namespace {

using namespace symbol_samples;
using std::numbers::pi;
using std::numbers::sqrt3;
using testing::ElementsAre;
using testing::IsEmpty;

// Returns the middle of the first text with these contents. If there is none, the test is marked
// as failed but goes on with the origin as the result.
Point centerOfText(const ZynDbEntity& entity, const std::wstring& contents) {
  for (const auto& text : piecesOf<ZynDbText>(entity)) {
    const ZynDbExtents box = extentsOf(*text);
    if (take(text->textString()) == contents) return box.minPoint() + (box.maxPoint() - box.minPoint()) * 0.5;
  }
  ADD_FAILURE() << "a text is missing";
  return {};
}

/// A new drawing's styles have texts of 3.5, so that a tick's legs are 5 and 10.5 high, and a frame is 7 high.
class SymbolGraphicsTest : public DimensionTest {
 protected:
  template <class Edit>
  static ZynDbObjectId addRoughStyle(const wchar_t* name, Edit edit) {
    auto* style = new ZynDbRoughStyleTableRecord;
    style->setName(name);
    // This is a second wrapper around the roughness style's own implementation, so dimension
    // variables set through it end up in the roughness style. The edit comes before the record is
    // added to the table.
    ZynDbDimStyleTableRecord variables(style->implementation());
    edit(variables);
    ZynDbRoughStyleTable* table = nullptr;
    EXPECT_EQ(drawing().getRoughStyleTable(table, kOpenForWrite), kOk);
    return addRecord<ZynDbRoughStyleTable>(table->objectId(), style);
  }
};

TEST_F(SymbolGraphicsTest, TheShoulderOfARoughnessIsAsLongAsTheTickAndItsWidestSideText) {
  const ZynDbObjectId doubled = addRoughStyle(L"Doubled", [](auto& style) { style.setDimscale(2); });
  const ZynDbObjectId shortLegOf3p5 = addRoughStyle(L"Short", [](auto& style) { style.setDimtxt(2.45); });
  const ZynDbObjectId longLegOf7 = addRoughStyle(L"Long", [](auto& style) { style.setDimtxt(7.0 / 3); });
  // The legs lean at 60 degrees, so a leg of height h covers h / sqrt(3) in x: about 2.887 for 5
  // and 6.062 for 10.5. The heights are 10/7 and 3 times the text height, which is why a text of
  // 2.45 gives legs of 3.5 and 7.35.
  constexpr double kShort = 5 / sqrt3;
  constexpr double kLong = 10.5 / sqrt3;
  constexpr double kDigit = 0.75 * 3.5;
  // Offsets count from the bend at x = 10. A start to the left of it sends the shoulder right, to
  // 10 + 2.887 + 6.062 = 18.949; a start at the same x or further right sends it left. Only the
  // widest side text lengthens it: beside "123", the texts "1" and "12" add nothing, and three
  // digits give 7.875 more.
  const struct {
    double startX;
    ZynDbObjectId style;
    const wchar_t *minRough, *upCaption, *downCaption;
    double location, end;
  } cases[] = {
      {0, {}, nullptr, nullptr, nullptr, kShort, kShort + kLong},
      {10, {}, nullptr, nullptr, nullptr, -kLong, -kShort - kLong},
      {0, shortLegOf3p5, nullptr, nullptr, nullptr, 4.041452 / 2, (3.5 + 7.35) / sqrt3},
      {20, longLegOf7, nullptr, nullptr, nullptr, -8.082904 / 2, -(10.0 / 3 + 7) / sqrt3},
      {0, doubled, nullptr, nullptr, nullptr, 2 * kShort, 2 * (kShort + kLong)},
      {0, {}, L"123", L"1", L"12", kShort, kShort + kLong + 3 * kDigit},
      {0, {}, L"1", L"1234", nullptr, kShort, kShort + kLong + 4 * kDigit},
      {20, {}, nullptr, L"1", L"12", -kLong, -kShort - kLong - 2 * kDigit},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(&each - cases);
    const Point start(each.startX, 0, 0);
    const Point bend(10, 20, 3);
    const ZynDbDimRough rough(start, bend, kAnyProcess, each.minRough, each.style, each.upCaption, each.downCaption,
                              L"a value is no side text");
    const Points leader = rough.leaderPoints();
    // Stops here on a wrong count, as the points are indexed below.
    ASSERT_EQ(leader.length(), 3);
    EXPECT_EQ(leader[0], start);
    EXPECT_EQ(leader[1], bend);
    EXPECT_TRUE(isNear(leader[2], {10 + each.end, 20, 3}));
    EXPECT_TRUE(isNear(rough.locPoint(), {10 + each.location, 20, 3}));
  }
}

TEST_F(SymbolGraphicsTest, ARoughnessTickGrowsWithBothScalesAndKeepsToItsSideOfTheSurface) {
  const ZynDbObjectId doubled = addRoughStyle(L"Doubled", [](auto& style) { style.setDimscale(2); });
  // The style's scale of 2 and the paper scale of 3 multiply to 6, so the legs are 30 and 63 high.
  // The bar across the tick lies at the height of the short leg.
  ZynDbDimRough rough(Point(10, 0, 0), kRemovalRequired, nullptr, doubled);
  rough.setPaperScale(3);
  EXPECT_TRUE(hasExtents(rough, {10 - 30 / sqrt3, 0, 0}, {10 + 63 / sqrt3, 63, 0}));
  EXPECT_TRUE(drawsLine(rough, {10 - 30 / sqrt3, 30, 0}, {10 + 30 / sqrt3, 30, 0}));
  EXPECT_THAT(gripsOf(rough), ElementsAre(Point(10, 0, 0)));

  // The mirror takes the foot from x = 10 to -10, but the long leg still leans right. A true
  // mirror image would turn the sign round and make it unreadable.
  rough.transformBy(kMirror);
  EXPECT_TRUE(drawsLine(rough, {-10, 0, 0}, {-10 + 63 / sqrt3, 63, 0}));
  // A quarter turn sends (x, y) to (-y, x), so the tip of the long leg goes to x = -63.
  rough.transformBy(ZynGeMatrix3d::rotation(pi / 2, {}));
  EXPECT_TRUE(drawsLine(rough, {0, -10, 0}, {-63, -10 + 63 / sqrt3, 0}));
}

TEST_F(SymbolGraphicsTest, ARoughnessLeaderFollowsItsStartPointAndKeepsClearOfTheTexts) {
  ZynDbDimRough rough(Point(20, -20, 0), Point(), kAnyProcess, L"123");
  // The leader comes from below right, which leaves the upper right free for the text. Once the
  // start is raised to (20, 20) the line runs through that space, and the text has to change
  // sides.
  EXPECT_GT(centerOfText(rough, L"123").x, 0);
  rough.setStartPoint({20, 20, 0});
  EXPECT_TRUE(drawsLine(rough, {20, 20, 0}, {}));
  EXPECT_LT(centerOfText(rough, L"123").x, 0);
  rough.setLeaderLine(false);
  EXPECT_FALSE(drawsLine(rough, {20, 20, 0}, {}));
}

TEST_F(SymbolGraphicsTest, AWeldShowsEachTextInItsPlaceWhicheverWayItsLineRuns) {
  const std::unique_ptr<ZynDbDimWeld> weld(newWeld());
  // The first pass measures the symbol as built and the second its mirror image. Texts must still
  // read from left to right in both, but the tail lies on the other side, hence the factor.
  for (const double side : {1, -1}) {
    const auto at = [&](const wchar_t* text) { return centerOfText(*weld, text); };
    std::vector<double> heights;
    // These run from the lowest to the highest. The line is at y = 20, with the other side's texts
    // below it and the arrow side's above.
    for (const wchar_t* text : {L"60", L"2", L"M", L"s8", L"111/B/E42", L"a5", L"G", L"1", L"45"})
      heights.push_back(at(text).y);
    EXPECT_TRUE(std::ranges::is_sorted(heights));
    EXPECT_NEAR(at(L"111/B/E42").y, 20, 1e-6);
    EXPECT_TRUE(at(L"a5").x < at(L"G").x && at(L"G").x < at(L"50").x && at(L"50").y > 20);
    EXPECT_TRUE(at(L"s8").x < at(L"M").x && at(L"M").x < at(L"70").x && at(L"70").y < 20);
    EXPECT_TRUE(50 < side * at(L"G").x && side * at(L"G").x < side * at(L"111/B/E42").x);
    weld->transformBy(kMirror);
  }
}

TEST_F(SymbolGraphicsTest, OnlyTheNumberOneRaisesTheFlagOfASiteWeld) {
  for (const int onSite : {1, 0, 2, -1}) {
    // The line lies at y = 0 and the leader comes from below, so nothing but the flag can reach
    // above 1.
    const ZynDbDimWeld weld({.onSite = onSite}, Point(0, -20, 0), {Point()});
    EXPECT_EQ(extentsOf(weld).maxPoint().y > 1, onSite == 1) << onSite;
  }
}

TEST_F(SymbolGraphicsTest, EveryCodeHasASignOfItsOwnThatNeedsNoFont) {
  // Shared by every loop below, so a sign must differ from those of the other kinds of symbol as
  // well as from its own.
  std::set<std::string> pictures;
  const auto expectNew = [&](ZynDbEntity&& symbol, int code) {
    // The host gathers what is drawn, so it is emptied first and the picture holds this one
    // symbol.
    host.clearPicture();
    symbol.draw();
    EXPECT_TRUE(pictures.insert(host.picture()).second) << code;
    EXPECT_THAT(textsShownBy(symbol), IsEmpty()) << code;
  };
  const auto rough = [](short kind, short lay) {
    return ZynDbDimRough(Point(), kind, nullptr, {}, nullptr, nullptr, nullptr, nullptr, nullptr, lay);
  };
  for (short kind = kAnyProcess; kind <= kRemovalProhibited; ++kind) expectNew(rough(kind, kNoLay), kind);
  // This loop starts after kNoLay, because a plain kAnyProcess tick is already in the set and
  // would count as a duplicate.
  for (short lay = kParallelLay; lay <= kCrossedLay; ++lay) expectNew(rough(kAnyProcess, lay), lay);
  for (int code = kStraightness; code <= kTotalRunout; ++code) expectNew(ZynDbDimGeoTol({code}, Point(), {}), code);
  for (int sign = kNoWeld; sign <= kFlangedWeld; ++sign) expectNew(ZynDbDimWeld({sign}, Point(), {}), sign);
  // Each item sets a single field and leaves the weld sign out, so its picture must differ from
  // the bare kNoWeld symbol drawn above.
  for (const _TAG_ZYNWELDITEM& item : std::vector<_TAG_ZYNWELDITEM>{{.otherSideSign = kSpotWeld},
                                                                    {.arrowSideContour = kFlatContour},
                                                                    {.arrowSideContour = kConvexContour},
                                                                    {.arrowSideContour = kConcaveContour},
                                                                    {.otherSideContour = kFlatContour},
                                                                    {.backingStrip = 1},
                                                                    {.extent = kAllRound},
                                                                    {.extent = kOnThreeSides},
                                                                    {.identificationLine = kDashesAbove},
                                                                    {.identificationLine = kNoDashes},
                                                                    {.staggered = 1}}) {
    // These items have no code of their own, so the number of pictures so far tells which one
    // failed.
    expectNew(ZynDbDimWeld(item, Point(), {}), static_cast<int>(pictures.size()));
  }
}

TEST_F(SymbolGraphicsTest, AFrameHasACellForEachFilledFieldAndAtMostThreeRows) {
  ZynDbDimGeoTol frame({.characteristic = kFlatness, .tolerance = L"1", .secondaryDatum = L"B"}, Point(-10, 0, 0),
                       {Point()});
  // Three cells of 7 run from the leader's end at 0 to 21, and the leader itself reaches back to
  // -10. The empty primary datum takes no cell, so B is in the third, centred at 14 + 3.5.
  EXPECT_TRUE(hasExtents(frame, {-10, -3.5, 0}, {21, 3.5, 0}));
  EXPECT_TRUE(isNear(centerOfText(frame, L"B"), {17.5, 0, 0}));

  // An empty row counts towards the limit of three but is not drawn. Two visible rows of 7
  // therefore reach from 3.5 down to -10.5, and the fourth row is refused.
  EXPECT_EQ(frame.addGeoTolItem({}), kOk);
  EXPECT_EQ(frame.addGeoTolItem({kSymmetry, L"2"}), kOk);
  EXPECT_EQ(frame.addGeoTolItem({kSymmetry, L"3"}), Plenk::kNotAvailable);
  EXPECT_TRUE(hasExtents(frame, {-10, -10.5, 0}, {21, 3.5, 0}));

  // The frame lies on the side away from the start: to the left for a start on the right, and
  // above for one below. Turned to vertical, its 21 by 14 becomes 14 by 21.
  frame.setStartPoint({10, 0, 0});
  EXPECT_TRUE(hasExtents(frame, {-21, -10.5, 0}, {10, 3.5, 0}));
  frame.setStartPoint({0, -10, 0});
  EXPECT_TRUE(hasExtents(frame, {-3.5, -10, 0}, {17.5, 14, 0}));
  frame.setDirection(kVertical);
  EXPECT_TRUE(hasExtents(frame, {-3.5, -10, 0}, {10.5, 21, 0}));
  EXPECT_EQ(ZynDbDimGeoTol().addGeoTolItem({}), kOk);
}

TEST_F(SymbolGraphicsTest, ADatumStandsOnItsSurfaceOrAtTheEndOfItsLeader) {
  ZynDbDimDatum standing(Point(), 4, pi / 2, L"A");
  EXPECT_FALSE(standing.leaderLine());
  EXPECT_EQ(standing.datumMode(), 4);
  EXPECT_THAT(listOf(standing.leaderPoints()), IsEmpty());
  // The foot is an equilateral triangle 3.5 high, so half its side is 3.5 / sqrt(3). The angle of
  // pi / 2 lays that side along y and makes the datum stand out to the left.
  EXPECT_TRUE(drawsLine(standing, {0, -3.5 / sqrt3, 0}, {0, 3.5 / sqrt3, 0}));
  EXPECT_LT(centerOfText(standing, L"A").x, -7);

  standing.setLocPoint({-30, 0, 0});
  // The stem runs from the tip of the triangle to the edge of the frame, which is half of 7 from
  // its centre: -30 + 3.5 = -26.5.
  EXPECT_TRUE(drawsLine(standing, {-3.5, 0, 0}, {-26.5, 0, 0}));
  EXPECT_THAT(piecesOf<ZynDbCircle>(standing), IsEmpty());
  standing.setSymbolFrmStyle(kRoundFrame);
  EXPECT_EQ(standing.symbolStaStyle(), kFilledTriangle);
  EXPECT_TRUE(isNear(piecesOf<ZynDbCircle>(standing).at(0)->center(), {-30, 0, 0}));

  ZynDbDimDatum hanging(Point(), Point(0, -20, 0), 0, L"B");
  // The frame hangs from the leader's end at -20 down to -27. The line starts at the triangle's
  // tip, and at the surface itself once the start is plain.
  EXPECT_TRUE(hasExtents(hanging, {-3.5, -27, 0}, {3.5, 0, 0}));
  EXPECT_TRUE(drawsLine(hanging, {0, -3.5, 0}, {0, -20, 0}));
  hanging.setLeaderStartMode(kPlainStart);
  EXPECT_TRUE(drawsLine(hanging, {}, {0, -20, 0}));
}

TEST_F(SymbolGraphicsTest, ACutMarksItsEndsAndCornersAndLooksTheSameWayInAMirror) {
  const Points labels{Point(-5, 5, 0), Point(35, 5, 0), Point(25, 45, 0)};
  ZynDbDimCuts cut({Point(), Point(30, 0, 0), Point(30, 40, 0)}, labels, L"A");
  EXPECT_THAT(textsShownBy(cut), ElementsAre(L"A", L"A", L"A"));
  EXPECT_TRUE(isNear(centerOfText(cut, L"A"), labels[0]));
  // Four strokes mark the cut, one at each end and two at the corner, and two more lines are the
  // arrows. Without arrows four remain.
  EXPECT_EQ(piecesOf<ZynDbLine>(cut).size(), 6U);
  EXPECT_TRUE(drawsLine(cut, {}, {7, 0, 0}) && drawsLine(cut, {30, 0, 0}, {30, 4, 0}));
  EXPECT_TRUE(drawsLine(cut, {}, {0, 10, 0}) && drawsLine(cut, {30, 40, 0}, {20, 40, 0}));

  cut.transformBy(kMirror);
  // Up is to the left of a cut that runs right, but to the right of one that runs left. The stored
  // side must therefore flip for the arrows to follow the mirrored shape.
  EXPECT_EQ(cut.arrowDir(), kViewToRight);
  EXPECT_TRUE(drawsLine(cut, {}, {0, 10, 0}) && drawsLine(cut, {-30, 40, 0}, {-20, 40, 0}));
  cut.setEndArrowPoint({-15, 40, 0});
  EXPECT_TRUE(drawsLine(cut, {-30, 40, 0}, {-15, 40, 0}));
  cut.setArrowDir(kNoArrows);
  EXPECT_EQ(piecesOf<ZynDbLine>(cut).size(), 4U);
}

}  // namespace
