/*
 * Checks what a change of the paper scale does to a sheet: frame, title and corner tables move and
 * grow with the paper, ordinary geometry stays, and annotations follow as a flag tells them to.
 * The tests build a sheet, set one scale after another and compare the outcome with values worked
 * out by hand. A new scale acts on what the previous step left, so the order of steps matters.
 */
#include <cmath>
#include <functional>

#include <gmock/gmock.h>

#include <platform/interfaces/db_object.h>
#include <platform/interfaces/locator.h>
#include <platform/interfaces/named_data.h>
#include <platform/runtime/host_context.h>
#include <zyndb/callouts.h>
#include <zyndb/curve_text.h>
#include <zyndb/line.h>
#include <zyndb/linear_dimension.h>
#include <zyndb/roughness.h>
#include <zyndb/text.h>

#include "tests/support/shapes.h"
#include "tests/support/sheet_test.h"

namespace {

using zynhost::TablePlacement;

class PaperScaleTest : public SheetTest {
 protected:
  static ::testing::AssertionResult standsAt(ZynDbObjectId id, const ZynGePoint3d& position, double scale) {
    const auto& reference = open<ZynDbBlockReference>(id);
    const ZynGeScale3d factors = reference.scaleFactors();
    const auto scaled = isNear({factors.x, factors.y, factors.z}, {scale, scale, scale});
    return scaled ? isNear(reference.position(), position) : scaled;
  }

  static double topOf(ZynDbObjectId entity) { return extentsOf(open(entity)).maxPoint().y; }

