// What each kind of dimension measures, and what all of them have to survive.

#include <cmath>
#include <functional>
#include <numbers>

#include <zyndb/angular_dimension.h>
#include <zyndb/callouts.h>
#include <zyndb/coordinate_dimensions.h>
#include <zyndb/distance_dimensions.h>
#include <zyndb/host_services.h>
#include <zyndb/linear_dimension.h>
#include <zyndb/ordinate_dimension.h>
#include <zyndb/radial_dimension.h>
#include <zyndb/ratio_dimensions.h>
#include <zyndb/transactions.h>

#include "tests/dimensions/dimension_test.h"
#include "tests/support/heap_use.h"

namespace {

using std::numbers::pi;
using Owned = std::unique_ptr<ZynDbDimension>;

// Copies the arguments into the function, so that one row can build equal dimensions again and
// again. Each call returns a new object, which the caller has to own or add to a drawing.
template <class T, class... Points>
std::function<ZynDbDimension*()> maker(Points... points) {
  return [=] { return new T(points...); };
}

/// What becomes of a measurement that is not an angle when the dimension is moved and scaled.
enum class Value { kGrows, kStays, kIsReadAnew };

struct Kind {
  const char* name;
  std::function<ZynDbDimension*()> make;
  // In radians for an angle, so that pi / 4 stands beside the text "45%d". A coordinate keeps its
  // sign and may be negative.
  double measurement;
  const wchar_t* text;
  Value value = Value::kGrows;
};

using TwoLines = ZynDb2LineAngularDimension;
using ThreePoints = ZynDb3PointAngularDimension;

using Jogged = ZynDbRadialDimensionLarge;

// A function of its own, because the parameter pack of maker() can't deduce a type from the braced
// list of points.
ZynDbDimension* newLeader() { return new ZynDbDimLeader(at(1, 2), {at(9, 9), at(12, 20)}, at(15, 20), L"A", L"B"); }

// The start point lies (30, 3) from the origin (1, 2). In axes turned by a quarter that is (3,
// -30), and direction 1 takes the second number, hence the -30 in the table.
ZynDbDimension* newRunningCoordinate() {
  auto* running = new ZynDbDimOriAlign;
  running->setUcsOrign(at(1, 2));
  running->setUcsAngle(pi / 2);
  running->setDirection(1);
  running->setStartPoint(at(31, 5));
  running->setLocPoint(at(33, 25));
  running->setAlignPoint(at(7, 12));
  running->setDimLineOn(2);
  running->setArrowOn(3);
  running->setOrignArrow(4);
  return running;
}

// The first line is flat and the second climbs 5 over 50, which makes a slope of 1:10. The taper
// counts that climb twice, 10 over 50, and makes 1:5. The measurement is the number after the
// colon.
template <class Ratio>
auto ratioMaker() {
  return maker<Ratio>(at(0, 0), at(100, 0), at(0, 0), at(50, 5), at(9, 0), at(20, 2), at(30, 15));
}

// The rows after the gap have no size, with points that coincide or lines that are parallel, and
// must measure 0. "acute", "obtuse" and "opposite" share two lines that meet at (1, 1), and the
// arc point picks the sector: (30, 9) and (-30, -9) fall into those of 45 degrees, (0, 9) into one
// of 135. "ordinate" drops the sign of -20, while "coordinate" keeps that of 4 - 10 = -6.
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
    {"jogged", maker<Jogged>(at(0, 0), at(30, 40), at(2, 11), at(14, 23), pi / 4), 50, L"R50"},
    {"half", maker<ZynDbDimHalf>(at(1, 2), at(31, 42), at(0, 30)), 50, L"50"},
    {"ray", maker<ZynDbDimRay>(at(1, 2), at(31, 42)), 50, L"50"},
    {"ordinate", maker<ZynDbOrdinateDimension>(1, at(10, -20), at(40, -25)), 20, L"20"},
    {"coordinate", maker<ZynDbDimCoord>(at(10, 20), at(4, 30), at(4, 50), 0, 0), -6, L"-6"},
    {"running", newRunningCoordinate, -30, L"-30"},
    {"hole", maker<ZynDbDimHolePos>(at(1, 1), at(5, 7), 20.0, short{2}), 27, L"27", Value::kIsReadAnew},
    {"origin", maker<ZynDbDimOrigin>(at(0, 0), at(9, 9), at(1, 2), 1, 1, 1, 5.0, 6.0), 5, L"5", Value::kStays},
    {"leader", newLeader, 0, L"A^/B"},
    {"callout", maker<ZynDbDimCrdList>(at(1.5, -2), at(9, 9)), 0, L"X=1.5^/Y=-2"},
    {"countersink", maker<ZynDbDimCenterHole>(1, true, 0.5, at(1, 2), L"A2"), 0, L"A2"},
    {"centre hole", maker<ZynDbDimCenterHole>(0, false, 2.0, at(1, 2), L"B2"), 0, L"B2"},
    {"chamfer", maker<ZynDbDimChamfer>(at(1, 2), at(3, 4), at(0, 9), at(9, 9), short{0}, true), 2, L"C2"},
    {"slope", ratioMaker<ZynDbDimPitch>(), 10, L"1:10", Value::kStays},
    {"taper", ratioMaker<ZynDbDimTaper>(), 5, L"1:5", Value::kStays},

