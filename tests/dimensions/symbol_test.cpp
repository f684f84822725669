#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include <zyndb/circle.h>
#include <zyndb/datum.h>
#include <zyndb/geometric_tolerance.h>
#include <zyndb/id_mapping.h>
#include <zyndb/linear_dimension.h>
#include <zyndb/paper_table.h>
#include <zyndb/paper_table_record.h>
#include <zyndb/roughness.h>
#include <zyndb/section_cut.h>
#include <zyndb/symbol_style_tables.h>
#include <zyndb/transactions.h>
#include <zyndb/weld.h>

#include "tests/dimensions/dimension_test.h"

namespace {

using namespace zyn::symbol;
using std::numbers::pi;
using std::numbers::sqrt3;
using testing::ElementsAre;
using testing::IsEmpty;
using Point = ZynGePoint3d;
using Points = ZynArray<Point>;

const ZynGeMatrix3d kMirror = scalingBy(-1, 1);

std::vector<Point> listOf(const Points& points) { return {points.begin(), points.end()}; }

Point centerOfText(const ZynDbEntity& entity, const std::wstring& contents) {
  for (const auto& text : piecesOf<ZynDbText>(entity)) {
    const ZynDbExtents box = extentsOf(*text);
    if (take(text->textString()) == contents) return box.minPoint() + (box.maxPoint() - box.minPoint()) * 0.5;
  }
  ADD_FAILURE() << "a text is missing";
  return {};
}

// Every symbol, with a value of its own in every field.

ZynDbDimRough* newRoughness() {
  auto* rough = new ZynDbDimRough(Point(1, 2, 3), Point(11, 12, 3), kRemovalRequired, L"Rz 6", {}, L"milled", L"Ra 1",
                                  L"3.2", L"1.6", L"0.5", kCrossedLay);
  rough->setSameReqirement(true);
  rough->setAngle(0.25);
  rough->setHideFlag(200);
  rough->setLeaderStartMode(kDotStart);
  return rough;
}

ZynDbDimWeld* newWeld() {
  const _TAG_ZYNWELDITEM item{kFilletWeld,
                              kVButtWeld,
                              kConcaveContour,
                              kFlatContour,
                              1,
                              kAllRound,
                              kDashesBelow,
                              L"111",
                              L"a5",
                              L"s8",
                              L"50",
                              L"70",
                              L"B",
                              L"45",
                              L"60",
                              L"E42",
                              L"1",
                              L"2",
                              L"G",
                              L"M",
                              1,
                              1};
  return new ZynDbDimWeld(item, Point(40, 0, 0), {Point(50, 20, 0)});
}

ZynDbDimGeoTol* newFrame() {
  auto* frame = new ZynDbDimGeoTol({kPosition, L"1", L"2", L"3", L"A", L"B", L"C", L"x", L"y", L"z"}, Point(0, 50, 0),
                                   {Point(0, 70, 0), Point(9, 70, 0)}, kVertical);
  frame->addGeoTolItem({kFlatness, L"4Ⓜ"});
  frame->setTopNote(L"4x");
  frame->setBottomNote(L"NC");
  frame->setAllRoundSymbol(true);
  return frame;
}

ZynDbDimDatum* newDatum() {
  auto* datum = new ZynDbDimDatum(Point(60, 50, 0), Point(60, 70, 0), 0.125, L"D");
  datum->setUpCaption(L"up");
  datum->setDownCaption(L"down");
  datum->setBasePoint({61, 51, 0});
  datum->setLocPoint({80, 70, 0});
  datum->setDatumAim(5);
  datum->setDatumMode(6);
  datum->setHideFlag(7);
  datum->setSymbolFrmStyle(kRoundFrame);
  datum->setSymbolStaStyle(kBarFoot);
  return datum;
}

ZynDbDimCuts* newCut() {
  auto* cut = new ZynDbDimCuts({Point(0, -40, 0), Point(30, -40, 0)}, {Point(-5, -45, 0)}, L"E", kViewToRight);
  cut->addCutsPoint({30, -60, 0});
  cut->setCutsText(L"F", {25, -65, 0});
  cut->setStartArrowPoint({0, -52, 0});
  cut->setEndArrowPoint({18, -60, 0});
  cut->setType(-9);
  cut->setRotateAngle(0.5);
  return cut;
}

/// A new drawing's styles have texts of 3.5, so that a tick's legs are 5 and 10.5 high, and a frame is 7 high.
class SymbolTest : public DimensionTest {
 protected:
  template <class Edit>
  static ZynDbObjectId addRoughStyle(const wchar_t* name, Edit edit) {
    auto* style = new ZynDbRoughStyleTableRecord;
    style->setName(name);
    ZynDbDimStyleTableRecord variables(style->implementation());
    edit(variables);
    ZynDbRoughStyleTable* table = nullptr;
    EXPECT_EQ(drawing().getRoughStyleTable(table, kOpenForWrite), kOk);
    return addRecord<ZynDbRoughStyleTable>(table->objectId(), style);
  }