  // Attaches a named item to a block reference. With the name used below, the reference is scaled
  // along with the texts, whereas an ordinary one keeps its scale.
  static void mark(ZynDbObjectId id, const wchar_t* name) {
    Ref<IUnknown> made;
    HostConnection::current().locator->CreateByIndex(static_cast<int>(ClassIndex::kNamedData), 0, made.put());
    const auto item = query<IKwNamedData>(made);
    item->setItemName(name);
    query<IKwDbObject>(open(id).implementation())->attachNamedData(CKwGlobalData::GetPqAppID(), item.get());
  }
};

TEST_F(PaperScaleTest, MovesAndScalesThePartsOfTheSheetAndBringsThemBack) {
  const ZynDbObjectId frame = addFrame({10, 0, 0});
  const ZynDbObjectId title = addTitle({210, -140, 0}, {{L"Scale", L"1:1"}});
  const ZynDbObjectId box = addBox(L"Table", {0, -20, 0}, {50, 0, 0});
  const ZynDbObjectId onPaper = addTable(box, {110, 50, 0});
  const ZynDbObjectId inDrawing = addTable(box, {3, 4, 0}, {}, TablePlacement::kStaysInDrawing);
  const ZynDbObjectId ordinary = place(box, {5, 6, 0});
  const ZynDbObjectId line = append(new ZynDbLine({0, 0, 0}, {30, 40, 0}));
  const ZynDbObjectId text = append(new ZynDbText({30, 40, 0}, L"Note"));
  // The sheet goes through one change first, so that the reference picture comes from a sheet
  // brought back to scale 1, just like the one at the end.
  sheet().setPaperScale(4);
  sheet().setPaperScale(1);
  const std::string before = picture();

  sheet().setPaperScale(2);

  EXPECT_TRUE(standsAt(frame, {10, 0, 0}, 2));
  // Parts of the sheet move away from the frame's position (10, 0): the title's offset (200, -140)
  // doubles to (400, -280), which gives (410, -280).
  EXPECT_TRUE(standsAt(title, {410, -280, 0}, 2));
  EXPECT_TRUE(standsAt(onPaper, {210, 100, 0}, 2));
  EXPECT_TRUE(standsAt(inDrawing, {3, 4, 0}, 2));
  EXPECT_TRUE(standsAt(ordinary, {5, 6, 0}, 1));
  EXPECT_TRUE(hasExtents(open(line), {0, 0, 0}, {30, 40, 0}));
  EXPECT_TRUE(isNear(open<ZynDbText>(text).position(), {30, 40, 0}));
  EXPECT_EQ(open<ZynDbText>(text).height(), 7);

  sheet().setPaperScale(1);
  EXPECT_EQ(picture(), before);
}

TEST_F(PaperScaleTest, ThePictureShowsThePaper) {
  const ZynDbObjectId line = append(new ZynDbLine({0, 0, 0}, {210, 100, 0}));
  sheet().setPaperScale(0.5);
  sheet().setPaperScale(1);
  const std::string fullSize = picture();
  EXPECT_THAT(fullSize, ::testing::HasSubstr("width=\"420mm\" height=\"297mm\""));

  sheet().setPaperScale(2);
  EXPECT_NE(picture(), fullSize);
  // At twice the scale the unchanged line looks half as long on the same paper, so doubling it
  // restores the picture.
  open<ZynDbLine>(line, kOpenForWrite).setEndPoint({420, 200, 0});
  EXPECT_EQ(picture(), fullSize);
}

TEST_F(PaperScaleTest, TheFirstScaleAttributeOfTheTitleShowsTheRatio) {
  const ZynDbObjectId title = addTitle({}, {{L"Scale factor", L"-"}, {L"图纸比例", L"-"}, {L"SCALE", L"-"}});
  const std::pair<double, const wchar_t*> cases[] = {{2, L"1:2"}, {2.5, L"1:2.5"}, {10, L"1:10"},
                                                     {1, L"1:1"}, {0.3, L"3.3:1"}, {0.5, L"2:1"}};
  // Above 1 the scale is the right-hand number. Below 1 its inverse, to one decimal, is the
  // left-hand one: 1 / 0.3 gives 3.3:1.
  for (const auto& [scale, ratio] : cases) {
    sheet().setPaperScale(scale);
    EXPECT_EQ(valuesOf(titleInfo()), (Values{{L"Scale factor", L"-"}, {L"图纸比例", ratio}, {L"SCALE", L"-"}}));
  }
  // The last of these differs from the current 0.5 by too little to count as a change.
  for (const double ignored : {0.0, -2.0, HUGE_VAL, std::nan(""), 0.5 + 1e-7}) sheet().setPaperScale(ignored);
  EXPECT_EQ(paperScale(), 0.5);
  EXPECT_TRUE(standsAt(title, {105, -74.25, 0}, 0.5)) << "at the paper's corner, without a frame";
}

TEST_F(PaperScaleTest, CornerTablesKeepTheMarginsOfTheirPaper) {
  const ZynDbObjectId upper = addTable(addBlock(L"Upper"), {}, {}, TablePlacement::kUpperLeftCorner);
  const ZynDbObjectId lower = addTable(addBlock(L"Lower"), {}, {}, TablePlacement::kLowerLeftCorner);
  // Offsets from the middle of the paper at scale 1. For 420 by 297 the left is 210 less a margin
  // of 25, and the top is 148.5 less 0, 5 or 10 as the changes add up. A4 gives 148.5 - 25 and 105
  // - 5.
  const struct {
    std::function<void()> change;
    double left, top;
  } cases[] = {{[] {}, -185, 148.5},
               {[] { addFrame(); }, -185, 143.5},
               {[] { sheet().setPaperLongerQuot(1); }, -185, 138.5},
               {[] { sheet().setPaperSizeDescription(Plenk::kPaperSizeA4); }, -123.5, 100},
               {[] { SetCurPaperSizeAndScale(nullptr, 500, 300, 1); }, -225, 140}};
  double scale = 1;
  for (const auto& one : cases) {
    one.change();
    sheet().setPaperScale(++scale);
    EXPECT_TRUE(standsAt(upper, {scale * one.left, scale * one.top, 0}, scale));
    EXPECT_TRUE(standsAt(lower, {scale * one.left, -scale * one.top, 0}, scale));
  }
}

TEST_F(PaperScaleTest, AnnotationsKeepTheirPrintedSizeWhileTheFlagIsOn) {
  const ZynDbObjectId dimension = append(new ZynDbAlignedDimension({0, 0, 0}, {200, 0, 0}, {0, 50, 0}));
  const ZynDbObjectId text = append(new ZynDbText({}, L"Note"));
  const ZynDbObjectId curved = append(new ZynDbCurveText);
  const ZynDbObjectId symbol = place(addBlock(L"Symbol"), {5, 6, 0});
  mark(symbol, L"KW_SYM_RotateList");
  // The dimension line stays at y = 50, so the reach above it measures the size of the annotation
  // alone.
  const auto reachAboveItsLine = [&] { return topOf(dimension) - 50; };
  const double printed = reachAboveItsLine();
  ASSERT_GT(printed, 0);

  // A dimension shows the current scale while the flag is 1, and scale 1 while it is 2. Texts and
  // the symbol are instead multiplied by new over old scale at a change made while the flag is 1.
  // They miss the step from 2 to 4, so the last step, a quarter, takes them from 2 to 0.5.
  const struct {
    std::function<void()> change;
    double dimensionScale, textScale;
  } steps[] = {{[] { sheet().setPaperScale(2); }, 2, 2},
               {[] { sheet().setIsUpdateDimAndTxtByScale(2); }, 1, 2},
               {[] { sheet().setPaperScale(4); }, 1, 2},
               {[] { sheet().setIsUpdateDimAndTxtByScale(1); }, 4, 2},
               {[] { sheet().setPaperScale(1); }, 1, 0.5}};
  for (const auto& step : steps) {
    step.change();
    EXPECT_NEAR(reachAboveItsLine(), printed * step.dimensionScale, 1e-9);
    EXPECT_EQ(open<ZynDbText>(text).height(), 3.5 * step.textScale);
    EXPECT_EQ(open<ZynDbCurveText>(curved).textHeight(), 3.5 * step.textScale);
    EXPECT_TRUE(standsAt(symbol, {5, 6, 0}, step.textScale));
  }
}

TEST_F(PaperScaleTest, ASymbolFollowsTheScaleAndACoordinateListDoesNot) {
  const ZynDbObjectId symbol = append(new ZynDbDimRough({0, 0, 0}, 0, L"Ra 3.2"));
  const ZynDbObjectId list = append(new ZynDbDimCrdList({0, 0, 0}, {9, 9, 0}));
  const double symbolTop = topOf(symbol);
  const double listTop = topOf(list);
  ASSERT_GT(symbolTop, 0);

  sheet().setPaperScale(2);

  // The symbol stands at y = 0, so its top is a measure of its size.
  EXPECT_NEAR(topOf(symbol), 2 * symbolTop, 1e-9);
  EXPECT_EQ(topOf(list), listTop);
}

}  // namespace
