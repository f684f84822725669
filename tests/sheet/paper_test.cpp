/*
 * Checks what a sheet reports about its paper (sides, named size, direction, quotient) and its
 * scale, and where these come from. Without a template they are settings that adjust one another.
 * With a block template or a text cell template they are derived from what is drawn or stated. The
 * last test keeps two differing sheets in one drawing and reads both back after saving.
 */
#include <tuple>

#include <zyndb/line.h>
#include <zyndb/text.h>

#include "tests/support/sheet_test.h"

namespace {

using namespace Plenk;

class PaperTest : public SheetTest {
 protected:
  // Binds references to the tuple's elements, so the getters fill it directly and one comparison
  // covers all five values.
  static auto paper() {
    std::tuple<double, double, PaperSizeDescription, Paper_Direction, long> all;
    auto& [width, height, size, direction, quotient] = all;
    sheet().getPaperSize(width, height);
    sheet().getPaperSizeDescription(size);
    sheet().getPaperDirection(direction);
    sheet().getPaperLongerQuot(quotient);
    return all;
  }
};

TEST_F(PaperTest, ItsSidesAndItsDescriptionFollowEachOther) {
  EXPECT_EQ(paper(), std::tuple(420, 297, kPaperSizeA3, kPaperLandscape, 0));
  sheet().setPaperDirection(kPaperPortrait);
  sheet().setPaperSizeDescription(kPaperSizeA1);
  sheet().setPaperLongerQuot(3);
  // The custom size brings no sides of its own, so the sheet stays an A1 of 594 by 841.
  sheet().setPaperSizeDescription(kPaperSizeCustom);
  EXPECT_EQ(paper(), std::tuple(594, 841, kPaperSizeA1, kPaperPortrait, 3));

  // Here 1 means success. 500 by 300 fits no named size and is wider than high, so the sheet
  // becomes custom and landscape, while the quotient of 3 is kept.
  EXPECT_EQ(SetCurPaperSizeAndScale(nullptr, 500, 300, 4), 1);
  EXPECT_EQ(paper(), std::tuple(500, 300, kPaperSizeCustom, kPaperLandscape, 3));
  EXPECT_EQ(paperScale(), 4);
  // Turning the sheet swaps its sides, 500 by 300 becoming 300 by 500.
  sheet().setPaperDirection(kPaperPortrait);
  EXPECT_EQ(paper(), std::tuple(300, 500, kPaperSizeCustom, kPaperPortrait, 3));

  ZynDbDatabase empty;
  EXPECT_EQ(SetCurPaperSizeAndScale(&empty, 500, 300, 4), kNoSheetData);
  EXPECT_TRUE(GetZynDbFrameBlk(&empty).isNull());
}

TEST_F(PaperTest, WithATemplateItIsWhatTheSheetDrawsAndCannotBeSet) {
  // 421 by 296 is one off A3 on each side and still counts as A3. 297 by 420 has the sides of an
  // upright A3 but is custom here, and a square counts as portrait.
  const struct {
    double width, height;
    PaperSizeDescription size;
    Paper_Direction direction;
  } cases[] = {{421, 296, kPaperSizeA3, kPaperLandscape},
               {1191, 841, kPaperSizeCustom, kPaperLandscape},
               {297, 420, kPaperSizeCustom, kPaperPortrait},
               {100, 100, kPaperSizeCustom, kPaperPortrait}};
  append(new ZynDbText({5000, 5000, 0}, L"a text is not measured"));
  for (const auto& one : cases) {
    const ZynDbObjectId block = addBox(L"Outline", {}, {one.width / 2, one.height / 2, 0});
    // The block contains a reference to itself. Measuring must come to an end all the same, and
    // the position at 900 must not widen the result.
    auto* itself = new ZynDbBlockReference;
    itself->setBlockTableRecord(block);
    itself->setPosition({900, 0, 0});
    append(itself, block);
    const ZynDbObjectId outline = place(block, {7, 9, 0});
    // The box is drawn at half size, so 210.5 by 148 at a factor of 2 measures 421 by 296.
    open<ZynDbBlockReference>(outline, kOpenForWrite).setScaleFactors({2, 2, 2});

    useTemplate("", kBlockTemplate);
    sheet().setPaperSizeDescription(kPaperSizeA0);
    sheet().setPaperScale(2);
    EXPECT_EQ(paper(), std::tuple(one.width, one.height, one.size, one.direction, 0));
    erase(outline);
  }

  sheet().setTemplateFile(fileNamed(L"missing").c_str(), kBlockTemplate);
  EXPECT_EQ(paper(), std::tuple(420, 297, kPaperSizeA3, kPaperLandscape, 0));
  EXPECT_EQ(paperScale(), 1);
}

TEST_F(PaperTest, ATextCellSheetHasTheScaleThatIsStatedOrShownNearestToItsCorner) {
  append(new ZynDbLine({0, 0, 0}, {1000, 500, 0}));
  append(new ZynDbText({100, 400, 0}, L"1:7"));
  // 1:50 gives 50 and 5:1 gives 1 / 5. A full-width colon works too. A text with a colon that
  // gives no usable ratio, such as 0:1 or one that overflows, yields 1, whereas a text without a
  // colon is passed over and the farther 1:7 counts.
  const std::pair<const wchar_t*, double> cases[] = {{L" 1:50", 50},     {L"5:1", 0.2},     {L"1：2", 2},
                                                     {L"0:1", 1},        {L"Scale 1:2", 1}, {L"-1:2", 1},
                                                     {L"1e-5:1e308", 1}, {L"no ratio", 7}};
  for (const auto& [shown, scale] : cases) {
    const ZynDbObjectId text = append(new ZynDbText({900, 20, 0}, shown));
    useTemplate("", kTextCellTemplate);
    EXPECT_EQ(paperScale(), scale);
    EXPECT_EQ(std::get<0>(paper()), 1000 / scale);
    erase(text);
  }
  // The 1:7 text is still in the drawing, so 2.5 shows that a stated scale goes before a shown
  // one.
  useTemplate("scale = 2.5", kTextCellTemplate);
  EXPECT_EQ(paperScale(), 2.5);
  useTemplate("scale = 2.5", kBlockTemplate);
  EXPECT_EQ(paperScale(), 1);
}

TEST_F(PaperTest, SeveralSheetsKeepTheirOwnThroughSavingAndReading) {
  const ZynDbObjectId frame = addFrame({}, {{L"Zone", L"A"}});
  addTitle({}, {{L"Name", L"Shaft"}});
  sheets().setCurrentPaperId(addSheet(L"Detail"));
  addTitle({}, {{L"Name", L"Flange"}});
  addTable(addBlock(L"Gear"), {}, {{L"Teeth", L"17"}});
  sheet().setPaperSizeDescription(kPaperSizeA4);
  sheet().setPaperDirection(kPaperPortrait);
  sheet().setPaperLongerQuot(2);
  sheet().setPaperScale(5);
  sheet().setIsUpdateDimAndTxtByScale(0);

  saveAndReadBack();

  // Neither 0 nor 1, so a getter that leaves it untouched would be noticed.
  int on = -1;
  sheet().getIsUpdateDimAndTxtByScale(on);
  EXPECT_EQ(std::tuple(paperScale(), on, sheet().getParaTableCount()), std::tuple(5, 0, 1));
  EXPECT_EQ(paper(), std::tuple(210, 297, kPaperSizeA4, kPaperPortrait, 2));
  EXPECT_EQ(valuesOf(titleInfo()), (Values{{L"Name", L"Flange"}}));
  EXPECT_TRUE(GetZynDbFrameBlk(nullptr).isNull());

  ZynDbObjectId model;
  sheets().getAt(L"Model", model);
  sheets().setCurrentPaperId(model);
  sheet().getIsUpdateDimAndTxtByScale(on);
  EXPECT_EQ(std::tuple(paperScale(), on, sheet().getParaTableCount()), std::tuple(1, 1, 0));
  EXPECT_EQ(paper(), std::tuple(420, 297, kPaperSizeA3, kPaperLandscape, 0));
  EXPECT_EQ(valuesOf(titleInfo()), (Values{{L"Name", L"Shaft"}}));
  EXPECT_EQ(GetZynDbFrameBlk(nullptr), sameHandle(frame));
}

}  // namespace
