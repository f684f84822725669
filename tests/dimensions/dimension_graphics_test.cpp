/*
 * Compares the lines, arcs and texts that linear, angular, radial and diametric dimensions draw
 * with positions worked out by hand. Most linear cases start from horizontal(), which fixes the
 * dimension line at y = 10, and then change one variable at a time. The expected numbers rest on a
 * text height of 3.5, a gap of 1 between text and line, and kDigit as the width of a digit. Later
 * tests cover how prefix, text, postfix and note are put together, and the block that holds the
 * graphics.
 */
#include <numbers>
#include <string>

#include <zyndb/angular_dimension.h>
#include <zyndb/arc.h>
#include <zyndb/callouts.h>
#include <zyndb/linear_dimension.h>
#include <zyndb/radial_dimension.h>

#include "tests/dimensions/dimension_test.h"

namespace {

/// Of one digit, at the usual text height.
constexpr double kDigit = 0.75 * 3.5;

/// From the origin to the right, with its dimension line at y = 10.
ZynDbRotatedDimension horizontal(double length, ZynDbObjectId style = {}) {
  // The null text makes the dimension show its measured length, so the number of digits, and with
  // it the text width, depends on the length passed.
  return {0, {}, {length, 0, 0}, {0, 10, 0}, nullptr, style};
}

TEST_F(DimensionTest, TheTextStandsClearAboveItsLineAtTheStylesSizeTimesThePaperScale) {
  auto dimension = horizontal(40, addStyle(L"Offset", [](auto& style) { style.setDimexo(0.5); }));
  EXPECT_TRUE(drawsLine(dimension, {0, 10, 0}, {40, 10, 0}));
  EXPECT_TRUE(drawsLine(dimension, {40, 0.5, 0}, {40, 12, 0}));
  // The top is the line at 10 plus the gap of 1 and the text height of 3.5.
  EXPECT_TRUE(hasExtents(dimension, {0, 0.5, 0}, {40, 14.5, 0}));

  dimension.setDimscale(1.5);
  dimension.setPaperScale(2);
  // A negative paper scale leaves the 2 in force. Together with dimscale the factor is 1.5 * 2 =
  // 3: the extension line starts at 0.5 * 3 = 1.5 and ends at 10 + 2 * 3 = 16.
  dimension.setPaperScale(-1);
  EXPECT_TRUE(drawsLine(dimension, {40, 1.5, 0}, {40, 16, 0}));
  EXPECT_TRUE(isNear(dimension.textPosition(), {20, 10 + 3 * 2.75, 0}));

  const ZynDbAlignedDimension downwards({0, 40, 0}, {}, {10, 0, 0});
  // The points run downwards, yet the text reads upwards and stands to the left of its line at x =
  // 10: 10 - 2.75 = 7.25.
  EXPECT_TRUE(isNear(downwards.textPosition(), {7.25, 20, 0}));
  EXPECT_NEAR(piecesOf<ZynDbText>(downwards).at(0)->rotation(), std::numbers::pi / 2, 1e-9);
}

TEST_F(DimensionTest, WhatFindsNoRoomGoesOutside) {
  const auto narrow = horizontal(4);
  // One digit doesn't fit between the arrowheads on a length of 4. It moves past the second
  // extension line by 7 of line and a gap of 1, and the line runs on under it to one gap beyond
  // its end.
  EXPECT_TRUE(isNear(narrow.textPosition(), {4 + 7 + 1 + kDigit / 2, 12.75, 0}));
  EXPECT_TRUE(drawsLine(narrow, {-7, 10, 0}, {4 + 7 + 2 + kDigit, 10, 0}));

  auto open = horizontal(6);
  // Without dimtofl the line is not carried through between the extension lines, leaving a stub of
  // 7 on each side.
  open.setDimtofl(false);
  EXPECT_TRUE(drawsLine(open, {-7, 10, 0}, {0, 10, 0}));
  EXPECT_TRUE(drawsLine(open, {6, 10, 0}, {13, 10, 0}));
}

TEST_F(DimensionTest, TheVariablesPlaceTheTextAndHideLines) {
  auto broken = horizontal(40);
  broken.setDimtad(0);
  // The text 40 is two digits wide and centred on x = 20, so half of it is kDigit. With the gap of
  // 1 the line breaks off at 19 - kDigit and resumes at 21 + kDigit.
  EXPECT_TRUE(drawsLine(broken, {0, 10, 0}, {19 - kDigit, 10, 0}));
  EXPECT_TRUE(drawsLine(broken, {21 + kDigit, 10, 0}, {40, 10, 0}));
  broken.setDimjust(1);
  EXPECT_TRUE(isNear(broken.textPosition(), {4.5 + kDigit, 10, 0}));

  const auto half = horizontal(40, addStyle(L"Half", [](auto& style) {
                                 style.setDimsd1(true);
                                 style.setDimse1(true);
                               }));
  EXPECT_TRUE(drawsLine(half, {20, 10, 0}, {40, 10, 0}));
  EXPECT_EQ(piecesOf<ZynDbEntity>(half).size(), 4U) << "two lines, an arrowhead and the text";

  const ZynDbObjectId level = addStyle(L"Level", [](auto& style) { style.setDimtih(true); });
  // The leader slants from the centre through (-3, 4) to (-9, 12). As dimtih keeps the text level,
  // a horizontal piece follows, as long as the one digit with a gap on either side.
  const ZynDbRadialDimension radius({}, {-3, 4, 0}, 3, L"5", level);
  EXPECT_TRUE(drawsLine(radius, {-9, 12, 0}, {-11 - kDigit, 12, 0}));
}

TEST_F(DimensionTest, ALinearDimensionsTextGoesToItsSetPositionOnlyWhenItIsToldTo) {
  auto dimension = horizontal(40);
  // The position is stored and returned at once, but the drawn extents stay as they were until
  // useSetTextPosition is called.
  dimension.setTextPosition({30, 30, 0});
  EXPECT_EQ(dimension.textPosition(), ZynGePoint3d(30, 30, 0));
  EXPECT_EQ(dimension.isUsingDefaultTextPosition(), 1);
  EXPECT_TRUE(hasExtents(dimension, {}, {40, 14.5, 0}));

  EXPECT_EQ(dimension.useSetTextPosition(), kOk);
  EXPECT_EQ(dimension.DimTextPositionMethod(), 1);
  EXPECT_TRUE(hasExtents(dimension, {}, {40, 31.75, 0}));
  // The knee is the text's lower left corner moved out by the gap: 30 - kDigit - 1 across and 30 -
  // 1.75 - 1 = 27.25 up.
  const ZynGePoint3d knee(29 - kDigit, 27.25, 0);
  EXPECT_FALSE(drawsLine(dimension, {20, 10, 0}, knee));
  dimension.setDimtmove(1);
  // The leader to the moved text appears once dimtmove is 1 and the set position has been applied
  // again.
  dimension.useSetTextPosition();
  EXPECT_TRUE(drawsLine(dimension, {20, 10, 0}, knee));

  dimension.useDefaultTextPosition();
  EXPECT_TRUE(isNear(dimension.textPosition(), {20, 12.75, 0}));

  ZynDb3PointAngularDimension angular;
  EXPECT_EQ(angular.useSetTextPosition(), kOk);
  // An angular dimension accepts method 0 and still doesn't report the default position; a radial
  // one refuses useSetTextPosition altogether.
  EXPECT_EQ(angular.setDimTextPositionMethod(0), kOk);
  EXPECT_EQ(angular.isUsingDefaultTextPosition(), 0);
  EXPECT_EQ(ZynDbRadialDimension().useSetTextPosition(), Plenk::kNotImplemented);
}

TEST_F(DimensionTest, AnAngleIsExtendedOnlyWhereItsArcMissesALine) {
  // The arc through (12, 16) has a radius of 20. The first line reaches x = 30 and needs no
  // extension; the second ends at y = 10 and is extended to 22, which is 2 beyond the arc.
  const ZynDb2LineAngularDimension angle({5, 0, 0}, {30, 0, 0}, {0, 5, 0}, {0, 10, 0}, {12, 16, 0});
  EXPECT_EQ(piecesOf<ZynDbLine>(angle).size(), 1U);
  EXPECT_TRUE(drawsLine(angle, {0, 10, 0}, {0, 22, 0}));
  EXPECT_NEAR(piecesOf<ZynDbArc>(angle).at(0)->radius(), 20, 1e-9);
  EXPECT_NEAR(angle.textPosition().distanceTo({}), 22.75, 1e-9);
}

TEST_F(DimensionTest, ARadiusRunsBackToAPositionBehindItsCentre) {
  ZynDbRadialDimension fillet({}, {4, 0, 0}, 0);
  // The line spans from x = -14 through the centre to 4, with the text above its middle at -5. The
  // value remains the radius of 4, not the length of 18.
  fillet.setDimPosition({-14, 0, 0});
  EXPECT_TRUE(drawsLine(fillet, {-14, 0, 0}, {4, 0, 0}));
  EXPECT_TRUE(isNear(fillet.textPosition(), {-5, 2.75, 0}));
  EXPECT_EQ(measurementOf(fillet), 4);
}

TEST_F(DimensionTest, AUsersTextStandsBetweenPrefixAndPostfixAndAboveTheNote) {
  ZynDbDiametricDimension diameter({}, {10, 0, 0}, 0, L"d");
  diameter.setDimensionPostfix(L" min");
  diameter.setDimensionNoteText(L"ground");
  EXPECT_EQ(textsShownBy(diameter), (Texts{L"⌀d min", L"ground"}));
  // This text already holds the diameter sign as %c, so the sign isn't put in front a second time,
  // while the postfix still follows.
  diameter.setDimensionText(L"4x%c9");
  EXPECT_EQ(textsShownBy(diameter), (Texts{L"4x⌀9 min", L"ground"}));
}

TEST_F(DimensionTest, APrefixStandsBeforeAUsersTextThatDoesNotBeginWithItOrHoldItsSign) {
  // A letter prefix is left out only when the text begins with it, so the R inside CORNERS or
  // (REF) doesn't count. A sign counts anywhere in the text, but only the prefix's own: R still
  // goes before 2x%c20. For the prefix 2x%c and the text %c20, the 2x is added and the sign
  // appears once.
  struct {
    const wchar_t* prefix;
    const wchar_t* text;
    const wchar_t* shown;
  } const cases[] = {{L"R", L"2 PLACES", L"R2 PLACES"},
                     {L"R", L"2 CORNERS", L"R2 CORNERS"},
                     {L"R", L"5 (REF)", L"R5 (REF)"},
                     {L"R", L"R5", L"R5"},
                     {L"R", L"2x%c20", L"R2x⌀20"},
                     {L"%c", L"2x%c20", L"2x⌀20"},
                     {L"%c", L"20 (REF)", L"⌀20 (REF)"},
                     {L"%p", L"0.1 %p", L"0.1 ±"},
                     {L"", L"5 (REF)", L"5 (REF)"},
                     // Past the formatting codes at the front, and the sign as a code or as the character alike.
                     {L"R", L"\\W0.8;R5", L"R5"},
                     {L"R", L"\\Q15;\\W0.8;R5", L"R5"},
                     {L"R", L"\\W0.8;5", L"R5"},
                     {L"2x%c", L"%c20", L"2x⌀20"},
                     {L"2x%c", L"2x%c20", L"2x⌀20"},
                     {L"2x%c", L"⌀20", L"2x⌀20"},
                     {L"%c", L"⌀5", L"⌀5"},
                     {L"⌀", L"%c5", L"⌀5"},
                     {L"%c", L"\\W0.8;⌀5", L"⌀5"},
                     {L"%p", L"\\W0.8;0.1", L"±0.1"}};
  // A formatting code starts a text of its own.
  const auto shownBy = [](const ZynDbEntity& dimension) {
    std::wstring shown;
    for (const std::wstring& text : textsShownBy(dimension)) shown += text;
    return shown;
  };
  for (const auto& each : cases) {
    ZynDbRadialDimension radius({}, {10, 0, 0}, 0);
    radius.setDimensionPrefix(each.prefix);
    radius.setDimensionText(each.text);
    EXPECT_EQ(shownBy(radius), each.shown) << each.prefix << ' ' << each.text;
    // The text of a leader is a user's text too.
    ZynDbDimLeader leader({}, {}, {30, 30, 0}, each.text);
    leader.setDimensionPrefix(each.prefix);
    EXPECT_EQ(shownBy(leader), each.shown) << each.prefix << ' ' << each.text << ", leader";
  }
}

TEST_F(DimensionTest, ItsBlockHoldsItsGraphicsAndAnotherBlockCanStandInForThem) {
  auto dimension = horizontal(40);
  dimension.setDimclrt([] {
    ZynCmColor red;
    red.setColorIndex(1);
    return red;
  }());
  const ZynDbObjectId block = dimension.dimBlockId();
  // Each call returns a different block, so the id is kept in a variable and its entities are read
  // from there.
  EXPECT_NE(dimension.dimBlockId(), block);
  const std::vector<ZynDbObjectId> pieces = entitiesOf(block);
  ASSERT_EQ(pieces.size(), 6U) << "three lines, two arrowheads and the text";
  // The text is the last piece and takes the colour set by dimclrt; the first piece has the colour
  // of the dimension itself.
  EXPECT_EQ(open<ZynDbText>(pieces.back()).colorIndex(), 1);
  EXPECT_EQ(open(pieces.front()).colorIndex(), dimension.colorIndex());

  const ZynDbObjectId other = addBlock(L"Other");
  append(new ZynDbLine({1, 2, 0}, {3, 4, 0}), other);
  // The extents now come from the other block's single line. Recomputing brings back the
  // dimension's own graphics.
  EXPECT_EQ(dimension.setDimBlockId(other), kOk);
  EXPECT_TRUE(hasExtents(dimension, {1, 2, 0}, {3, 4, 0}));
  dimension.recomputeDimBlock();
  EXPECT_TRUE(hasExtents(dimension, {}, {40, 14.5, 0}));
}

}  // namespace
