// What holds for the symbols of every kind.

#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include <zyndb/id_mapping.h>
#include <zyndb/linear_dimension.h>
#include <zyndb/paper_table.h>
#include <zyndb/paper_table_record.h>
#include <zyndb/transactions.h>

#include "tests/dimensions/dimension_test.h"
#include "tests/dimensions/symbol_samples.h"

namespace {

using namespace symbol_samples;
using testing::ElementsAre;
using testing::IsEmpty;

class SymbolTest : public DimensionTest {
 protected:
  // The elements of a braced list are evaluated from left to right, so the ids always stand for
  // roughness, weld, frame, datum and cut. The tests pick symbols by these positions.
  static std::vector<ZynDbObjectId> appendAll() {
    return {append(newRoughness()), append(newWeld()), append(newFrame()), append(newDatum()), append(newCut())};
  }
};

TEST_F(SymbolTest, EveryPropertyAndThePictureSurviveSavingAndReading) {
  const auto ids = appendAll();
  const std::string before = picture();
  saveAndReadBack();
  // The picture covers what has no check of its own below, such as most fields of the weld.
  EXPECT_EQ(picture(), before);

  const auto& rough = open<ZynDbDimRough>(sameHandle(ids[0]));
  // The outer parentheses keep the commas within the braces from splitting the macro's arguments.
  EXPECT_THAT((std::vector{takeArray(rough.minRough()), takeArray(rough.upCaption()), takeArray(rough.downCaption()),
                           takeArray(rough.upValue()), takeArray(rough.downValue()), takeArray(rough.excess())}),
              ElementsAre(L"Rz 6", L"milled", L"Ra 1", L"3.2", L"1.6", L"0.5"));
  EXPECT_THAT((std::vector<int>{rough.symbol(), rough.vein(), rough.hideFlag(), rough.leaderStartMode()}),
              ElementsAre(kRemovalRequired, kCrossedLay, 200, kDotStart));
  EXPECT_TRUE(rough.sameReqirement() && rough.leaderLine());
  EXPECT_EQ(rough.angle(), 0.25);
  EXPECT_EQ(rough.startPoint(), Point(1, 2, 3));
  // The sample was given an empty style id, for which the constructor took the drawing's current
  // style.
  EXPECT_EQ(rough.style(), drawing().getCurrentRoughStyleId());

  const auto& weld = open<ZynDbDimWeld>(sameHandle(ids[1]));
  EXPECT_EQ(weld.startPoint(), Point(40, 0, 0));
  EXPECT_THAT(listOf(weld.leaderPoints()), ElementsAre(Point(50, 20, 0)));
  EXPECT_EQ(weld.style(), drawing().getCurrentWeldStyleId());

  const auto& frame = open<ZynDbDimGeoTol>(sameHandle(ids[2]));
  // Cell texts come first, row by row, and then the two notes. The second row's "4Ⓜ" appears as
  // two texts.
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
  // The cut has points 0 to 2, so asking for point 3 is past the end and yields the origin.
  EXPECT_THAT((std::vector{cut.cutsPoint(2), cut.cutsPoint(3), cut.startArrowPoint(), cut.endArrowPoint()}),
              ElementsAre(Point(30, -60, 0), Point(), Point(0, -52, 0), Point(18, -60, 0)));
  // Only two labels exist. Asking for the third gives null, which takeArray spells out as
  // "(null)".
  EXPECT_EQ(takeArray(cut.cutsText(0)) + takeArray(cut.cutsText(1)) + takeArray(cut.cutsText(2)), L"EF(null)");
  EXPECT_EQ(cut.arrowDir(), kViewToRight);
  EXPECT_EQ(cut.type(), -9);
  EXPECT_EQ(cut.rotateAngle(), 0.5);
  EXPECT_EQ(cut.style(), drawing().getCurrentCutsStyleId());
}

TEST_F(SymbolTest, ACopyInAnotherDrawingLooksTheSameAndTakesThatDrawingsStyle) {
  // Being created aside, this database does not become the current drawing, so drawing() still
  // means the source.
  ZynDbDatabase other(true, /*aside=*/true);
  ZynArray<ZynDbObjectId> ids;
  for (const ZynDbObjectId id : appendAll()) ids.append(id);
  ZynDbObjectId space = other.currentSpaceId();
  ZynDbIdMapping mapping;
  ASSERT_EQ(drawing().wblockCloneObjects(ids, space, mapping), kOk);

  const std::string original = picture();
  host.clearPicture();
  // The copies are drawn by hand in the order of their space. This must be the order of the
  // originals, because the pictures are compared as a whole.
  for (const ZynDbObjectId id : entitiesOf(space)) open(id).draw();
  EXPECT_EQ(host.picture(), original);
  // Stubs are compared by address, so the copy has to refer to the other drawing's own record and
  // not to the source's.
  const ZynDbStub* style = open<ZynDbDimWeld>(entitiesOf(space).at(1)).style();
  EXPECT_EQ(style, static_cast<ZynDbStub*>(other.getCurrentWeldStyleId()));
}

TEST_F(SymbolTest, AnAbortTakesEachChangeBack) {
  const auto ids = appendAll();
  const std::string before = picture();
  // Some changes ask for write access and others do not; the abort has to undo both sorts.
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
    // The change must show first, or finding the old picture after the abort would prove nothing.
    // The message gives the change's index.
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
    // Unequal scaling is refused and must leave the symbol alone: the box and grips were taken
    // before this call, and are compared after the shift with nothing but the offset added.
    EXPECT_EQ(symbol.transformBy(scalingBy(2, 1)), Plenk::kNotApplicable);
    ASSERT_EQ(symbol.transformBy(ZynGeMatrix3d::translation(offset)), kOk);
    EXPECT_TRUE(hasExtents(symbol, box.minPoint() + offset, box.maxPoint() + offset));
    for (std::size_t i = 0; i < grips.size(); ++i) EXPECT_TRUE(isNear(gripsOf(symbol)[i], grips[i] + offset));
    gripCounts.push_back(grips.size());
  }
  // The counts stand in the order of appendAll, from the roughness to the cut.
  EXPECT_THAT(gripCounts, ElementsAre(4, 2, 3, 4, 7));
}

