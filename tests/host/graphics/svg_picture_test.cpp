/*
 * Draws display lists through svgPicture and searches the returned text for pieces of SVG.
 * pictureOf fixes the frame, so expected coordinates can be worked out by hand. The tests that let
 * the frame fit itself call svgPicture directly.
 */
#include "host/graphics/svg_picture.h"

#include <cmath>
#include <string>
#include <utility>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/geometry/ray.h"

namespace zynhost::gfx {
namespace {

using geo::Affine;
using geo::kPi;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

/// Two millimetres to the unit: (x, y) is at (2x, 100 - 2y) on the paper.
std::string pictureOf(const DisplayList& list) { return svgPicture(list, {{{0, 0}, {100, 50}}, 200}); }

// The second arc is mirrored, which turns its sweep flag from 0 to 1. Its start (10, 0) goes to
// (30, 10), on paper 60 80. A half turn leaves an ellipse as it is, so either rotation is
// accepted.
TEST(SvgPicture, DrawsTrueArcsWithYUpwards) {
  DisplayList round;
  round.addArc({}, 10, 0, kPi / 2);
  DisplayList list;
  list.append(round, Affine::translation({20, 10}));
  list.append(round, Affine::translation({50, 10}) * Affine::scaling(-2, 1));

  EXPECT_THAT(pictureOf(list), AllOf(HasSubstr(R"(viewBox="0 0 200 100")"), HasSubstr("M60 80A20 20 0 0 0 40 60"),
                                     testing::ContainsRegex("M60 80A40 20 -?(0|180) 0 1 100 60")));
}

// Colours hold red in the low byte, white comes out black, and dashes scale with the frame while
// widths do not. In {-1, 3, -1, -1} the gaps join across the repeat: dash 6, gap 6, begun 10 in,
// which leaves the first gap of 2.
TEST(SvgPicture, TurnsPensIntoColoursWidthsAndDashes) {
  const std::pair<Pen, const char*> cases[] = {
      {{0x0380FF, 0.5}, R"(stroke="#ff8003" stroke-width="0.5">)"},
      {{0xFFFFFF, 0}, R"(stroke="#000000" stroke-width="0.13">)"},
      {{.dashes = {6, -1, 0, -1}}, R"(stroke-dasharray="12 2 0 2">)"},
      {{.dashes = {-1, 3, -1, -1}}, R"(stroke-dasharray="6 6" stroke-dashoffset="10" stroke-linecap="butt">)"},
      {{.dashes = {1e-9, -1e-9}}, R"(stroke-width="0.13">)"},
  };
  for (const auto& [pen, attributes] : cases) {
    DisplayList list(pen);
    list.addLine({1, 1}, {9, 9});
    EXPECT_THAT(pictureOf(list), HasSubstr(attributes));
  }
}

TEST(SvgPicture, FillsAllLoopsAsOnePathAndClosesTheirGaps) {
  Loop gapped = polygon({{1, 1}, {2, 1}, {2, 2}, {1, 2}});
  // Without its second edge the loop jumps from (2, 1) to (2, 2); the path must bridge that with
  // L4 96.
  gapped.erase(gapped.begin() + 1);
  DisplayList list;
  list.addFill({{polygon({{0, 0}, {9, 0}, {0, 9}}), gapped}});

  EXPECT_THAT(pictureOf(list), HasSubstr(R"("M0 100L18 100L0 82L0 100ZM2 98L4 98L4 96L2 96L2 98Z")"));
}

TEST(SvgPicture, EscapesTextAndPlacesEachCharacterByItsAdvance) {
  DisplayList list;
  list.addText({.contents = L"<&\">\x01\xFFFF\xD800技术", .position = {10, 10}, .height = 5});

  EXPECT_THAT(pictureOf(list), AllOf(HasSubstr("\"&lt;&amp;&quot;&gt;\uFFFD\uFFFD\uFFFD\""), Not(HasSubstr("><<")),
                                     HasSubstr(R"(<tspan x="0">技</tspan><tspan x="120">术</tspan>)")));
}

// The line alone sets the frame: 100 by 50 plus a margin of 3 on each side. The ray has no bounds
// to add.
TEST(SvgPicture, FitsTheFrameToWhatHasBoundsAndRunsRaysAcrossIt) {
  DisplayList list;
  list.addLine({1e6, 1e6}, {1e6 + 100, 1e6 + 50});
  list.addCurve(shared(geo::Ray({0, 1e6}, {1, 0})));

  EXPECT_THAT(svgPicture(list, {.longerSide = 106}),
              AllOf(HasSubstr(R"(viewBox="0 0 106 56")"), HasSubstr("M3 53L103 3"),
                    testing::ContainsRegex("M-[0-9.]+ 53L1[1-9][0-9.]+ 53")));
}

TEST(SvgPicture, LeavesOutWhatIsNotFinite) {
  // 1e300 is finite, yet is left out just as NaN and infinity are.
  for (const double bad : {double{NAN}, double{INFINITY}, 1e300}) {
    DisplayList list({0, bad, {bad, -1}});
    list.addLine({0, 0}, {bad, 1});
    list.addCircle({0, 0}, bad);
    list.addFilledPolygon({{0, 0}, {1, 1}, {bad, 0}});
    list.addText({.contents = L"1", .position = {bad, 0}});
    list.addText({.contents = L"1", .height = bad});

    EXPECT_EQ(pictureOf(list), pictureOf({})) << bad;
    EXPECT_THAT(svgPicture(list), AllOf(Not(HasSubstr("nan")), Not(HasSubstr("inf")))) << bad;
  }
}

}  // namespace
}  // namespace zynhost::gfx
