#include "host/graphics/hatch.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <map>
#include <random>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/geometry/arc.h"
#include "host/geometry/ellipse.h"
#include "host/geometry/polyline.h"
#include "host/graphics/display_list.h"
#include "tests/support/plane_matchers.h"

namespace zynhost::gfx {
namespace {

using geo::Affine;
using geo::Arc;
using geo::At;
using geo::kPi;
using geo::Segment;
using geo::Vec2;
using testing::ElementsAre;

Loop rectangle(Vec2 min, Vec2 max) { return polygon({min, {max.x, min.y}, max, {min.x, max.y}}); }
Loop circle(Vec2 center, double radius) { return {shared(Arc::circle(center, radius))}; }
HatchPattern everyUnit(Dashes dashes = {}, double stagger = 0) { return {{0, {}, {stagger, 1}, std::move(dashes)}}; }

double totalLength(const Hatch& hatch) {
  double length = 0;
  for (const Segment& line : hatch.lines()) length += line.length();
  return length;
}

std::vector<Vec2> endsOf(const Hatch& hatch) {
  std::vector<Vec2> ends;
  for (const Segment& line : hatch.lines()) ends.insert(ends.end(), {line.start(), line.end()});
  return ends;
}

TEST(Hatch, LinesThroughCornersAndAlongTangentsKeepInsideAndOutsideApart) {
  struct Case {
    const char* name;
    std::vector<Loop> loops;
    double length;
    /// What runs along the boundary itself may or may not be drawn.
    double alongEdges = 0;
  };
  const Loop plate = rectangle({-5, -3}, {5, 3});
  const geo::CurvePtr slot = shared(geo::Polyline({{{-1, -1}}, {{1, -1}, 1}, {{1, 1}}, {{-1, 1}, 1}}, true));
  const geo::CurvePtr cusp =
      shared(geo::Polyline({{{0, 0}, 1}, {{4, 0}}, {{4, 5}}, {{2, 5}, 1}, {{2, 4}}, {{0, 4}, 1}}, true));
  const Case cases[] = {
      {"diamond", {polygon({{0, -2}, {2, 0}, {0, 2}, {-2, 0}})}, 2 + 4 + 2},
      {"notch", {polygon({{0, 0}, {4, 0}, {4, 3}, {2, 1}, {0, 3}})}, 4 + 2},
      {"disc", {circle({0, 0}, 2)}, 4 + 4 * std::sqrt(3)},
      {"tangent hole", {plate, circle({0, 0}, 1)}, 50 - 2},
      {"diamond hole", {plate, polygon({{0, -1}, {1, 0}, {0, 1}, {-1, 0}})}, 50 - 2},
      {"ellipse", {{shared(geo::Ellipse({0, 0}, {0, 2}, 6))}}, 12 + 12 * std::sqrt(3)},
      {"slot", {{slot}}, 4},
      {"spline", {{slot->transformed(Affine::scaling(4, 2))}}, 16 + 2 * (8 + 4 * std::sqrt(3))},
      {"cusp", {{cusp}}, 20 + 4 * std::sqrt(3), 2},
      {"cusp in a spline", {{cusp->transformed(Affine::scaling(2, 1))}}, 40 + 8 * std::sqrt(3), 4},
      {"arc and a gap", {{shared(Arc({0, 0}, 2, -kPi / 2, kPi))}}, 2 + 2 * std::sqrt(3)},
  };
  for (const Case& one : cases) {
    for (const auto& [angle, scale] : {std::pair{0.0, 1.0}, {kPi / 4, 0.01}, {2.0, 1000.0}}) {
      for (const Vec2 place : {Vec2{}, Vec2{1e6, -1e6}}) {
        SCOPED_TRACE(testing::Message() << one.name << ", scale " << scale << ", at " << place.x);
        Hatch hatch{.pattern = everyUnit(), .angle = angle, .scale = scale};
        const Affine map = Affine::rotation(angle) * Affine::translation(place) * Affine::scaling(scale, scale);
        for (const Loop& loop : one.loops) hatch.loops.push_back(transformed(loop, map));
        EXPECT_NEAR(totalLength(hatch) / scale, one.length + one.alongEdges / 2, one.alongEdges / 2 + 1e-3);
      }
    }
  }
}

TEST(Hatch, DashesStaggerFromLineToLineAndAreCutAtTheBoundary) {
  const Hatch hatch{{rectangle({1, 0.5}, {7, 2.5})}, everyUnit({2, -1, 0, -1}, 1.5)};

  EXPECT_THAT(endsOf(hatch), ElementsAre(At(1.5, 1), At(3.5, 1), At(4.5, 1), At(4.5, 1), At(5.5, 1), At(7, 1), At(2, 2),
                                         At(2, 2), At(3, 2), At(5, 2), At(6, 2), At(6, 2)));
}

TEST(Hatch, TheFamilysOriginTurnsAndGrowsWithThePattern) {
  const Hatch hatch{{rectangle({0, 0}, {5, 1})}, {{0, {0, 0.5}, {0, -2}}}, kPi / 2, 2};

  EXPECT_THAT(endsOf(hatch), ElementsAre(At(3, 0), At(3, 1)));
}

TEST(Hatch, TheStyleDecidesWhichIslandsCount) {
  // The middle loop touches the outer one, and the last stands apart.
  const std::vector<Loop> loops = {rectangle({3, 0.8}, {4, 1.2}), rectangle({0, 0.5}, {10, 1.5}),
                                   rectangle({2, 0.5}, {6, 1.4}), rectangle({20, 0.5}, {22, 1.5})};
  for (const auto& [style, length] :
       {std::pair{HatchStyle::kNormal, 9}, {HatchStyle::kOuter, 8}, {HatchStyle::kIgnore, 12}}) {
    EXPECT_NEAR(totalLength({loopsForStyle(loops, style), everyUnit()}), length, 1e-9);
  }
}

TEST(Hatch, TheWholeAreaStyleCoversLoopsThatOverlapOnce) {
  struct Case {
    const char* name;
    std::vector<Loop> loops;
    double everySecond;
    double whole;
  };
  // Lines at y = 1 to 4. The circle touches the first; its chord at y = 2 and 4 runs from 17 - √3 to 17 + √3, and at
  // y = 3 from 15 to 19.
  const Loop left = rectangle({0, 0.5}, {10, 3.5});
  const Loop right = rectangle({6, 1.5}, {16, 4.5});
  const Loop disc = circle({17, 3}, 2);
  const Loop island = rectangle({1, 1.5}, {3, 2.5});
  const double root3 = std::sqrt(3);
  const Case cases[] = {
      {"overlapping", {left, right, disc, island}, 10 + (14 - 2) + 14 + 12, 10 + (17 + root3) + 19 + (11 + root3)},
      {"one loop twice", {left, left}, 0, 30},
      {"one inside the other", {left, island}, 30 - 2, 30},
  };
  for (const Case& one : cases) {
    for (const auto& [angle, scale] : {std::pair{0.0, 1.0}, {kPi / 4, 0.01}, {2.0, 1000.0}}) {
      for (const Vec2 place : {Vec2{}, Vec2{1e6, -1e6}}) {
        SCOPED_TRACE(testing::Message() << one.name << ", scale " << scale << ", at " << place.x);
        const Affine map = Affine::rotation(angle) * Affine::translation(place) * Affine::scaling(scale, scale);
        std::vector<Loop> loops;
        for (const Loop& loop : one.loops) loops.push_back(transformed(loop, map));
        for (const auto& [style, length] :
             {std::pair{HatchStyle::kNormal, one.everySecond}, {HatchStyle::kIgnore, one.whole}}) {
          const Hatch hatch{loopsForStyle(loops, style), everyUnit(), angle, scale, unitesLoops(style)};
          EXPECT_NEAR(totalLength(hatch) / scale, length, 1e-3)
              << (style == HatchStyle::kIgnore ? "whole" : "every second");
        }
      }
    }
  }
}

using Stretches = std::vector<std::pair<double, double>>;

/// The stretches of the line at height y that lie inside loops of straight sides, by the even-odd or the non-zero
/// rule, worked out from their corners alone.
Stretches insideAt(const std::vector<Loop>& loops, double y, bool nonZero) {
  std::vector<std::pair<double, int>> crossings;
  for (const Loop& loop : loops) {
    for (const geo::CurvePtr& side : loop) {
      const Vec2 a = side->start();
      const Vec2 b = side->end();
      if ((a.y < y) != (b.y < y))
        crossings.emplace_back(a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), b.y > a.y ? 1 : -1);
    }
  }
  std::ranges::sort(crossings);
  Stretches inside;
  int winding = 0;
  for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
    winding += crossings[i].second;
    if (nonZero ? winding != 0 : i % 2 == 0) inside.emplace_back(crossings[i].first, crossings[i + 1].first);
  }
  return inside;
}

