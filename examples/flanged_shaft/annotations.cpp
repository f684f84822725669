// What the workshop needs beside the shape: dimensions with their tolerances, and the symbols.

#include <numbers>

#include "shaft.h"

namespace {

using namespace zyn::symbol;

/// Between two points of the view, on a dimension line at the height `y`.
ZynDbDimension* horizontal(const View& view, Vertex from, Vertex to, double y) {
  // The rotation of 0 makes it measure along x alone, so the two points may lie at different
  // heights, as those of the flange face and the spigot do.
  return new ZynDbRotatedDimension(0, view.at(from.x, from.y), view.at(to.x, to.y), view.at(from.x, y));
}

ZynDbDimension* vertical(const View& view, Vertex from, Vertex to, double x) {
  return new ZynDbRotatedDimension(std::numbers::pi / 2, view.at(from.x, from.y), view.at(to.x, to.y),
                                   view.at(x, from.y));
}

/// Of a cylinder that is seen from the side.
ZynDbDimension* diameter(const View& view, double radius, double x, double lineX) {
  ZynDbDimension* dimension = vertical(view, {x, -radius}, {x, radius}, lineX);
  check(dimension->setDimensionPrefix(L"%c"));  // shows as ⌀
  return dimension;
}

/// The same inside the outline, with its text clear of the axis.
ZynDbDimension* diameterWithin(const View& view, double radius, double x) {
  // The dimension line stands at the measured x itself, so it crosses the cylinder instead of
  // lying beside it.
  ZynDbDimension* dimension = diameter(view, radius, x, x);
  check(dimension->useSetTextPosition());
  check(dimension->setTextPosition(view.at(x - 2.75, radius / 2 - 1)));
  return dimension;
}

/// A tolerance is a plain value, which the dimension copies.
ZynDbDimension* with(const CKwDbDimensionTolerance& tolerance, ZynDbDimension* dimension) {
  check(dimension->setDimensionTolerance(&tolerance));
  return dimension;
}

// A dimension shows what it measures, so these need no nominal size.
CKwDbDimDeviationTolerance deviations(double upper, double lower) { return {0, upper, lower, /*outFormat=*/1}; }
CKwDbDimSymbolTolerance toleranceClass(const wchar_t* name) { return {0, name, 0, 0, /*outFormat=*/1}; }
// Both names are plain strings, so a swapped pair would still compile: the hole's class comes
// first, then the shaft's, as in H7 and r6.
CKwDbDimAssemblyTolerance fit(const wchar_t* hole, const wchar_t* shaft) { return {0, 0, hole, shaft, 0}; }

void dimensionDiameters(const View& view) {
  view.add(with(toleranceClass(L"F7"), diameter(view, kBushRadius, 0, -10)));
  view.add(with(fit(L"H7", L"r6"), diameter(view, kBoreRadius, 0, -21)));
  view.add(with(toleranceClass(L"h6"), diameter(view, kSpigotRadius, 0, -32)));
  view.add(diameterWithin(view, kCollarRadius, 62));
  view.add(with(toleranceClass(L"k6"), diameterWithin(view, kSeatRadius, 94)));
  // Measured where the chamfer begins, since the radius shrinks from there to the end face.
  view.add(with(toleranceClass(L"k6"), diameter(view, kEndRadius, kLength - kChamfer, kLength + 14)));
}

void dimensionLengths(const View& view) {
  const Vertex spigot{0, -kSpigotRadius};
  const Vertex face{kFlangeFace, -kFlangeRadius};
  const Vertex end{kLength, kChamfer - kEndRadius};
  // The row at -70 leaves out the stretch from kCollarEnd to kSeatEnd. Its length follows from the
  // others and from the overall length in the row at -80, so a dimension there would say the same
  // thing twice.
  view.add(horizontal(view, face, spigot, -70));
  view.add(with(deviations(0.1, -0.1), horizontal(view, face, {kCollarEnd, -kCollarRadius}, -70)));
  view.add(with(deviations(0.2, 0), horizontal(view, {kSeatEnd, -kSeatRadius}, end, -70)));
  view.add(horizontal(view, spigot, end, -80));

  view.add(horizontal(view, {kFlangeFace, kFlangeRadius}, {kFlangeBack, kFlangeRadius}, 68));
  view.add(horizontal(view, {0, -9}, {kBoreEnd, -9}, -9));
  view.add(with(deviations(0.3, 0), horizontal(view, {kKeyStart, kKeyTop}, {kKeyEnd, kKeyTop}, 48)));
  view.add(horizontal(view, {kKeyEnd, kKeyTop}, {kLength, kEndRadius - kChamfer}, 48));
}

void dimensionEdges(const View& view) {
  const ZynGePoint3d centre = view.at(kFlangeBack + kFillet, -kCollarRadius - kFillet);
  // Dividing by the root of 2 gives unit length, so the point at kFillet from the centre lies on
  // the arc, halfway along it. The dimension's position is 14 from the centre the opposite way.
  const ZynGeVector3d intoCorner = ZynGeVector3d(-1, 1, 0) / std::numbers::sqrt2;
  auto* fillet = new ZynDbRadialDimension(centre, centre + intoCorner * kFillet, /*leaderLength=*/0);
  check(fillet->setDimPosition(centre - intoCorner * 14));
  view.add(fillet);

  // The third point lies 10 to the left of the second and 10 below it, which carries on the 45
  // degree line that the first two make.
  view.add(new ZynDbDimChamfer(view.at(kLength, kChamfer - kEndRadius), view.at(kLength - kChamfer, -kEndRadius),
                               view.at(kLength - kChamfer - 10, -kEndRadius - 10), view.at(0, 0), /*chamfer45Mode=*/1,
                               /*arrow=*/false));
}

void dimensionEndView(const View& view) {
  // The angles in each pair are 180 apart, 60 and 240 here and 120 and 300 below, so the two
  // points face each other across the centre.
  view.add(new ZynDbDiametricDimension(view.polar(kFlangeRadius, 60), view.polar(kFlangeRadius, 240), 0));
  view.add(new ZynDbDiametricDimension(view.polar(kPitchRadius, 120), view.polar(kPitchRadius, 300), 10));

  const ZynGePoint3d hole = view.polar(kPitchRadius, 210);
  // 0.36 + 0.64 = 1, so this has unit length: the arrow touches the hole's edge at kHoleRadius,
  // and the text's point is 28 from the hole's centre. The text is written out, so it does not
  // follow a change of kHoleRadius.
  const ZynGeVector3d outwards(-0.6, -0.8, 0);
  view.add(new ZynDbDimLeader(hole + outwards * kHoleRadius, {}, hole + outwards * 28, L"6× %c11"));
}

void dimensionKeyway(const View& view) {
  view.add(with(fit(L"N9", L"h9"), horizontal(view, {-kKeyHalfWidth, kKeyTop}, {kKeyHalfWidth, kKeyTop}, 35)));
  // The depth is given from the opposite side of the shaft, at -kEndRadius, up to kKeyBottom,
  // because the keyway has cut away the surface above it.
  view.add(with(deviations(0, -0.2), vertical(view, {0, -kEndRadius}, {-kKeyHalfWidth, kKeyBottom}, -36)));
}

/// The axis of the bearing seat is the datum, so the symbol stands in line with that diameter's dimension.
void tolerateRunOut(const View& view) {
  // 94 is also the x at which dimensionDiameters puts the seat's diameter, so the two must move
  // together. The letter B must match the primaryDatum of the frames below.
  view.add(new ZynDbDimDatum(view.at(94, -kSeatRadius), /*mode=*/0, std::numbers::pi, L"B"));

  const auto runOut = [&](const wchar_t* limit, const ZynGePoint3d& tip, const ZynArray<ZynGePoint3d>& leader) {
    view.add(
        new ZynDbDimGeoTol({.characteristic = kCircularRunout, .tolerance = limit, .primaryDatum = L"B"}, tip, leader));
  };
  runOut(L"0.03", view.at(kFlangeFace, 57), {view.at(-8, 57)});
  runOut(L"0.02", view.at(-4, kSpigotRadius), {view.at(-4, 45), view.at(-8, 45)});
  runOut(L"0.02", view.at(130, -kEndRadius), {view.at(130, -52), view.at(134, -52)});
}

void markRoughness(const View& view) {
  const auto machined = [&](const wchar_t* limit, const ZynGePoint3d& point) {
    view.add(new ZynDbDimRough(point, kRemovalRequired, nullptr, {}, nullptr, /*downCaption=*/limit));
  };
  machined(L"Ra 0.8", view.at(98, kSeatRadius));
  // Beyond the shaft's end but short of the end diameter's dimension line at kLength + 14, and at
  // the height of that dimension's upper point.
  machined(L"Ra 1.6", view.at(kLength + 5, kEndRadius));
}

void markCuttingPlane(const Views& views) {
  constexpr double kX = 144;
  const View& view = views.front;
  // The second pair of points lies 13 to the right of the cut, the side that kViewToRight names.
  // The letter must stay the same as in the caption below.
  view.add(new ZynDbDimCuts({view.at(kX, -35), view.at(kX, 37)}, {view.at(kX + 13, -35), view.at(kX + 13, 37)}, L"A",
                            kViewToRight));

  auto* caption = new ZynDbText(views.section.at(0, 46), L"A–A", {}, /*height=*/5);
  check(caption->setTxtMode(ZynDb::kTextAtCenter, ZynDb::kTextAtBottom));
  views.section.add(caption);
}

}  // namespace

// markCuttingPlane takes all the views, since the cut is marked in the front view and its caption
// stands over the section; the other steps each need one view.
void annotate(const Views& views) {
  dimensionDiameters(views.front);
  dimensionLengths(views.front);
  dimensionEdges(views.front);
  dimensionEndView(views.end);
  dimensionKeyway(views.section);
  tolerateRunOut(views.front);
  markRoughness(views.front);
  markCuttingPlane(views);
}
