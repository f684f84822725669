// What each kind of dimension measures, and what all of them have to survive.

#include <cmath>
#include <functional>
#include <numbers>

#include <zyndb/angular_dimension.h>
#include <zyndb/linear_dimension.h>
#include <zyndb/radial_dimension.h>

#include "tests/dimensions/dimension_test.h"
#include "tests/support/heap_use.h"

namespace {

using std::numbers::pi;
using Owned = std::unique_ptr<ZynDbDimension>;

template <class T, class... Points>
std::function<ZynDbDimension*()> maker(Points... points) {
  return [=] { return new T(points...); };
}

ZynGePoint3d at(double x, double y) { return {x, y, 0}; }

struct Kind {
  const char* name;
  std::function<ZynDbDimension*()> make;
  double measurement;
  const wchar_t* text;
};

using TwoLines = ZynDb2LineAngularDimension;
using ThreePoints = ZynDb3PointAngularDimension;

const Kind kKinds[] = {
    {"aligned", maker<ZynDbAlignedDimension>(at(1, 2), at(31, 42), at(0, 30)), 50, L"50"},
    {"vertical", maker<ZynDbRotatedDimension>(pi / 2, at(31, 42), at(1, 2), at(-9, 0)), 40, L"40"},
    {"acute", maker<TwoLines>(at(20, 1), at(9, 1), at(3, 3), at(8, 8), at(30, 9)), pi / 4, L"45%d"},
    {"obtuse", maker<TwoLines>(at(20, 1), at(9, 1), at(3, 3), at(8, 8), at(0, 9)), 3 * pi / 4, L"135%d"},
    {"opposite", maker<TwoLines>(at(20, 1), at(9, 1), at(3, 3), at(8, 8), at(-30, -9)), pi / 4, L"45%d"},
    {"clockwise", maker<ThreePoints>(at(1, 1), at(1, 9), at(5, 1), at(20, 20)), pi / 2, L"90%d"},
    {"reflex", maker<ThreePoints>(at(1, 1), at(5, 1), at(1, 9), at(-20, 3)), 3 * pi / 2, L"270%d"},
    {"arc", maker<ZynDbArcDimension>(at(1, 1), at(11, 1), at(1, 11), at(12, 12)), 5 * pi, L"15.71"},
    {"radius", maker<ZynDbRadialDimension>(at(1, 1), at(4, 5), 5.0), 5, L"R5"},
    {"diameter", maker<ZynDbDiametricDimension>(at(0, 0), at(0, 10), 5.0), 10, L"%c10"},

    {"no length", maker<ZynDbAlignedDimension>(at(1, 1), at(1, 1), at(1, 1)), 0, L"0"},
    {"parallel", maker<TwoLines>(at(0, 0), at(9, 0), at(0, 5), at(9, 5), at(3, 3)), 0, L"0%d"},
    {"no lines", maker<TwoLines>(at(1, 1), at(1, 1), at(1, 1), at(1, 1), at(1, 1)), 0, L"0%d"},
    {"one ray", maker<ThreePoints>(at(0, 0), at(3, 1), at(9, 3), at(-5, 5)), 0, L"0%d"},
    {"no arc", maker<ZynDbArcDimension>(at(1, 1), at(1, 1), at(1, 1), at(1, 1)), 0, L"0"},
    {"no radius", maker<ZynDbRadialDimension>(at(1, 1), at(1, 1), 5.0), 0, L"R0"},
};

std::vector<ZynGePoint3d> gripsOf(const ZynDbEntity& entity) {
  ZynArray<ZynGePoint3d> points;
  ZynArray<int> unused;
  entity.getGripPoints(points, unused, unused);
  return {points.begin(), points.end()};
}

TEST_F(DimensionTest, EveryKindMeasuresFromItsPointsAndComesBackFromAFileAsItself) {
  std::vector<ZynDbObjectId> ids;
  for (const Kind& kind : kKinds) ids.push_back(append(kind.make()));
  const std::string before = picture();
  EXPECT_EQ(before.find("nan"), std::string::npos);
  saveAndReadBack();
  EXPECT_EQ(picture(), before);

  for (std::size_t i = 0; i < ids.size(); ++i) {
    SCOPED_TRACE(kKinds[i].name);
    const auto& read = open<ZynDbDimension>(sameHandle(ids[i]));
    const Owned made(kKinds[i].make());
    EXPECT_EQ(read.isA(), made->isA());
    EXPECT_EQ(gripsOf(read), gripsOf(*made));
    EXPECT_NEAR(measurementOf(read), kKinds[i].measurement, 1e-12);
    EXPECT_EQ(takeArray(read.dimensionText()), kKinds[i].text);
    EXPECT_TRUE(std::isfinite(read.textPosition().distanceTo({})));
    EXPECT_EQ(read.dimensionStyle(), drawing().dimstyle());
  }
}

TEST_F(DimensionTest, EveryKindFollowsATransformationAndKeepsItsTextReadable) {
  ZynGeMatrix3d mirror;
  mirror(0, 0) = -1;
  const ZynGeMatrix3d map = ZynGeMatrix3d::translation({1e5, -3, 0}) * ZynGeMatrix3d::rotation(2.5, {}) *
                            ZynGeMatrix3d::scaling(2, {}) * mirror;
  ZynGeMatrix3d stretch;
  stretch(0, 0) = 2;

  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    const Owned dimension(kind.make());
    std::vector<ZynGePoint3d> grips = gripsOf(*dimension);
    EXPECT_EQ(dimension->transformBy(stretch), Plenk::kNotApplicable);
    ASSERT_EQ(dimension->transformBy(map), kOk);

    const bool isAngle = std::wstring(kind.text).ends_with(L"%d");
    EXPECT_NEAR(measurementOf(*dimension), kind.measurement * (isAngle ? 1 : 2), 1e-8);
    const std::vector<ZynGePoint3d> moved = gripsOf(*dimension);
    for (std::size_t i = 0; i < grips.size(); ++i) EXPECT_TRUE(isNear(moved.at(i), grips[i].transformBy(map)));
    const auto texts = piecesOf<ZynDbText>(*dimension);
    ASSERT_EQ(texts.size(), 1U);
    EXPECT_GE(std::cos(texts[0]->rotation()), 0);
    EXPECT_NEAR(texts[0]->height(), 3.5, 1e-9);
  }
}

