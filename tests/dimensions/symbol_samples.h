/*
 * Builds one filled-in sample of each of five kinds of symbol for the dimension tests, along with
 * the point types and the mirror they share. Each function returns a new object that the caller
 * must append to a drawing or delete. Tests compare against the literal values used here, so a
 * change to a sample has to be matched there.
 */
#pragma once

#include <vector>

#include <zyndb/datum.h>
#include <zyndb/geometric_tolerance.h>
#include <zyndb/roughness.h>
#include <zyndb/section_cut.h>
#include <zyndb/weld.h>

#include "tests/support/drawing_test.h"

namespace symbol_samples {

using namespace zyn::symbol;
using Point = ZynGePoint3d;
using Points = ZynArray<Point>;

// Reverses x and keeps y, so (30, 40) becomes (-30, 40).
inline const ZynGeMatrix3d kMirror = scalingBy(-1, 1);

inline std::vector<Point> listOf(const Points& points) { return {points.begin(), points.end()}; }

// Every symbol, with a value of its own in every field.

inline ZynDbDimRough* newRoughness() {
  auto* rough = new ZynDbDimRough(Point(1, 2, 3), Point(11, 12, 3), kRemovalRequired, L"Rz 6", {}, L"milled", L"Ra 1",
                                  L"3.2", L"1.6", L"0.5", kCrossedLay);
  rough->setSameReqirement(true);
  rough->setAngle(0.25);
  // 200 does not fit a signed 8-bit number, so a field narrowed to one would come back changed.
  rough->setHideFlag(200);
  rough->setLeaderStartMode(kDotStart);
  return rough;
}

inline ZynDbDimWeld* newWeld() {
  // The fields are filled by position, so this list has to keep the order in which the struct
  // declares them.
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

inline ZynDbDimGeoTol* newFrame() {
  auto* frame = new ZynDbDimGeoTol({kPosition, L"1", L"2", L"3", L"A", L"B", L"C", L"x", L"y", L"z"}, Point(0, 50, 0),
                                   {Point(0, 70, 0), Point(9, 70, 0)}, kVertical);
  // A second row, whose circled M is shown as a text of its own: "4" and then "M".
  frame->addGeoTolItem({kFlatness, L"4Ⓜ"});
  frame->setTopNote(L"4x");
  frame->setBottomNote(L"NC");
  frame->setAllRoundSymbol(true);
  return frame;
}

inline ZynDbDimDatum* newDatum() {
  auto* datum = new ZynDbDimDatum(Point(60, 50, 0), Point(60, 70, 0), 0.125, L"D");
  datum->setUpCaption(L"up");
  datum->setDownCaption(L"down");
  // This point and the next lie away from the start and the leader's end, so that a mix-up of the
  // four would show.
  datum->setBasePoint({61, 51, 0});
  datum->setLocPoint({80, 70, 0});
  datum->setDatumAim(5);
  datum->setDatumMode(6);
  datum->setHideFlag(7);
  datum->setSymbolFrmStyle(kRoundFrame);
  datum->setSymbolStaStyle(kBarFoot);
  return datum;
}

inline ZynDbDimCuts* newCut() {
  auto* cut = new ZynDbDimCuts({Point(0, -40, 0), Point(30, -40, 0)}, {Point(-5, -45, 0)}, L"E", kViewToRight);
  // The point and the text are added to those given above, as the third point and the second
  // label.
  cut->addCutsPoint({30, -60, 0});
  cut->setCutsText(L"F", {25, -65, 0});
  cut->setStartArrowPoint({0, -52, 0});
  cut->setEndArrowPoint({18, -60, 0});
  cut->setType(-9);
  cut->setRotateAngle(0.5);
  return cut;
}

}  // namespace symbol_samples