/// What the stretches cover together.
double lengthOf(Stretches stretches) {
  std::ranges::sort(stretches);
  double length = 0;
  double reached = -std::numeric_limits<double>::infinity();
  for (const auto& [from, to] : stretches) {
    length += std::max(to - std::max(from, reached), 0.0);
    reached = std::max(reached, to);
  }
  return length;
}

/// The ink of a pattern of level lines a unit apart, line by line.
std::map<long, double> inkByLine(const Hatch& hatch) {
  std::map<long, double> ink;
  for (const Segment& line : hatch.lines()) ink[std::lround(line.start().y)] += line.length();
  return ink;
}

/// For every line from y = 1 to `top`: the pattern over the loops that the style keeps, what the fill of those loops
/// covers by its rule, and, where it is known, what the style means to cover of the loops as they were given: for the
/// whole area, all that lies inside any of them, and for every second area, the even-odd area.
void expectPatternAndFillToCover(const std::vector<Loop>& loops, HatchStyle style, long top) {
  const Fill fill{.loops = loopsForStyle(loops, style), .united = unitesLoops(style)};
  std::map<long, double> ink = inkByLine({fill.loops, everyUnit(), 0, 1, fill.united});
  for (long y = 1; y <= top; ++y) {
    SCOPED_TRACE(testing::Message() << "y = " << y);
    const double filled = lengthOf(insideAt(fill.loops, y, fill.united));
    EXPECT_NEAR(ink[y], filled, 1e-6);
    if (style == HatchStyle::kIgnore) {
      Stretches any;
      for (const Loop& loop : loops) std::ranges::copy(insideAt({loop}, y, true), std::back_inserter(any));
      EXPECT_NEAR(filled, lengthOf(any), 1e-6);
    } else if (style == HatchStyle::kNormal) {
      EXPECT_NEAR(filled, lengthOf(insideAt(loops, y, false)), 1e-6);
    }
  }
}

