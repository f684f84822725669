/*
 * Checks dimensions that show a coordinate: where their leaders and texts lie, and which value
 * they measure. Several tests first call turnUcs, which makes a coordinate system with a quarter
 * turn current, so that a leader following that system can be told apart from a value read on the
 * drawing's own axes. The dimensions are built after that call, as they take up the current
 * system's angle. The last test instead changes the scale of the current sheet and compares text
 * heights.
 */
#include <numbers>

#include <platform/interfaces/collections.h>
#include <platform/interfaces/db_object.h>
#include <zyndb/callouts.h>
#include <zyndb/coordinate_dimensions.h>
#include <zyndb/ordinate_dimension.h>
#include <zyndb/paper_table.h>
#include <zyndb/ucs_table.h>

#include "tests/dimensions/dimension_test.h"

namespace {

using std::numbers::pi;

class CoordinateTest : public DimensionTest {
 protected:
  /// Makes a coordinate system current whose x axis is the drawing's y axis.
  static void turnUcs() {
    // With x along (0, 1) and y along (-1, 0), the system is turned by pi / 2, the angle the tests
    // expect from ucsAngle.
    auto* ucs = new ZynDbUCSTableRecord;
    ucs->setOrigin(at(7, 8));
    ucs->setXAxis({0, 1, 0});
    ucs->setYAxis({-1, 0, 0});
    addRecord<ZynDbUCSTable>(drawing().UCSTableId(), ucs);
    // The record is made current through the table's container interface, so it has to be added to
    // the table first.
    const auto table = query<IKwDbContainer>(open<ZynDbUCSTable>(drawing().UCSTableId()).implementation());
    ASSERT_EQ(table->setCurrentItem(query<IKwDbObject>(ucs->implementation()).get()), S_OK);
  }
};

TEST_F(CoordinateTest, AnOrdinatesTextEndsAtItsLeaderEndBeyondTheElbow) {
  const auto styleScaledBy = [](const wchar_t* name, double scale) {
    return addStyle(name, [&](auto& record) {
      record.setDimasz(2.5);
      record.setDimexo(1);
      record.setDimscale(scale);
    });
  };
  const ZynDbObjectId style = styleScaledBy(L"Single", 1);
  // A non-zero first argument selects the y axis, and 0 the x axis.
  const ZynDbOrdinateDimension y(7, at(10, -20), at(40, -20), nullptr, style);
  EXPECT_TRUE(y.isUsingYAxis() && !y.isUsingXAxis());
  EXPECT_EQ(y.leaderEndPoint(), at(40, -20));
  // The elbow lies 6 before the leader's end: 40 - 6 = 34. The extents begin at 11, the feature's
  // x plus the offset of 1, and reach 1.75, half the text height, to either side of y = -20.
  EXPECT_EQ(y.dimPosition(), at(34, -20));
  EXPECT_TRUE(hasExtents(y, at(11, -21.75), at(40, -18.25)));
  // A dimscale of 2 doubles the 6 to 12. With the end straight above the feature, the elbow falls
  // on the side of greater x: 10 + 12 = 22.
  EXPECT_EQ(ZynDbOrdinateDimension(1, at(10, 5), at(10, 9), L"", styleScaledBy(L"Double", 2)).dimPosition(), at(22, 9));

  ZynDbOrdinateDimension x(0, at(-15, 5), at(-15, -30), nullptr, style);
  EXPECT_EQ(x.dimPosition(), at(-15, -24));
  EXPECT_TRUE(hasExtents(x, at(-16.75, -30), at(-13.25, 4)));
  // The value is a distance without sign from the origin, here 15 for x = -15. With the origin at
  // (2, 1) and the feature at (-16, 5) it becomes 18 along x and 4 along y.
  EXPECT_EQ(measurementOf(x), 15);
  x.setOrigin(at(2, 1));
  x.setDefiningPoint(at(-16, 5));
  EXPECT_EQ(measurementOf(x), 18);
  x.useYAxis();
  EXPECT_EQ(measurementOf(x), 4);
  x.setLeaderEndPoint(at(0, -40));
  // After the switch to the y axis the elbow is still 6 above the end, -40 + 6 = -34.
  EXPECT_EQ(x.dimPosition(), at(0, -34));
}

TEST_F(CoordinateTest, AnOrdinatesLeaderRunsFromTheFeatureWithATextWiderThanItsRoomBeyondIt) {
  const ZynDbObjectId style = addStyle(L"Small arrows", [](auto& record) {
    record.setDimasz(2.5);
    record.setDimexo(1);
  });
  struct {
    ZynGePoint3d feature, end;
    double side;
  } const cases[] = {{at(0, -40), at(20, -40), 1}, {at(0, 0), at(-20, 10), -1}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.end);
    const ZynDbOrdinateDimension ordinate(1, each.feature, each.end, L"Y=-40.000 REF", style);
    // The edge that faces the feature is the left one when the leader runs right, and the right
    // one when it runs left.
    const auto nearSide = [&](const ZynDbExtents& extents) {
      return each.side > 0 ? extents.minPoint().x : extents.maxPoint().x;
    };
    // The extension offset, a leader as long as two arrowheads, and the gap before the text.
    EXPECT_NEAR(nearSide(extentsOf(ordinate)), each.feature.x + each.side * 1, 1e-9);
    EXPECT_NEAR(nearSide(extentsOf(*piecesOf<ZynDbText>(ordinate).at(0))), each.feature.x + each.side * 7, 1e-9);
  }
  // The leader starts 1 from the feature and is 2 * 2.5 = 5 long, so it stops at x = 6 and the
  // text carries on past the given end at x = 20.
  EXPECT_TRUE(
      drawsLine(ZynDbOrdinateDimension(1, at(0, -40), at(20, -40), L"Y=-40.000 REF", style), at(1, -40), at(6, -40)));
}