  static std::vector<ZynDbObjectId> appendAll() {
    return {append(newRoughness()), append(newWeld()), append(newFrame()), append(newDatum()), append(newCut())};
  }
};

TEST_F(SymbolTest, EveryPropertyAndThePictureSurviveSavingAndReading) {
  const auto ids = appendAll();
  const std::string before = picture();
  saveAndReadBack();
  EXPECT_EQ(picture(), before);

  const auto& rough = open<ZynDbDimRough>(sameHandle(ids[0]));
  EXPECT_THAT((std::vector{takeArray(rough.minRough()), takeArray(rough.upCaption()), takeArray(rough.downCaption()),
                           takeArray(rough.upValue()), takeArray(rough.downValue()), takeArray(rough.excess())}),
              ElementsAre(L"Rz 6", L"milled", L"Ra 1", L"3.2", L"1.6", L"0.5"));
  EXPECT_THAT((std::vector<int>{rough.symbol(), rough.vein(), rough.hideFlag(), rough.leaderStartMode()}),
              ElementsAre(kRemovalRequired, kCrossedLay, 200, kDotStart));
  EXPECT_TRUE(rough.sameReqirement() && rough.leaderLine());
  EXPECT_EQ(rough.angle(), 0.25);
  EXPECT_EQ(rough.startPoint(), Point(1, 2, 3));
  EXPECT_EQ(rough.style(), drawing().getCurrentRoughStyleId());

  const auto& weld = open<ZynDbDimWeld>(sameHandle(ids[1]));
  EXPECT_EQ(weld.startPoint(), Point(40, 0, 0));
  EXPECT_THAT(listOf(weld.leaderPoints()), ElementsAre(Point(50, 20, 0)));
  EXPECT_EQ(weld.style(), drawing().getCurrentWeldStyleId());

  const auto& frame = open<ZynDbDimGeoTol>(sameHandle(ids[2]));
  EXPECT_THAT(textsShownBy(frame),
              ElementsAre(L"1", L"2", L"3", L"A", L"B", L"C", L"x", L"y", L"z", L"4", L"M", L"4x", L"NC"));
  EXPECT_EQ(takeArray(frame.topNote()) + takeArray(frame.bottomNote()), L"4xNC");
  EXPECT_EQ(frame.direction(), kVertical);
  EXPECT_TRUE(frame.allRoundSymbol());
  EXPECT_EQ(frame.style(), drawing().getCurrentGeoTolStyleId());

  const auto& datum = open<ZynDbDimDatum>(sameHandle(ids[3]));
  EXPECT_EQ(takeArray(datum.datumName()) + takeArray(datum.upCaption()) + takeArray(datum.downCaption()), L"Dupdown");
  EXPECT_THAT((std::vector<int>{datum.datumAim(), datum.datumMode(), datum.hideFlag(), datum.symbolFrmStyle(),
                                datum.symbolStaStyle()}),
              ElementsAre(5, 6, 7, kRoundFrame, kBarFoot));
  EXPECT_THAT((std::vector{datum.startPoint(), datum.basePoint(), datum.locPoint()}),
              ElementsAre(Point(60, 50, 0), Point(61, 51, 0), Point(80, 70, 0)));
  EXPECT_THAT(listOf(datum.leaderPoints()), ElementsAre(Point(60, 70, 0)));
  EXPECT_EQ(datum.symbolAngle(), 0.125);
  EXPECT_EQ(datum.style(), drawing().getCurrentDatumStyleId());

  const auto& cut = open<ZynDbDimCuts>(sameHandle(ids[4]));
  EXPECT_THAT((std::vector{cut.cutsPoint(2), cut.cutsPoint(3), cut.startArrowPoint(), cut.endArrowPoint()}),
              ElementsAre(Point(30, -60, 0), Point(), Point(0, -52, 0), Point(18, -60, 0)));
  EXPECT_EQ(takeArray(cut.cutsText(0)) + takeArray(cut.cutsText(1)) + takeArray(cut.cutsText(2)), L"EF(null)");
  EXPECT_EQ(cut.arrowDir(), kViewToRight);
  EXPECT_EQ(cut.type(), -9);
  EXPECT_EQ(cut.rotateAngle(), 0.5);
  EXPECT_EQ(cut.style(), drawing().getCurrentCutsStyleId());
}

TEST_F(SymbolTest, ACopyInAnotherDrawingLooksTheSameAndTakesThatDrawingsStyle) {
  ZynDbDatabase other(true, /*aside=*/true);
  ZynArray<ZynDbObjectId> ids;
  for (const ZynDbObjectId id : appendAll()) ids.append(id);
  ZynDbObjectId space = other.currentSpaceId();
  ZynDbIdMapping mapping;
  ASSERT_EQ(drawing().wblockCloneObjects(ids, space, mapping), kOk);

  const std::string original = picture();
  host.clearPicture();
  for (const ZynDbObjectId id : entitiesOf(space)) open(id).draw();
  EXPECT_EQ(host.picture(), original);
  const ZynDbStub* style = open<ZynDbDimWeld>(entitiesOf(space).at(1)).style();
  EXPECT_EQ(style, static_cast<ZynDbStub*>(other.getCurrentWeldStyleId()));
}

TEST_F(SymbolTest, AnAbortTakesEachChangeBack) {
  const auto ids = appendAll();
  const std::string before = picture();
  const std::function<void()> changes[] = {
      [&] { open<ZynDbDimRough>(ids[0], kOpenForWrite).setExcess(L"2"); },
      [&] { open<ZynDbDimWeld>(ids[1]).setPaperScale(2); },
      [&] { open(ids[1], kOpenForWrite).transformBy(kMirror); },
      [&] { open<ZynDbDimGeoTol>(ids[2], kOpenForWrite).addGeoTolItem({kSymmetry}); },
      [&] { open<ZynDbDimDatum>(ids[3]).setSymbolFrmStyle(kSquareFrame); },
      [&] {
        open<ZynDbDimCuts>(ids[4], kOpenForWrite).addCutsPoint({0, -90, 0});
      },
      [&] { open<ZynDbDimCuts>(ids[4], kOpenForWrite).setCutsText(L"G", {}); },
  };
  for (const auto& change : changes) {
    zynTransactionManagerPtr()->startTransaction();
    change();
    EXPECT_NE(picture(), before) << &change - changes;
    zynTransactionManagerPtr()->abortTransaction();
    EXPECT_EQ(picture(), before) << &change - changes;
  }
}

TEST_F(SymbolTest, ATransformationMovesEveryGripAndTheShapeWithThem) {
  const ZynGeVector3d offset(1000, -500, 0);
  std::vector<std::size_t> gripCounts;
  for (const ZynDbObjectId id : appendAll()) {
    auto& symbol = open(id, kOpenForWrite);
    const std::vector<Point> grips = gripsOf(symbol);
    const ZynDbExtents box = extentsOf(symbol);
    EXPECT_EQ(symbol.transformBy(scalingBy(2, 1)), Plenk::kNotApplicable);
    ASSERT_EQ(symbol.transformBy(ZynGeMatrix3d::translation(offset)), kOk);
    EXPECT_TRUE(hasExtents(symbol, box.minPoint() + offset, box.maxPoint() + offset));
    for (std::size_t i = 0; i < grips.size(); ++i) EXPECT_TRUE(isNear(gripsOf(symbol)[i], grips[i] + offset));
    gripCounts.push_back(grips.size());
  }
  EXPECT_THAT(gripCounts, ElementsAre(4, 2, 3, 4, 7));
}

TEST_F(SymbolTest, EverySymbolFollowsTheScaleOfItsSheet) {
  const auto ids = appendAll();
  const auto heightOf = [](ZynDbObjectId id) { return piecesOf<ZynDbText>(open(id)).at(0)->height(); };
  ZynDbPaperTable* sheets = nullptr;
  ASSERT_EQ(drawing().getPaperTable(sheets, kOpenForRead), kOk);
  sheets->CurrentPaper()->setPaperScale(2);
  for (const ZynDbObjectId id : ids) EXPECT_NEAR(heightOf(id), id == ids.back() ? 10 : 7, 1e-9);
}

TEST_F(SymbolTest, AConstructorWithoutAStyleSetsNothingAndAnUnfitIdClearsTheStyle) {
  const ZynDbObjectId layer = drawing().layerZero();
  const Point at(1, 2, 0);
  EXPECT_EQ(takeArray(ZynDbDimRough(at, kAnyProcess, L"1", layer).minRough()), L"(null)");
  EXPECT_FALSE(ZynDbDimRough(at, at, kAnyProcess, L"1", layer).leaderLine());
  EXPECT_EQ(ZynDbDimWeld({}, at, {at}, kVertical, layer).direction(), 0);
  EXPECT_EQ(ZynDbDimGeoTol({}, at, {at}, kVertical, layer).startPoint(), Point());
  EXPECT_EQ(ZynDbDimDatum(at, 3, 0, L"A", layer).datumMode(), 0);
  EXPECT_FALSE(ZynDbDimDatum(at, at, 0, L"A", drawing().getCurrentWeldStyleId()).leaderLine());
  EXPECT_THAT(listOf(ZynDbDimCuts({at}, {}, L"A", 0, layer).cutsPoints()), IsEmpty());

  ZynDbDimDatum datum(at, 0, 0, L"A");
  EXPECT_EQ(datum.setStyle(layer), kOk);
  EXPECT_TRUE(datum.style().isNull());
  EXPECT_EQ(datum.symbolStaStyle(), 0);
  EXPECT_THAT(textsShownBy(datum), ElementsAre(L"A"));
}

TEST_F(SymbolTest, ARoughnessStyleAndADimensionStyleDoNotStandInForEachOther) {
  ZynDbDimRough rough(Point(), kAnyProcess, L"Ra 1");
  ZynDbAlignedDimension dimension({}, at(9, 0), {}, nullptr, rough.style());
  EXPECT_TRUE(dimension.dimensionStyle().isNull());
  EXPECT_EQ(rough.style(), drawing().getCurrentRoughStyleId());
  rough.setStyle(drawing().dimstyle());
  EXPECT_TRUE(rough.style().isNull());
}

TEST_F(SymbolTest, NonsenseInTheFieldsLeavesThePictureReadable) {
  constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
  const Point at(1, 2, 0);
  auto* rough = new ZynDbDimRough(at, at, 99, L"1", {}, nullptr, nullptr, nullptr, nullptr, nullptr, -1);
  rough->setAngle(kNan);
  append(rough);
  append(new ZynDbDimWeld({-1, 99, 99, -1, -1, 99, 99}, at, {at, {kNan, 0, 0}}, 99));
  append(new ZynDbDimGeoTol({99}, at, {}));
  append(new ZynDbDimDatum(at, 0, kNan, nullptr));
  append(new ZynDbDimDatum(at, at, 0, L"A"));
  append(new ZynDbDimCuts({at, at}, {at}, nullptr, 99));
  for (ZynDbEntity* empty :
       std::vector<ZynDbEntity*>{new ZynDbDimWeld, new ZynDbDimGeoTol, new ZynDbDimDatum, new ZynDbDimCuts})
    append(empty);
  EXPECT_THAT(picture(), testing::Not(testing::ContainsRegex("nan|inf")));
}

TEST_F(SymbolTest, TheShoulderOfARoughnessIsAsLongAsTheTickAndItsWidestSideText) {
  const ZynDbObjectId doubled = addRoughStyle(L"Doubled", [](auto& style) { style.setDimscale(2); });
  const ZynDbObjectId shortLegOf3p5 = addRoughStyle(L"Short", [](auto& style) { style.setDimtxt(2.45); });
  const ZynDbObjectId longLegOf7 = addRoughStyle(L"Long", [](auto& style) { style.setDimtxt(7.0 / 3); });
  constexpr double kShort = 5 / sqrt3;
  constexpr double kLong = 10.5 / sqrt3;
  constexpr double kDigit = 0.75 * 3.5;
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
    ASSERT_EQ(leader.length(), 3);
    EXPECT_EQ(leader[0], start);
    EXPECT_EQ(leader[1], bend);
    EXPECT_TRUE(isNear(leader[2], {10 + each.end, 20, 3}));
    EXPECT_TRUE(isNear(rough.locPoint(), {10 + each.location, 20, 3}));
  }
}