TEST(Hatch, TheWholeAreaIsAllThatTheLoopsEncloseAndThePatternCoversWhatTheFillCovers) {
  // A bar across the notch of a U, given from a corner inside the left arm and clockwise: the part of it over the
  // notch, 40 by 30, is its own.
  const Loop u = polygon({{0, 0}, {100, 0}, {100, 60.5}, {70, 60.5}, {70, 20.5}, {30, 20.5}, {30, 60.5}, {0, 60.5}});
  const Loop bar = polygon({{10, 55.5}, {10, 25.5}, {90, 25.5}, {90, 55.5}});
  // Every second corner of a regular pentagon, which goes round its middle twice.
  std::vector<Vec2> tips;
  for (const int corner : {0, 2, 4, 1, 3}) tips.push_back(geo::direction(kPi / 2 + 0.4 * kPi * corner) * 40.3);
  const Loop star = transformed(polygon(tips), Affine::translation({50, 50}));

  const Fill whole{.loops = loopsForStyle({u, bar}, HatchStyle::kIgnore), .united = true};
  double ink = 0;
  for (const auto& [y, length] : inkByLine({whole.loops, everyUnit(), 0, 1, true})) ink += length;
  EXPECT_NEAR(ink, 20 * 100 + 10 * 60 + 30 * 100, 1e-9);

  for (const HatchStyle style : {HatchStyle::kNormal, HatchStyle::kOuter, HatchStyle::kIgnore}) {
    SCOPED_TRACE(testing::Message() << "style " << static_cast<int>(style));
    expectPatternAndFillToCover({u, bar}, style, 60);
    expectPatternAndFillToCover({bar, u}, style, 60);
    expectPatternAndFillToCover({star}, style, 90);
  }
}