TEST_F(CoordinateTest, DirectionAndSignFlagChooseTheValueOnTheDrawingsOwnAxes) {
  turnUcs();
  // Direction 1 gives the difference in y, 50 - 20 = 30; directions 0 and 2 give that in x, 4 - 10
  // = -6. Sign flag 1 drops the minus.
  struct {
    long direction, signFlag;
    double value;
  } const cases[] = {{1, 0, 30}, {0, 0, -6}, {0, 1, 6}, {2, 2, -6}};
  for (const auto& each : cases) {
    ZynDbDimCoord coordinate(at(10, 20), at(3, 9), at(4, 50), each.direction, each.signFlag);
    EXPECT_EQ(measurementOf(coordinate), each.value);
    EXPECT_EQ(coordinate.direction(), each.direction);
    EXPECT_EQ(coordinate.signFlag(), each.signFlag);
    EXPECT_DOUBLE_EQ(coordinate.ucsAngle(), pi / 2);
    EXPECT_EQ(coordinate.startPoint(), at(3, 9));
    // An offset of 8 on both axes reads as 8 for every combination in the table.
    coordinate.setLocPoint(coordinate.ucsOrign() + ZynGeVector3d(8, 8, 0));
    EXPECT_EQ(takeArray(coordinate.dimensionText()), L"8");
  }
}

TEST_F(CoordinateTest, AHolePositionLeadsAlongTheUcsAndReadsTheDrawingsCoordinate) {
  turnUcs();
  // The leader is 20 long from (5, 7). Directions 0 and 1 follow the turned x axis up to (5, 27),
  // and direction 2 goes left to (-15, 7). The values match the coordinates of the leader's end
  // and are not taken relative to the first point: 5 is not reduced by 1.
  struct {
    short direction;
    ZynGePoint3d end;
    double value;
  } const cases[] = {{0, at(5, 27), 5}, {1, at(5, 27), 27}, {2, at(-15, 7), 7}};
  for (const auto& each : cases) {
    const ZynDbDimHolePos hole(at(1, 2), at(5, 7), 20, each.direction);
    EXPECT_TRUE(drawsLine(hole, at(5, 7), each.end));
    EXPECT_NEAR(measurementOf(hole), each.value, 1e-12);
    EXPECT_DOUBLE_EQ(hole.ucsAngle(), pi / 2);
  }
}