TEST_F(SymbolTest, EverySymbolFollowsTheScaleOfItsSheet) {
  const auto ids = appendAll();
  const auto heightOf = [](ZynDbObjectId id) { return piecesOf<ZynDbText>(open(id)).at(0)->height(); };
  ZynDbPaperTable* sheets = nullptr;
  ASSERT_EQ(drawing().getPaperTable(sheets, kOpenForRead), kOk);
  // The scale changes after the symbols were appended, and they must follow without being touched
  // themselves.
  sheets->CurrentPaper()->setPaperScale(2);
  // Texts of 3.5 become 7, while the cut, which is last in the list, has a text of 5 that becomes
  // 10.
  for (const ZynDbObjectId id : ids) EXPECT_NEAR(heightOf(id), id == ids.back() ? 10 : 7, 1e-9);
}

TEST_F(SymbolTest, AConstructorWithoutAStyleSetsNothingAndAnUnfitIdClearsTheStyle) {
  // A valid id, but of a layer, so no symbol can use it as its style.
  const ZynDbObjectId layer = drawing().layerZero();
  const Point at(1, 2, 0);
  // With an unfit style the constructor stores none of its other arguments, so the text it was
  // given reads back as null. The lines below check the same for the other constructors.
  EXPECT_EQ(takeArray(ZynDbDimRough(at, kAnyProcess, L"1", layer).minRough()), L"(null)");
  EXPECT_FALSE(ZynDbDimRough(at, at, kAnyProcess, L"1", layer).leaderLine());
  EXPECT_EQ(ZynDbDimWeld({}, at, {at}, kVertical, layer).direction(), 0);
  EXPECT_EQ(ZynDbDimGeoTol({}, at, {at}, kVertical, layer).startPoint(), Point());
  EXPECT_EQ(ZynDbDimDatum(at, 3, 0, L"A", layer).datumMode(), 0);
  // Even a symbol style is unfit if it belongs to another kind of symbol.
  EXPECT_FALSE(ZynDbDimDatum(at, at, 0, L"A", drawing().getCurrentWeldStyleId()).leaderLine());
  EXPECT_THAT(listOf(ZynDbDimCuts({at}, {}, L"A", 0, layer).cutsPoints()), IsEmpty());

  ZynDbDimDatum datum(at, 0, 0, L"A");
  // Unlike a constructor, setStyle reports success and only clears the style. The name given
  // earlier stays and is still drawn.
  EXPECT_EQ(datum.setStyle(layer), kOk);
  EXPECT_TRUE(datum.style().isNull());
  EXPECT_EQ(datum.symbolStaStyle(), 0);
  EXPECT_THAT(textsShownBy(datum), ElementsAre(L"A"));
}

TEST_F(SymbolTest, ARoughnessStyleAndADimensionStyleDoNotStandInForEachOther) {
  ZynDbDimRough rough(Point(), kAnyProcess, L"Ra 1");
  // A roughness style can be wrapped as a dimension style record, so the dimension has to tell the
  // two apart and end up with no style.
  ZynDbAlignedDimension dimension({}, at(9, 0), {}, nullptr, rough.style());
  EXPECT_TRUE(dimension.dimensionStyle().isNull());
  EXPECT_EQ(rough.style(), drawing().getCurrentRoughStyleId());
  rough.setStyle(drawing().dimstyle());
  EXPECT_TRUE(rough.style().isNull());
}

TEST_F(SymbolTest, NonsenseInTheFieldsLeavesThePictureReadable) {
  constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
  const Point at(1, 2, 0);
  // The start and the bend coincide, so the leader has no direction, and dividing by its length
  // would give NaN. The kind of 99 and the lay of -1 lie outside their ranges as well.
  auto* rough = new ZynDbDimRough(at, at, 99, L"1", {}, nullptr, nullptr, nullptr, nullptr, nullptr, -1);
  rough->setAngle(kNan);
  append(rough);
  append(new ZynDbDimWeld({-1, 99, 99, -1, -1, 99, 99}, at, {at, {kNan, 0, 0}}, 99));
  append(new ZynDbDimGeoTol({99}, at, {}));
  append(new ZynDbDimDatum(at, 0, kNan, nullptr));
  append(new ZynDbDimDatum(at, at, 0, L"A"));
  append(new ZynDbDimCuts({at, at}, {at}, nullptr, 99));
  // Default-constructed symbols have no style, points or texts, and must be drawable all the same.
  for (ZynDbEntity* empty :
       std::vector<ZynDbEntity*>{new ZynDbDimWeld, new ZynDbDimGeoTol, new ZynDbDimDatum, new ZynDbDimCuts})
    append(empty);
  // Numbers that are not finite are printed as nan or inf, so one that reached the drawing calls
  // would show up in the picture's text.
  EXPECT_THAT(picture(), testing::Not(testing::ContainsRegex("nan|inf")));
}

}  // namespace