    {"no length", maker<ZynDbAlignedDimension>(at(1, 1), at(1, 1), at(1, 1)), 0, L"0"},
    {"parallel", maker<TwoLines>(at(0, 0), at(9, 0), at(0, 5), at(9, 5), at(3, 3)), 0, L"0%d"},
    {"no lines", maker<TwoLines>(at(1, 1), at(1, 1), at(1, 1), at(1, 1), at(1, 1)), 0, L"0%d"},
    {"one ray", maker<ThreePoints>(at(0, 0), at(3, 1), at(9, 3), at(-5, 5)), 0, L"0%d"},
    {"no arc", maker<ZynDbArcDimension>(at(1, 1), at(1, 1), at(1, 1), at(1, 1)), 0, L"0"},
    {"no radius", maker<ZynDbRadialDimension>(at(1, 1), at(1, 1), 5.0), 0, L"R0"},
    {"no jog", maker<Jogged>(at(1, 1), at(1, 1), at(1, 1), at(1, 1), 1.0), 0, L"R0"},
    {"no half", maker<ZynDbDimHalf>(at(1, 1), at(1, 1), at(1, 1)), 0, L"0"},
    {"no ray", maker<ZynDbDimRay>(at(1, 1), at(1, 1)), 0, L"0"},
    {"no ordinate", maker<ZynDbOrdinateDimension>(0, at(0, 0), at(0, 0)), 0, L"0"},
    {"no coordinate", maker<ZynDbDimCoord>(at(1, 1), at(1, 1), at(1, 1), 1, 0), 0, L"0"},
    {"no leader", maker<ZynDbDimLeader>(at(1, 1), ZynArray<ZynGePoint3d>{at(1, 1)}, at(1, 1), L"A"), 0, L"A"},
    {"no chamfer", maker<ZynDbDimChamfer>(at(1, 1), at(1, 1), at(1, 1), at(1, 1), short{1}, true), 0, L"0×45%d"},
};

TEST_F(DimensionTest, EveryKindMeasuresFromItsPointsAndComesBackFromAFileAsItself) {
  std::vector<ZynDbObjectId> ids;
  for (const Kind& kind : kKinds) ids.push_back(append(kind.make()));
  const std::string before = picture();
  // A picture is a string, in which one "nan" equals another, so the comparison after reading back
  // would not notice it.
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
    // The distance to the origin is finite only if the coordinates are, so this catches a
    // dimension without size that has thrown its text to infinity.
    EXPECT_TRUE(std::isfinite(read.textPosition().distanceTo({})));
    EXPECT_EQ(read.dimensionStyle(), drawing().dimstyle());
  }
}