TEST_F(CoordinateTest, AnOriginsLeaderRunsAlongTheUcsTowardsTheSecondPoint) {
  turnUcs();
  // The leader reaches 200 from (1, 2), and bothWays = 1 extends it as far the other way. Two
  // texts appear only where bothTexts is 1 and bothWays is not 0. Axis 1 reads the 5 and the
  // others the 6. It runs towards greater x, where (9, 9) lies, although the turned y axis points
  // to smaller x.
  struct {
    int axis;
    long bothTexts, bothWays;
    ZynGePoint3d start, end;
    double value;
    std::size_t texts;
  } const cases[] = {{0, 1, 0, at(1, 2), at(1, 202), 6, 1},
                     {2, 1, 1, at(1, -198), at(1, 202), 6, 2},
                     {1, 1, 2, at(1, 2), at(201, 2), 5, 2},
                     {1, 2, 1, at(-199, 2), at(201, 2), 5, 1}};
  for (const auto& each : cases) {
    const ZynDbDimOrigin origin({}, at(9, 9), at(1, 2), each.axis, each.bothTexts, each.bothWays, 5, 6);
    EXPECT_TRUE(isNear(origin.startPoint(), each.start));
    EXPECT_TRUE(isNear(origin.locPoint(), each.end));
    EXPECT_EQ(measurementOf(origin), each.value);
    EXPECT_EQ(piecesOf<ZynDbText>(origin).size(), each.texts);
  }
}

TEST_F(CoordinateTest, ARunningCoordinateDrawsItsLineFromTheOriginsLevelWhenSwitchedOn) {
  ZynDbDimOriAlign running;
  running.setUcsOrign(at(1, 2));
  running.setStartPoint(at(31, 5));
  running.setLocPoint(at(31, 25));
  // Only the height of this point shows in the line, which runs at y = 12 from the origin's x = 1
  // to the start point's x = 31.
  running.setAlignPoint(at(7, 12));
  EXPECT_TRUE(drawsLine(running, at(31, 5), at(31, 25)));
  EXPECT_FALSE(drawsLine(running, at(1, 12), at(31, 12)));
  running.setDimLineOn(1);
  EXPECT_TRUE(drawsLine(running, at(1, 12), at(31, 12)));
  EXPECT_EQ(running.arrowOn(), 0);
}

TEST_F(CoordinateTest, NewOnesTakeTheSheetsScaleWhichACalloutThenKeeps) {
  ZynDbPaperTable* sheets = nullptr;
  ASSERT_EQ(drawing().getPaperTable(sheets, kOpenForWrite), kOk);
  ZynDbPaperTableRecord& sheet = *sheets->CurrentPaper();
  const auto textHeight = [](const ZynDbEntity& entity) { return piecesOf<ZynDbText>(entity).at(0)->height(); };
  // The scale has to be set before the two are appended, because the callout keeps the one it
  // finds then: 3.5 * 2 = 7. The coordinate follows the sheet later on, so at scale 4 its text is
  // 14 high.
  sheet.setPaperScale(2);
  const ZynDbObjectId coordinate = append(new ZynDbDimCoord({}, at(1, 1), at(1, 9), 0, 0));
  const ZynDbObjectId callout = append(new ZynDbDimCrdList({}, at(9, 9)));
  EXPECT_EQ(textHeight(open(coordinate)), 7);
  sheet.setPaperScale(4);
  EXPECT_EQ(textHeight(open(coordinate)), 14);
  EXPECT_EQ(textHeight(open(callout)), 7);
}

}  // namespace