TEST(Hatch, ThePatternCoversWhatTheFillCoversOnRandomLoops) {
  // Loops of straight sides round a point, which each sees the whole of from there, so that none crosses itself: no two
  // corners in a row lie half a turn or more apart round it. Each starts at any of its corners and runs either way.
  std::mt19937 random(23);
  const auto uniform = [&](double from, double to) { return std::uniform_real_distribution(from, to)(random); };
  for (int set = 0; set < 150; ++set) {
    std::vector<Loop> loops(std::uniform_int_distribution(1, 5)(random));
    for (Loop& loop : loops) {
      const Vec2 center{uniform(30, 70), uniform(30, 70)};
      const double reach = uniform(5, 29);
      std::vector<double> angles(std::uniform_int_distribution(3, 9)(random));
      for (std::size_t i = 0; i < angles.size(); ++i) {
        angles[i] = 2 * kPi * (static_cast<double>(i) + uniform(0, 0.45)) / static_cast<double>(angles.size());
      }
      if (random() % 2) std::ranges::reverse(angles);
      std::rotate(angles.begin(), angles.begin() + random() % angles.size(), angles.end());
      std::vector<Vec2> corners;
      for (const double angle : angles) corners.push_back(center + geo::direction(angle) * reach * uniform(0.3, 1));
      loop = polygon(corners);
    }
    for (const HatchStyle style : {HatchStyle::kNormal, HatchStyle::kOuter, HatchStyle::kIgnore}) {
      SCOPED_TRACE(testing::Message() << "set " << set << ", style " << static_cast<int>(style));
      expectPatternAndFillToCover(loops, style, 99);
    }
  }
}

TEST(Hatch, ALoopTurnsCounterClockwiseWhateverWayItWasGiven) {
  struct Case {
    const char* name;
    Loop counterClockwise;
    Loop clockwise;
    bool (*isInside)(Vec2);
  };
  // The right half of a disc, closed by the gap between the arc's ends.
  const auto halfDisc = [](Vec2 point) { return point.x > 0 && norm(point) < 2; };
  const Case cases[] = {
      {"rectangle", rectangle({0, 0}, {3, 2}), polygon({{0, 0}, {0, 2}, {3, 2}, {3, 0}}),
       [](Vec2 point) { return point.x > 0 && point.x < 3 && point.y > 0 && point.y < 2; }},
      {"circle",
       circle({1, 1}, 2),
       {shared(Arc({1, 1}, 2, 1, -2 * kPi))},
       [](Vec2 point) {
         return distance(point, {1, 1}) < 2;
       }},
      {"half disc", {shared(Arc({0, 0}, 2, -kPi / 2, kPi))}, {shared(Arc({0, 0}, 2, kPi / 2, -kPi))}, halfDisc},
  };
  for (const Case& one : cases) {
    for (const bool isClockwise : {false, true}) {
      SCOPED_TRACE(testing::Message() << one.name << (isClockwise ? ", clockwise" : ""));
      const Loop& given = isClockwise ? one.clockwise : one.counterClockwise;
      const Loop turned = counterClockwise(given);
      ASSERT_EQ(turned.size(), given.size());
      for (const geo::CurvePtr& curve : turned) {
        EXPECT_TRUE(one.isInside(curve->point(0.5) + leftOf(unit(curve->derivative(0.5))) * 0.01));
      }
    }
  }
}

TEST(Hatch, JoinsCurvesOfAnyOrderAndDirectionIntoLoops) {
  const std::vector<Loop> loops =
      loopsOf({shared(Segment({0, -1}, {4, -1})), shared(Arc::circle({2, 0}, 0.5)), shared(Segment({0, -1}, {0, 1})),
               shared(Segment({0, 1}, {4, 1})), shared(Arc({4, 0}, 1, kPi / 2, -kPi))});

  EXPECT_EQ(loops.size(), 2U);
  EXPECT_THAT(endsOf({loops, everyUnit()}), ElementsAre(At(0, 0), At(1.5, 0), At(2.5, 0), At(5, 0)));
}

TEST(Hatch, CountsItsLinesWithoutMakingThemAndMakesNoneWhenThereAreTooMany) {
  constexpr std::uint32_t kUncountable = std::numeric_limits<std::uint32_t>::max();
  const std::vector<Loop> square = {rectangle({0, 0}, {100, 100})};
  EXPECT_EQ((Hatch{square, everyUnit()}.lineCount()), 99U);
  EXPECT_EQ((Hatch{square, everyUnit({3, -2})}.lineCount()), 99U * 20);
  EXPECT_EQ((Hatch{{}, everyUnit()}.lineCount()), 0U);
  EXPECT_EQ((Hatch{{rectangle({0, 0.5}, {1, 100001.5})}, everyUnit()}.lineCount()), kMostHatchLines + 1);

  for (const Hatch& hatch : {Hatch{square, everyUnit(), 0, 1e-300}, Hatch{square, everyUnit(), 0, 0},
                             Hatch{square, everyUnit(), NAN, 1}, Hatch{square, everyUnit({1e-12, -1e-12})}}) {
    EXPECT_EQ(hatch.lineCount(), kUncountable);
    EXPECT_TRUE(hatch.lines().empty());
  }
}

}  // namespace
}  // namespace zynhost::gfx