TEST_F(DimensionTest, EveryKindFollowsATransformationAndKeepsItsTextReadable) {
  ZynGeMatrix3d mirror;
  mirror(0, 0) = -1;
  // Mirrors, doubles, turns and moves far away, which keeps shapes: a length doubles, while an
  // angle or a ratio stays.
  const ZynGeMatrix3d map = ZynGeMatrix3d::translation({1e5, -3, 0}) * ZynGeMatrix3d::rotation(2.5, {}) *
                            ZynGeMatrix3d::scaling(2, {}) * mirror;
  // Doubles x alone, which would change angles and turn circles into ellipses, so each kind has to
  // refuse it.
  ZynGeMatrix3d stretch;
  stretch(0, 0) = 2;

  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    const Owned dimension(kind.make());
    // Taken before the stretch and later compared through `map` alone, so the grips also show that
    // the refused stretch moved nothing.
    std::vector<ZynGePoint3d> grips = gripsOf(*dimension);
    EXPECT_EQ(dimension->transformBy(stretch), Plenk::kNotApplicable);
    ASSERT_EQ(dimension->transformBy(map), kOk);

    // The empty chamfer's text ends in "%d" as well without being an angle, but its measurement is
    // 0, which doubling does not change.
    const bool stays = kind.value == Value::kStays || std::wstring(kind.text).ends_with(L"%d");
    const double grown = kind.measurement * (stays ? 1 : 2);
    // At 1e5 from the origin neighbouring doubles are about 1.5e-11 apart, so the 1e-12 of the
    // first test would be too strict here. The hole has no fixed factor: its value is the y of the
    // place where it ends up.
    EXPECT_NEAR(measurementOf(*dimension), kind.value == Value::kIsReadAnew ? dimension->dimPosition().y : grown, 1e-8);
    const std::vector<ZynGePoint3d> moved = gripsOf(*dimension);
    for (std::size_t i = 0; i < grips.size(); ++i) EXPECT_TRUE(isNear(moved.at(i), grips[i].transformBy(map)));
    const auto texts = piecesOf<ZynDbText>(*dimension);
    EXPECT_EQ(texts.size(), piecesOf<ZynDbText>(*Owned(kind.make())).size());
    EXPECT_FALSE(texts.empty());
    for (const auto& text : texts) {
      // Within a quarter turn of level. Text that simply turned along by 2.5 radians would have a
      // cosine of -0.8 and stand on its head.
      EXPECT_GE(std::cos(text->rotation()), 0);
      EXPECT_NEAR(text->height(), 3.5, 1e-9);
    }
  }
}

TEST_F(DimensionTest, EveryKindSurvivesAnAbortedChangeAndACopyToAnotherDrawing) {
  ZynArray<ZynDbObjectId> ids;
  for (const Kind& kind : kKinds) ids.append(append(kind.make()));
  const std::string before = picture();

  zynTransactionManagerPtr()->startTransaction();
  for (const ZynDbObjectId id : ids) {
    open(id, kOpenForWrite).transformBy(ZynGeMatrix3d::rotation(2, at(5, 5)) * scalingBy(-2, 2));
    open(id, kOpenForWrite).close();
  }
  zynTransactionManagerPtr()->abortTransaction();
  EXPECT_EQ(picture(), before);

  ZynDbDatabase* copy = nullptr;
  ASSERT_EQ(drawing().ZynCopy(ids, copy), kOk);
  // Makes the copy the drawing that picture() looks at; otherwise the source would be compared
  // with itself.
  zyndbHostApplicationServices()->setWorkingDatabase(copy);
  EXPECT_EQ(picture(), before);
}