TEST_F(SymbolTest, ARoughnessTickGrowsWithBothScalesAndKeepsToItsSideOfTheSurface) {
  const ZynDbObjectId doubled = addRoughStyle(L"Doubled", [](auto& style) { style.setDimscale(2); });
  ZynDbDimRough rough(Point(10, 0, 0), kRemovalRequired, nullptr, doubled);
  rough.setPaperScale(3);
  EXPECT_TRUE(hasExtents(rough, {10 - 30 / sqrt3, 0, 0}, {10 + 63 / sqrt3, 63, 0}));
  EXPECT_TRUE(drawsLine(rough, {10 - 30 / sqrt3, 30, 0}, {10 + 30 / sqrt3, 30, 0}));
  EXPECT_THAT(listOf(gripsOf(rough)), ElementsAre(Point(10, 0, 0)));

  rough.transformBy(kMirror);
  EXPECT_TRUE(drawsLine(rough, {-10, 0, 0}, {-10 + 63 / sqrt3, 63, 0}));
  rough.transformBy(ZynGeMatrix3d::rotation(pi / 2, {}));
  EXPECT_TRUE(drawsLine(rough, {0, -10, 0}, {-63, -10 + 63 / sqrt3, 0}));
}

TEST_F(SymbolTest, ARoughnessLeaderFollowsItsStartPointAndKeepsClearOfTheTexts) {
  ZynDbDimRough rough(Point(20, -20, 0), Point(), kAnyProcess, L"123");
  EXPECT_GT(centerOfText(rough, L"123").x, 0);
  rough.setStartPoint({20, 20, 0});
  EXPECT_TRUE(drawsLine(rough, {20, 20, 0}, {}));
  EXPECT_LT(centerOfText(rough, L"123").x, 0);
  rough.setLeaderLine(false);
  EXPECT_FALSE(drawsLine(rough, {20, 20, 0}, {}));
}

