/*
 * Draws lay signs, tolerance characteristics and weld signs from lines, arcs and a few letters, in
 * units of the text height. Each public function picks the shape by its code and draws through the
 * stencil it is given, so place, turn and size are the caller's choice. Weld signs are built from
 * the x axis upwards: the sign answers its height, and the contour is then laid over it.
 */
#include "host/annotations/signs.h"

#include <numbers>

#include <platform/interfaces/symbol_codes.h>

namespace zynhost {
namespace {

using namespace zyn::symbol;
using geo::Affine;
using geo::kPi;
using geo::Vec2;

/// Half the size of a characteristic.
constexpr double kReach = 0.7;

/// A line through a point, which rises at 60 degrees and is as high as a characteristic.
void traceSlant(const Stencil& stencil, Vec2 middle) {
  // A rise of 0.7 at 60 degrees takes 0.7 / sqrt(3), about 0.4, to the side.
  constexpr Vec2 kToTop{kReach / std::numbers::sqrt3, kReach};
  stencil.lines({middle - kToTop, middle + kToTop});
}

void traceCylindricity(const Stencil& stencil) {
  constexpr double kRadius = 0.42;
  // A line at 60 degrees through (d, 0) passes the origin at d * sqrt(3) / 2. Setting that to the
  // radius gives d = 2 * 0.42 / sqrt(3), about 0.485, so both slants touch the circle.
  constexpr double kToTangent = 2 * kRadius / std::numbers::sqrt3;
  stencil.circle({}, kRadius);
  traceSlant(stencil, {-kToTangent, 0});
  traceSlant(stencil, {kToTangent, 0});
}

/// Centred on a place of the x axis. Answers its lower end.
Vec2 traceRunoutArrow(const Stencil& stencil, double x) {
  // In the turned stencil the arrow lies along the x axis, with its tail at -0.7 and its tip at
  // 0.85.
  const Stencil arrow = stencil.at({x, 0}).under(Affine::rotation(kPi / 3));
  arrow.lines({{-kReach, 0}, {0.1, 0}});
  arrow.filled({{0.85, 0}, {0.1, 0.19}, {0.1, -0.19}});
  // The tail is answered in the caller's coordinates, not the turned ones. For x = 0 it is about
  // (-0.35, -0.61).
  return Vec2{x, 0} - geo::direction(kPi / 3) * kReach;
}

constexpr double kTop = kWeldSignSize;
constexpr double kHalf = kWeldSignSize / 2;

/// Answers its height.
double traceGroove(const Stencil& stencil, std::int32_t sign) {
  constexpr double kRootFace = 0.55;
  constexpr double kRound = 0.55;
  switch (sign) {
    case kSquareButtWeld:
      for (const double x : {-0.3, 0.3}) stencil.lines({{x, 0}, {x, kTop}});
      break;
    case kVButtWeld:
      stencil.lines({{-kHalf, kTop}, {}, {kHalf, kTop}});
      break;
    case kBevelButtWeld:
      stencil.lines({{-0.5, kTop}, {-0.5, 0}, {kHalf, kTop}});
      break;
    case kYButtWeld:
      stencil.lines({{-kHalf, kTop}, {0, kRootFace}, {kHalf, kTop}});
      stencil.lines({{}, {0, kRootFace}});
      break;
    case kHalfYButtWeld:
      stencil.lines({{-0.4, 0}, {-0.4, kTop}});
      stencil.lines({{-0.4, kRootFace}, {0.45, kTop}});
      break;
    case kUButtWeld:
      stencil.lines({{}, {0, kRootFace}});
      // The lower half of a circle around (0, 1.1). Its lowest point, at 0.55, meets the stem, and
      // its ends carry on as the two upright lines.
      stencil.arc({0, kRootFace + kRound}, kRound, kPi, kPi);
      for (const double x : {-kRound, kRound}) stencil.lines({{x, kRootFace + kRound}, {x, kTop}});
      break;
    case kJButtWeld:
      stencil.lines({{-0.4, 0}, {-0.4, kTop}});
      // A quarter circle that runs clockwise from (0.45, 1.4) down to (-0.4, 0.55) on the upright
      // line.
      stencil.arc({-0.4, kTop}, kTop - kRootFace, 0, -kPi / 2);
      break;
    case kFlangedWeld:
      for (const double side : {-1, 1}) {
        // Starts on the x axis at 0.7 to either side and curves inwards up to 0.15 from the
        // middle, where the upright line takes over. The sign of `side` mirrors the sweep.
        stencil.arc({side * kHalf, kRound}, kRound, -kPi / 2, -side * kPi / 2);
        stencil.lines({{side * (kHalf - kRound), kRound}, {side * (kHalf - kRound), kTop}});
      }
      break;
    default:
      // Nothing was drawn, so a contour would lie directly over the origin.
      return 0;
  }
  return kTop;
}

double traceWeld(const Stencil& stencil, std::int32_t sign) {
  constexpr double kSpot = 0.55;
  switch (sign) {
    case kBackingRun:
      stencil.arc({}, kHalf, 0, kPi);
      return kHalf;
    case kFilletWeld:
      stencil.lines({{-kHalf, 0}, {-kHalf, kTop}, {kHalf, 0}});
      return kTop;
    case kPlugWeld:
      stencil.lines({{-kHalf, 0}, {-kHalf, 1}, {kHalf, 1}, {kHalf, 0}});
      return 1;
    case kSeamWeld:
      for (const double y : {kSpot - 0.2, kSpot + 0.2}) stencil.lines({{-kHalf, y}, {kHalf, y}});
      // A seam is the spot's circle with two lines across it, so the circle and the height come
      // from the next case.
      [[fallthrough]];
    case kSpotWeld:
      stencil.circle({0, kSpot}, kSpot);
      return 2 * kSpot;
    default:
      return traceGroove(stencil, sign);
  }
}

/// Over a face that lies on the x axis. Answers its height.
double traceContour(const Stencil& face, std::int32_t contour) {
  constexpr double kHalfSweep = kPi / 4;
  // A quarter circle with this radius, about 0.99, has a chord of 1.4, as wide as the flat
  // contour.
  constexpr double kRadius = kHalf * std::numbers::sqrt2;
  constexpr double kClear = Stencil::kGap;
  switch (contour) {
    case kFlatContour:
      face.lines({{-kHalf, kClear}, {kHalf, kClear}});
      return kClear;
    case kConvexContour:
      face.arc({0, kClear - kHalf}, kRadius, kPi / 2 - kHalfSweep, 2 * kHalfSweep);
      // The ends of the arc lie at 0.25 and its top at 0.25 + 0.99 - 0.7 = 0.54. The concave arc
      // fills the same band upside down.
      return kClear + kRadius - kHalf;
    case kConcaveContour:
      face.arc({0, kClear + kRadius}, kRadius, -kPi / 2 - kHalfSweep, 2 * kHalfSweep);
      return kClear + kRadius - kHalf;
    default:
      return 0;
  }
}

}  // namespace

void traceLay(const Stencil& stencil, std::int16_t lay) {
  constexpr double kSide = 0.4;
  switch (lay) {
    case kParallelLay:
      for (const double y : {-0.17, 0.17}) stencil.lines({{-kSide, y}, {kSide, y}});
      break;
    case kPerpendicularLay:
      stencil.lines({{-kSide, -kSide}, {kSide, -kSide}});
      stencil.lines({{0, -kSide}, {0, kSide}});
      break;
    case kCrossedLay:
      for (const double x : {-kSide, kSide}) stencil.lines({{x, -kSide}, {-x, kSide}});
      break;
    case kMultidirectionalLay:
    case kCircularLay:
    case kRadialLay:
    case kParticulateLay:
      // Picks the letter by the distance from the first of the four codes, so they have to be
      // consecutive and in the order of the string. Otherwise the wrong letter is drawn or the
      // index leaves the string.
      stencil.text({L"MCRP"[lay - kMultidirectionalLay]}, {0.1, 0.05}, Stencil::kCenter);
      break;
    default:
      break;
  }
}

bool isCharacteristic(std::int32_t characteristic) {
  // Relies on the characteristics being one unbroken range of codes between these two. A new one
  // outside it would be turned down here even if it can be drawn.
  return characteristic >= kStraightness && characteristic <= kTotalRunout;
}

void traceCharacteristic(const Stencil& stencil, std::int32_t characteristic) {
  switch (characteristic) {
    case kStraightness:
      return stencil.lines({{-kReach, 0}, {kReach, 0}});
    case kFlatness:
      return stencil.polygon({{-0.75, -0.4}, {0.3, -0.4}, {0.75, 0.4}, {-0.3, 0.4}});
    case kRoundness:
      return stencil.circle({}, 0.6);
    case kCylindricity:
      // Unscaled, the slants would reach about 0.89 to either side; the scaling brings that to
      // 0.8.
      return traceCylindricity(stencil.under(Affine::scaling(0.9, 0.9)));
    case kSurfaceProfile:
      stencil.lines({{-kReach, -kReach / 2}, {kReach, -kReach / 2}});
      // The line just drawn closes the arc of a line profile, which the next case adds.
      [[fallthrough]];
    case kLineProfile:
      return stencil.arc({0, -kReach / 2}, kReach, 0, kPi);
    case kParallelism:
      traceSlant(stencil, {-0.3, 0});
      return traceSlant(stencil, {0.3, 0});
    case kPerpendicularity:
      stencil.lines({{-kReach, -0.6}, {kReach, -0.6}});
      return stencil.lines({{0, -0.6}, {0, kReach}});
    case kAngularity:
      return stencil.lines({{kReach, -0.5}, {-kReach, -0.5}, {0.6, 0.55}});
    case kPosition:
      stencil.circle({}, 0.45);
      stencil.lines({{-0.75, 0}, {0.75, 0}});
      return stencil.lines({{0, -0.75}, {0, 0.75}});
    case kConcentricity:
      stencil.circle({}, 0.35);
      return stencil.circle({}, 0.65);
    case kSymmetry:
      for (const double y : {-0.35, 0.35}) stencil.lines({{-0.4, y}, {0.4, y}});
      return stencil.lines({{-kReach, 0}, {kReach, 0}});
    case kCircularRunout:
      traceRunoutArrow(stencil, 0);
      return;
    case kTotalRunout:
      // The line joins the tails that the two calls answer, at about (-0.7, -0.61) and (0, -0.61).
      return stencil.lines({traceRunoutArrow(stencil, -0.35), traceRunoutArrow(stencil, 0.35)});
    default:
      return;
  }
}

double traceWeldSign(const Stencil& stencil, std::int32_t sign, std::int32_t contour) {
  const double height = traceWeld(stencil, sign);
  if (sign != kFilletWeld) return height + traceContour(stencil.at({0, height}), contour);
  // A fillet's face is its slope.
  return height + traceContour(stencil.at({0, kHalf}).under(Affine::rotation(-kPi / 4)), contour) / 2;
}

}  // namespace zynhost