TEST_F(DimensionTest, MakingAndDroppingLeavesMemoryFlat) {
  const auto makeAndDrop = [] {
    // Rows are picked by position, so one inserted near the top of the table changes which kinds
    // are measured. The braces around newLeader let it convert to the function type of the others.
    for (const auto& make : {kKinds[0].make, kKinds[2].make, kKinds[8].make, kKinds[10].make, {newLeader}}) {
      const Owned dimension(make());
      dimension->setDimtxsty(dimension->dimtxsty());
      takeArray(dimension->dimensionText());
      piecesOf<ZynDbLine>(*dimension);
    }
  };
  // The bound leaves room for something that is allocated once and kept, but not for an object
  // left behind by each run.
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
  // The points run straight down, at 3 * pi / 2. A quarter turn more makes 2 * pi, which is not
  // brought back to 0.
  EXPECT_NEAR(ZynDbAlignedDimension({}, at(0, -5), {}).oblique(), 2 * pi, 1e-12);
}

TEST_F(DimensionTest, ExtensionLinesKeepTheirAngleToADimensionLineThatTurns) {
  ZynDbAlignedDimension aligned({}, at(10, 0), at(-5, 5));
  aligned.setXLine2Point(at(0, 20));
  EXPECT_EQ(takeArray(aligned.dimensionText()), L"20");
  // The measured line now runs upwards instead of to the right, and the extension lines turn with
  // it: still square to it, they meet x = -5 at the height of their own points.
  EXPECT_TRUE(isNear(aligned.IntRPoint(), at(-5, 20)));
  aligned.setOblique(3 * pi / 4);
  EXPECT_TRUE(isNear(aligned.IntLPoint(), at(-5, 5)));
  aligned.setOblique(pi / 2);
  // The dimension line is upright too, so the extension line falls back to the perpendicular from
  // (0, 0).
  EXPECT_TRUE(isNear(aligned.IntLPoint(), at(-5, 0))) << "along the dimension line they would never meet it";

  ZynDbRotatedDimension rotated;
  rotated.setXLine1Point(at(1, 2));
  rotated.setXLine2Point(at(31, 42));
  rotated.setDimLinePoint(at(50, 60));
  EXPECT_DOUBLE_EQ(measurementOf(rotated), 30);
  rotated.setRotation(-pi / 2);
  EXPECT_DOUBLE_EQ(measurementOf(rotated), 40);
  EXPECT_TRUE(isNear(rotated.IntLPoint(), at(50, 2)));
  // The setter keeps a negative angle as given, where the constructor would have wrapped it.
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
    // Holds for both classes because the first point lies 1 from the centre: an arc of radius 1 is
    // as long as its angle in radians. The second point, 2 away, only gives a direction.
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
  // The reach beyond the chord point is the scale times the leader length plus two arrows: 2 * (5
  // + 2 * 2.5) = 20, so 25 from the centre along (3, 4). The diameter below has a leader of 1 and
  // reaches 2 * (1 + 5) = 12.
  EXPECT_TRUE(isNear(radius.dimPosition(), at(15, 20)));
  radius.setCenter(at(3, 10));
  EXPECT_EQ(radius.center(), at(3, 10));
  EXPECT_TRUE(isNear(radius.dimPosition(), at(3, -16)));
  EXPECT_EQ(takeArray(radius.dimensionText()), L"R6");
  // The text "SR5" leaves the prefix empty, while the diameter below is given "10" and keeps its
  // "%c".
  EXPECT_EQ(takeArray(ZynDbRadialDimension({}, at(3, 4), 5, L"SR5").dimensionPrefix()), L"");

  ZynDbDiametricDimension diameter({}, at(0, 10), 1, L"10", style);
  EXPECT_TRUE(isNear(diameter.dimPosition(), at(0, -12)));
  diameter.setChordPoint(at(1, 0));
  diameter.setFarChordPoint(at(8, 0));
  EXPECT_TRUE(isNear(diameter.dimPosition(), at(-11, 0)));
  EXPECT_EQ(takeArray(diameter.dimensionPrefix()), L"%c");

  // The id is that of a layer and not of a dimension style, and the constructor then leaves the
  // points at the origin.
  EXPECT_EQ(ZynDbRadialDimension({}, at(3, 4), 5, nullptr, addLayer(L"No style")).chordPoint(), ZynGePoint3d());
}

}  // namespace