TEST_F(DimensionTest, MakingAndDroppingLeavesMemoryFlat) {
  const auto makeAndDrop = [] {
    for (const Kind& kind : {kKinds[0], kKinds[2], kKinds[8]}) {
      const Owned dimension(kind.make());
      dimension->setDimtxsty(dimension->dimtxsty());
      takeArray(dimension->dimensionText());
      piecesOf<ZynDbLine>(*dimension);
    }
  };
  EXPECT_LT(heapGrowth(100, makeAndDrop), 1000);
}

TEST_F(DimensionTest, TheRotatedConstructorWrapsItsAnglesOnceAndTheAlignedOneNever) {
  struct {
    double given, rotation, oblique;
  } const cases[] = {{-0.5, 2 * pi - 0.5, pi / 2 - 0.5},
                     {2 * pi, 2 * pi, pi / 2},
                     {5.5, 5.5, 5.5 - 1.5 * pi},
                     {14, 14 - 2 * pi, 14 - 1.5 * pi}};
  for (const auto& angles : cases) {
    const ZynDbRotatedDimension rotated(angles.given, {}, at(1, 1), {});
    EXPECT_NEAR(rotated.rotation(), angles.rotation, 1e-12);
    EXPECT_NEAR(rotated.oblique(), angles.oblique, 1e-12);
  }
  EXPECT_NEAR(ZynDbAlignedDimension({}, at(0, -5), {}).oblique(), 2 * pi, 1e-12);
}

