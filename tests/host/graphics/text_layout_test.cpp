/*
 * Checks layOut, which turns a Text with inline codes into placed runs, corners and bounds, and
 * plainText, which gives the characters shown. Expected sizes are built from kDigit, kFullWidth
 * and kLinePitch, multiplied by the text height.
 */
#include "host/graphics/text_layout.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/graphics/text_codes.h"
#include "tests/support/plane_matchers.h"

namespace zynhost::gfx {
namespace {

using geo::Affine;
using geo::At;
using geo::kPi;
using geo::Spans;
using geo::Vec2;
using testing::ElementsAre;

// Advance of a digit as a share of the text height.
constexpr double kDigit = 0.75;

std::vector<std::wstring> runsOf(const Text& text) {
  std::vector<std::wstring> runs;
  for (const TextRun& run : layOut(text).runs) runs.push_back(run.characters);
  return runs;
}

// A code needs both its value and its semicolon: \Q; and \Q30 without an end stay as text, while
// \Q-15; vanishes.
TEST(TextLayout, ShowsCodesAsSignsAndLeavesWhatOnlyLooksLikeOne) {
  const std::pair<const wchar_t*, const wchar_t*> cases[] = {
      {L"%c20%p0.1^/45%d", L"⌀20±0.1\n45°"},
      {L"\\W^0.7;\\W1e+000;\\Q-15;A", L"A"},
      {L"50% ^ \\Q; \\Wide; \\Q30", L"50% ^ \\Q; \\Wide; \\Q30"},
  };
  for (const auto& [contents, shown] : cases) EXPECT_EQ(plainText(contents), shown);
}

TEST(TextLayout, MeasuresEachKindOfCharacterWithItsOwnFactor) {
  Text text{.contents = L"12技术", .height = 10, .font = {.westernWidth = 0.5, .eastAsianWidth = 2}};
  EXPECT_NEAR(layOut(text).size.x, 10 * (2 * kDigit * 0.5 + 2 * kFullWidth * 2), 1e-9);

  // Factors of zero or NaN count as 1.
  text.font = {.westernWidth = 0, .eastAsianWidth = NAN};
  EXPECT_NEAR(layOut(text).size.x, 10 * (2 * kDigit + 2 * kFullWidth), 1e-9);
}

// Codes that stand together form a group in which the first of each kind wins: lean 45, East Asian
// factor 3, western factor 2. The later \Q0; starts a new run and changes the lean alone, so the 2
// is still twice as wide.
TEST(TextLayout, TheFirstOfSeveralCodesCountsUntilALaterGroupChangesIt) {
  const TextLayout layout = layOut({.contents = L"\\Q45;\\W^3;\\W2;\\Q30;\\W^5;\\W4;1技\\Q0;2"});

  ASSERT_EQ(layout.runs.size(), 2U);
  EXPECT_THAT(layout.runs[0].placement.yAxis, At(1, 1));
  EXPECT_THAT(layout.runs[1].placement.yAxis, At(0, 1));
  EXPECT_THAT(layout.runs[1].placement.origin, At(2 * kDigit + 3 * kFullWidth, 0));
  EXPECT_DOUBLE_EQ(layout.runs[1].width, 2 * kDigit);
}

// The code gives the column by its remainder and the row by its quotient. Code 4 is the middle:
// across is 0.5, the width is 6, so the box starts at x = 97, and the shorter second line, 3 wide,
// starts at 98.5.
TEST(TextLayout, PutsEachOfNinePointsAtThePositionAndAlignsEveryLine) {
  constexpr double kWidth = 2 * 4 * kDigit;
  constexpr double kHeight = 2 * (1 + 2 * kLinePitch);
  for (int code = 0; code < 9; ++code) {
    SCOPED_TRACE(code);
    const int row = code / 3;
    const double across = code % 3 / 2.0;
    const Vec2 topLeft{100 - across * kWidth, 50 + row * kHeight / 2};

    const TextLayout layout = layOut({.contents = L"1234^/56",
                                      .position = {100, 50},
                                      .height = 2,
                                      .alignment = static_cast<Alignment>(code),
                                      .lineSpacing = 2});

    EXPECT_THAT(layout.bounds(), Spans(topLeft - Vec2{0, kHeight}, topLeft + Vec2{kWidth, 0}));
    EXPECT_THAT(layout.runs.at(1).placement.origin, At(100 - across * kWidth / 2, topLeft.y - kHeight));
  }
}

// Four digits of height 2 are 6 wide, and a lean of 45 degrees adds 2, hence the length of 8. The
// quarter turn makes the text run upwards, with its top towards smaller x.
TEST(TextLayout, CornersTurnWithTheTextAndHoldItsLean) {
  const TextLayout layout =
      layOut({.contents = L"1234", .position = {10, 20}, .height = 2, .rotation = kPi / 2, .oblique = kPi / 4});

  EXPECT_THAT(layout.corners, ElementsAre(At(8, 20), At(8, 28), At(10, 28), At(10, 20)));
  EXPECT_THAT(layout.bounds(), Spans(Vec2{8, 20}, Vec2{10, 28}));
}

TEST(TextLayout, WrapsBetweenWordsThenBetweenIdeographsThenAnywhere) {
  const auto wrapped = [](const wchar_t* contents, double width) {
    return runsOf({.contents = contents, .height = 2, .wrapWidth = 2 * width});
  };
  // The half unit leaves room for the space inside "12 34"; spaces at a break are dropped.
  EXPECT_THAT(wrapped(L"12 34  5678 9", 4 * kDigit + 0.5), ElementsAre(L"12 34", L"5678", L"9"));
  // Three ideographs would fit, but the full stop may not begin a line, so the one before it moves
  // down too.
  EXPECT_THAT(wrapped(L"技术要。求", 3 * kFullWidth), ElementsAre(L"技术", L"要。求"));
  EXPECT_THAT(wrapped(L"12345", 2 * kDigit), ElementsAre(L"12", L"34", L"5"));
  // A line takes at least one character, however narrow the limit.
  EXPECT_THAT(wrapped(L"12", 1e-9), ElementsAre(L"1", L"2"));
}

TEST(TextLayout, ShowsNothingWithoutCharactersOrHeight) {
  for (const Text& text : {Text{L"\\Q30;", {3, 4}}, Text{L"1", {3, 4}, 0}, Text{L"1", {3, 4}, NAN}}) {
    const TextLayout layout = layOut(text);
    EXPECT_TRUE(layout.bounds().empty());
    EXPECT_THAT(layout.corners, testing::Each(At(3, 4)));
  }
}

// A map with unequal scales turns the rotated run into a slanted one, and a negative scale mirrors
// it; asText must express both in the fields of a Text. Three corners settle an affine placement.
// They are taken as shares of each run's own width, since the widths themselves may differ.
TEST(TextLayout, ARunUnderAnyMapBecomesATextThatLooksTheSame) {
  for (const Affine& map : {Affine::scaling(3, 0.5), Affine::scaling(-1, 2)}) {
    TextRun run = layOut({.contents = L"\\Q15;1技", .position = {5, 7}, .height = 2, .rotation = 0.6}).runs.at(0);
    run.placement = map * run.placement;

    const TextRun again = layOut(run.asText()).runs.at(0);

    for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}}) {
      const Vec2 expected = run.placement.point({corner.x * run.width, corner.y});
      EXPECT_THAT(again.placement.point({corner.x * again.width, corner.y}), At(expected.x, expected.y));
    }
  }
}

}  // namespace
}  // namespace zynhost::gfx