TEST_F(SymbolTest, AWeldShowsEachTextInItsPlaceWhicheverWayItsLineRuns) {
  const std::unique_ptr<ZynDbDimWeld> weld(newWeld());
  for (const double side : {1, -1}) {
    const auto at = [&](const wchar_t* text) { return centerOfText(*weld, text); };
    std::vector<double> heights;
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

TEST_F(SymbolTest, OnlyTheNumberOneRaisesTheFlagOfASiteWeld) {
  for (const int onSite : {1, 0, 2, -1}) {
    const ZynDbDimWeld weld({.onSite = onSite}, Point(0, -20, 0), {Point()});
    EXPECT_EQ(extentsOf(weld).maxPoint().y > 1, onSite == 1) << onSite;
  }
}

TEST_F(SymbolTest, EveryCodeHasASignOfItsOwnThatNeedsNoFont) {
  std::set<std::string> pictures;
  const auto expectNew = [&](ZynDbEntity&& symbol, int code) {
    host.clearPicture();
    symbol.draw();
    EXPECT_TRUE(pictures.insert(host.picture()).second) << code;
    EXPECT_THAT(textsShownBy(symbol), IsEmpty()) << code;
  };
  const auto rough = [](short kind, short lay) {
    return ZynDbDimRough(Point(), kind, nullptr, {}, nullptr, nullptr, nullptr, nullptr, nullptr, lay);
  };
  for (short kind = kAnyProcess; kind <= kRemovalProhibited; ++kind) expectNew(rough(kind, kNoLay), kind);
  for (short lay = kParallelLay; lay <= kCrossedLay; ++lay) expectNew(rough(kAnyProcess, lay), lay);
  for (int code = kStraightness; code <= kTotalRunout; ++code) expectNew(ZynDbDimGeoTol({code}, Point(), {}), code);
  for (int sign = kNoWeld; sign <= kFlangedWeld; ++sign) expectNew(ZynDbDimWeld({sign}, Point(), {}), sign);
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
    expectNew(ZynDbDimWeld(item, Point(), {}), static_cast<int>(pictures.size()));
  }
}

TEST_F(SymbolTest, AFrameHasACellForEachFilledFieldAndAtMostThreeRows) {
  ZynDbDimGeoTol frame({.characteristic = kFlatness, .tolerance = L"1", .secondaryDatum = L"B"}, Point(-10, 0, 0),
                       {Point()});
  EXPECT_TRUE(hasExtents(frame, {-10, -3.5, 0}, {21, 3.5, 0}));
  EXPECT_TRUE(isNear(centerOfText(frame, L"B"), {17.5, 0, 0}));

  EXPECT_EQ(frame.addGeoTolItem({}), kOk);
  EXPECT_EQ(frame.addGeoTolItem({kSymmetry, L"2"}), kOk);
  EXPECT_EQ(frame.addGeoTolItem({kSymmetry, L"3"}), Plenk::kNotAvailable);
  EXPECT_TRUE(hasExtents(frame, {-10, -10.5, 0}, {21, 3.5, 0}));

  frame.setStartPoint({10, 0, 0});
  EXPECT_TRUE(hasExtents(frame, {-21, -10.5, 0}, {10, 3.5, 0}));
  frame.setStartPoint({0, -10, 0});
  EXPECT_TRUE(hasExtents(frame, {-3.5, -10, 0}, {17.5, 14, 0}));
  frame.setDirection(kVertical);
  EXPECT_TRUE(hasExtents(frame, {-3.5, -10, 0}, {10.5, 21, 0}));
  EXPECT_EQ(ZynDbDimGeoTol().addGeoTolItem({}), kOk);
}

TEST_F(SymbolTest, ADatumStandsOnItsSurfaceOrAtTheEndOfItsLeader) {
  ZynDbDimDatum standing(Point(), 4, pi / 2, L"A");
  EXPECT_FALSE(standing.leaderLine());
  EXPECT_EQ(standing.datumMode(), 4);
  EXPECT_THAT(listOf(standing.leaderPoints()), IsEmpty());
  EXPECT_TRUE(drawsLine(standing, {0, -3.5 / sqrt3, 0}, {0, 3.5 / sqrt3, 0}));
  EXPECT_LT(centerOfText(standing, L"A").x, -7);

  standing.setLocPoint({-30, 0, 0});
  EXPECT_TRUE(drawsLine(standing, {-3.5, 0, 0}, {-26.5, 0, 0}));
  EXPECT_THAT(piecesOf<ZynDbCircle>(standing), IsEmpty());
  standing.setSymbolFrmStyle(kRoundFrame);
  EXPECT_EQ(standing.symbolStaStyle(), kFilledTriangle);
  EXPECT_TRUE(isNear(piecesOf<ZynDbCircle>(standing).at(0)->center(), {-30, 0, 0}));

  ZynDbDimDatum hanging(Point(), Point(0, -20, 0), 0, L"B");
  EXPECT_TRUE(hasExtents(hanging, {-3.5, -27, 0}, {3.5, 0, 0}));
  EXPECT_TRUE(drawsLine(hanging, {0, -3.5, 0}, {0, -20, 0}));
  hanging.setLeaderStartMode(kPlainStart);
  EXPECT_TRUE(drawsLine(hanging, {}, {0, -20, 0}));
}

TEST_F(SymbolTest, ACutMarksItsEndsAndCornersAndLooksTheSameWayInAMirror) {
  const Points labels{Point(-5, 5, 0), Point(35, 5, 0), Point(25, 45, 0)};
  ZynDbDimCuts cut({Point(), Point(30, 0, 0), Point(30, 40, 0)}, labels, L"A");
  EXPECT_THAT(textsShownBy(cut), ElementsAre(L"A", L"A", L"A"));
  EXPECT_TRUE(isNear(centerOfText(cut, L"A"), labels[0]));
  EXPECT_EQ(piecesOf<ZynDbLine>(cut).size(), 6U);
  EXPECT_TRUE(drawsLine(cut, {}, {7, 0, 0}) && drawsLine(cut, {30, 0, 0}, {30, 4, 0}));
  EXPECT_TRUE(drawsLine(cut, {}, {0, 10, 0}) && drawsLine(cut, {30, 40, 0}, {20, 40, 0}));

  cut.transformBy(kMirror);
  EXPECT_EQ(cut.arrowDir(), kViewToRight);
  EXPECT_TRUE(drawsLine(cut, {}, {0, 10, 0}) && drawsLine(cut, {-30, 40, 0}, {-20, 40, 0}));
  cut.setEndArrowPoint({-15, 40, 0});
  EXPECT_TRUE(drawsLine(cut, {-30, 40, 0}, {-15, 40, 0}));
  cut.setArrowDir(kNoArrows);
  EXPECT_EQ(piecesOf<ZynDbLine>(cut).size(), 4U);
}

}  // namespace