TEST_F(DimensionTest, ExtensionLinesKeepTheirAngleToADimensionLineThatTurns) {
  ZynDbAlignedDimension aligned({}, at(10, 0), at(-5, 5));
  aligned.setXLine2Point(at(0, 20));
  EXPECT_EQ(takeArray(aligned.dimensionText()), L"20");
  EXPECT_TRUE(isNear(aligned.IntRPoint(), at(-5, 20)));
  aligned.setOblique(3 * pi / 4);
  EXPECT_TRUE(isNear(aligned.IntLPoint(), at(-5, 5)));
  aligned.setOblique(pi / 2);
  EXPECT_TRUE(isNear(aligned.IntLPoint(), at(-5, 0))) << "along the dimension line they would never meet it";

  ZynDbRotatedDimension rotated;
  rotated.setXLine1Point(at(1, 2));
  rotated.setXLine2Point(at(31, 42));
  rotated.setDimLinePoint(at(50, 60));
  EXPECT_DOUBLE_EQ(measurementOf(rotated), 30);
  rotated.setRotation(-pi / 2);
  EXPECT_DOUBLE_EQ(measurementOf(rotated), 40);
  EXPECT_TRUE(isNear(rotated.IntLPoint(), at(50, 2)));
  EXPECT_EQ(rotated.rotation(), -pi / 2);
}

TEST_F(DimensionTest, AngularDimensionsKeepEachPointUnderItsName) {
  TwoLines lines;
  lines.setXLine1Start(at(1, 0));
  lines.setXLine1End(at(2, 0));
  lines.setXLine2Start(at(0, 3));
  lines.setXLine2End(at(0, 4));
  lines.setArcPoint(at(5, 5));
  EXPECT_EQ(gripsOf(lines), gripsOf(TwoLines(lines.xLine1Start(), lines.xLine1End(), lines.xLine2Start(),
                                             lines.xLine2End(), lines.arcPoint())));
  EXPECT_EQ(gripsOf(lines), (std::vector{at(1, 0), at(2, 0), at(0, 3), at(0, 4), at(5, 5)}));

  const auto checkSector = [](auto sector) {
    sector.setCenterPoint(at(1, 1));
    sector.setXLine1Point(at(2, 1));
    sector.setXLine2Point(at(1, 3));
    sector.setArcPoint(at(4, 4));
    const std::vector read{sector.centerPoint(), sector.xLine1Point(), sector.xLine2Point(), sector.arcPoint()};
    EXPECT_EQ(read, (std::vector{at(1, 1), at(2, 1), at(1, 3), at(4, 4)}));
    EXPECT_NEAR(measurementOf(sector), pi / 2, 1e-12);
  };
  checkSector(ThreePoints());
  checkSector(ZynDbArcDimension());
}

TEST_F(DimensionTest, ARadialDimensionReachesBeyondItsChordPointWhereverThatGoes) {
  const ZynDbObjectId style = addStyle(L"Doubled", [](auto& record) {
    record.setDimasz(2.5);
    record.setDimscale(2);
  });
  ZynDbRadialDimension radius({}, at(3, 4), 5, L"", style);
  EXPECT_TRUE(isNear(radius.dimPosition(), at(15, 20)));
  radius.setCenter(at(3, 10));
  EXPECT_EQ(radius.center(), at(3, 10));
  EXPECT_TRUE(isNear(radius.dimPosition(), at(3, -16)));
  EXPECT_EQ(takeArray(radius.dimensionText()), L"R6");
  EXPECT_EQ(takeArray(ZynDbRadialDimension({}, at(3, 4), 5, L"SR5").dimensionPrefix()), L"");

  ZynDbDiametricDimension diameter({}, at(0, 10), 1, L"10", style);
  EXPECT_TRUE(isNear(diameter.dimPosition(), at(0, -12)));
  diameter.setChordPoint(at(1, 0));
  diameter.setFarChordPoint(at(8, 0));
  EXPECT_TRUE(isNear(diameter.dimPosition(), at(-11, 0)));
  EXPECT_EQ(takeArray(diameter.dimensionPrefix()), L"%c");

  EXPECT_EQ(ZynDbRadialDimension({}, at(3, 4), 5, nullptr, addLayer(L"No style")).chordPoint(), ZynGePoint3d());
}

}  // namespace
