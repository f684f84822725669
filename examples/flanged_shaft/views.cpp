// The shape: outlines, centre lines and hatching.

#include <cmath>
#include <numbers>

#include "shaft.h"

namespace {

/// How far a centre line runs on beyond its feature.
constexpr double kOverrun = 3;

void centreLine(const View& view, const ZynGePoint3d& from, const ZynGePoint3d& to) {
  view.add(new ZynDbLine(from, to), kCentreLayer);
}

void centreCross(const View& view, double radius) {
  // Two lines are enough, as they run right through the centre. For a radius of 60 they reach from
  // 63 on one side to 63 on the other.
  for (const double angle : {0, 90}) {
    centreLine(view, view.polar(radius + kOverrun, angle), view.polar(radius + kOverrun, angle + 180));
  }
}

void circle(const View& view, const ZynGePoint3d& centre, double radius, const wchar_t* layer = kOutlineLayer) {
  view.add(new ZynDbCircle(centre, {0, 0, 1}, radius), layer);
}

ZynDbObjectId rectangle(const View& view, Vertex from, Vertex to, double side = 1) {
  // `from` comes again as the fifth vertex, which closes the outline so that it can bound a hatch.
  return view.outline({from, {to.x, from.y}, to, {from.x, to.y}, from}, side);
}

/// A circular edge, seen from the side.
void edge(const View& view, double x, double radius) { view.outline({{x, -radius}, {x, radius}}); }

/// The thin freehand line at which a local section ends.
ZynDbObjectId breakLine(const View& view, const ZynArray<ZynGePoint3d>& points) {
  return view.add(new ZynDbSpline(points), kHatchLayer);
}

/// A solid shaft is not cut along its length. It is broken open here, to show the bush and the bolt holes.
void drawFlangeInSection(const View& view) {
  // The break lies between the end of the bore at 40 and the end of the collar at 68, so the whole
  // bore shows in the section.
  constexpr double kBreak = 49;
  constexpr double kHoleInside = kPitchRadius - kHoleRadius;
  constexpr double kHoleOutside = kPitchRadius + kHoleRadius;
  // The bulge of a 90° arc is tan(22.5°), about 0.414. It is positive because the fillet runs
  // anticlockwise, from (21, 37) to (25, 33) around (25, 37).
  const double quarterCircle = std::tan(std::numbers::pi / 8);

  // The hub's boundary is made of three curves. Both outlines start on the axis at (40, 0) and end
  // at (49, ±33), where the break line joins them. If one of these points moves, the others have
  // to follow, or the area is no longer enclosed.
  ZynArray<ZynDbObjectId> hub{breakLine(view, {view.at(kBreak, kCollarRadius), view.at(kBreak + 2, 14),
                                               view.at(kBreak - 2, -12), view.at(kBreak, -kCollarRadius)})};
  for (const double side : {1, -1}) {
    hub.append(view.outline({{kBoreEnd, 0},
                             {kBoreEnd, kBoreRadius},
                             {0, kBoreRadius},
                             {0, kSpigotRadius},
                             {kFlangeFace, kSpigotRadius},
                             {kFlangeFace, kHoleInside},
                             {kFlangeBack, kHoleInside},
                             {kFlangeBack, kCollarRadius + kFillet, quarterCircle},
                             {kFlangeBack + kFillet, kCollarRadius},
                             {kBreak, kCollarRadius}},
                            side));
    // This stretch of the collar lies beyond the break, so it stays out of `hub` and is not
    // hatched.
    view.outline({{kBreak, kCollarRadius}, {kCollarEnd, kCollarRadius}}, side);

    // A bolt hole, and the rim beyond it.
    for (const double x : {kFlangeFace, kFlangeBack}) view.outline({{x, kHoleInside}, {x, kHoleOutside}}, side);
    centreLine(view, view.at(kFlangeFace - kOverrun, side * kPitchRadius),
               view.at(kFlangeBack + kOverrun, side * kPitchRadius));
    // The rim is cut off from the hub by the hole and needs a boundary of its own. It keeps the
    // default hatch because it is the same part.
    view.hatch({rectangle(view, {kFlangeFace, kHoleOutside}, {kFlangeBack, kFlangeRadius}, side)});

    // The bush ends at 35 and the bore at 40, which leaves 5 mm free behind it.
    view.hatch({rectangle(view, {0, kBushRadius}, {kBushEnd, kBoreRadius}, side)}, 135, 1.5);
  }
  // Comes after the loop, since both halves have to be in `hub` first.
  view.hatch(hub);
  // The bush's rectangles cover only radii 15 to 20. These two edges close the gap between them
  // across the axis.
  edge(view, 0, kBushRadius);
  edge(view, kBushEnd, kBushRadius);
}

void drawSteps(const View& view) {
  edge(view, kCollarEnd, kCollarRadius);
  edge(view, kSeatEnd, kSeatRadius);
  edge(view, kLength - kChamfer, kEndRadius);
  for (const double side : {1, -1}) {
    view.outline({{kCollarEnd, kSeatRadius}, {kSeatEnd, kSeatRadius}}, side);
    // The chamfer runs from (193, 22.5) to (195, 20.5). From there the end face goes to the axis,
    // where it meets its mirror image.
    view.outline({{kLength - kChamfer, kEndRadius}, {kLength, kEndRadius - kChamfer}, {kLength, 0}}, side);
  }
  // Only the lower line is drawn in one piece. The upper one is interrupted by the opening around
  // the key, and `drawKeyInSection` draws what is left of it.
  view.outline({{kSeatEnd, -kEndRadius}, {kLength - kChamfer, -kEndRadius}});
  centreLine(view, view.at(-kOverrun, 0), view.at(kLength + kOverrun, 0));
}

/// The shaft is broken open around the key, which is itself never hatched along its length.
void drawKeyInSection(const View& view) {
  // The opening spans 124 to 190 and has to stay between the seat's end at 120 and the chamfer at
  // 193, or the two short lines below would run backwards.
  constexpr double kFrom = kKeyStart - 5;
  constexpr double kTo = kKeyEnd + 5;
  const ZynDbObjectId keyway = view.outline({{kFrom, kEndRadius},
                                             {kKeyStart, kEndRadius},
                                             {kKeyStart, kKeyBottom},
                                             {kKeyEnd, kKeyBottom},
                                             {kKeyEnd, kEndRadius},
                                             {kTo, kEndRadius}});
  // The break line starts and ends at the same points as the keyway, (124, 22.5) and (190, 22.5),
  // so that the two enclose the cut area. Its inner points, at 9 to 11, stay below the keyway's
  // bottom at 17.
  view.hatch({keyway, breakLine(view, {view.at(kFrom, kEndRadius), view.at(kKeyStart, 11), view.at(kKeyStart + 18, 9),
                                       view.at(kKeyEnd - 18, 10), view.at(kKeyEnd, 11), view.at(kTo, kEndRadius)})});
  view.outline({{kSeatEnd, kEndRadius}, {kFrom, kEndRadius}});
  view.outline({{kTo, kEndRadius}, {kLength - kChamfer, kEndRadius}});
  // Only the part of the key that stands out of the shaft, from 22.5 to 26. Its lower edges
  // coincide with the keyway's.
  view.outline({{kKeyStart, kEndRadius}, {kKeyStart, kKeyTop}, {kKeyEnd, kKeyTop}, {kKeyEnd, kEndRadius}});
}

void drawEndView(const View& view) {
  for (const double radius : {kBushRadius, kBoreRadius, kSpigotRadius, kFlangeRadius}) {
    circle(view, view.at(0, 0), radius);
  }
  // Six holes, at 30°, 90° and so on up to 330°.
  for (int angle = 30; angle < 360; angle += 60) circle(view, view.polar(kPitchRadius, angle), kHoleRadius);

  circle(view, view.at(0, 0), kPitchRadius, kCentreLayer);
  centreCross(view, kFlangeRadius);
  constexpr double kReach = kHoleRadius + kOverrun;
  // The holes at 90° and 270° are left out, because the vertical line of the cross already runs
  // through them.
  for (const double angle : {30, 150, 210, 330}) {
    centreLine(view, view.polar(kPitchRadius - kReach, angle), view.polar(kPitchRadius + kReach, angle));
  }
}

void drawCrossSection(const View& view) {
  // Half the angle that the keyway takes out of the circle: asin(7 / 22.5), about 18.1°. The
  // keyway's sides meet the circle at a height of `lip`, about 21.4.
  const double halfOpening = std::asin(kKeyHalfWidth / kEndRadius);
  const double lip = kEndRadius * std::cos(halfOpening);
  // The arc sweeps 2π less twice `halfOpening`, about 324°, and a quarter of that is the angle
  // used here. The bulge comes to about 6.3, positive because the arc runs anticlockwise from the
  // left lip, below the axis, to the right one.
  const double restOfCircle = std::tan((std::numbers::pi - halfOpening) / 2);
  view.hatch({view.outline({{-kKeyHalfWidth, lip, restOfCircle},
                            {kKeyHalfWidth, lip},
                            {kKeyHalfWidth, kKeyBottom},
                            {-kKeyHalfWidth, kKeyBottom},
                            {-kKeyHalfWidth, lip}})});
  // The key fills the keyway and stands out of it, from 17 up to 26. Its hatch leans the other way
  // from the shaft's.
  view.hatch({rectangle(view, {-kKeyHalfWidth, kKeyBottom}, {kKeyHalfWidth, kKeyTop})}, 135, 2);
  // Measured from the key's top rather than the shaft's radius, so that the vertical line clears
  // the key and ends at 29.
  centreCross(view, kKeyTop);
}

}  // namespace

void drawViews(const Views& views) {
  drawFlangeInSection(views.front);
  drawSteps(views.front);
  drawKeyInSection(views.front);
  drawEndView(views.end);
  drawCrossSection(views.section);
}
