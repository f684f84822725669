/*
 * Checks an elevation mark's text, layout, grips and colours, and how it comes through saving,
 * copying, aborted transactions, insertion into another drawing and explosion of its block. The
 * fixture places a mark in a fixed order of steps, and the tests read the result back through its
 * value, its grips and the pieces it draws. Several tests delete the wrapper and open the mark
 * again by id, because its data has to live in the drawing and not in the C++ object used to set
 * it.
 */
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <zyndb/block_reference.h>
#include <zyndb/elevation.h>
#include <zyndb/line.h>
#include <zyndb/text.h>
#include <zyndb/text_style_table.h>
#include <zyndb/transactions.h>

#include "tests/support/drawing_test.h"
#include "tests/support/heap_use.h"
#include "tests/support/shapes.h"

namespace {

using Mark = ZynDbDimElevation;

// A side of 5 at 45 degrees covers about 3.536 in x and in y, so an unscaled mark based at the
// origin has a corner at (3.536, 3.536).
const double kReach = 5 / std::sqrt(2.0);  // from the apex to a corner, along each axis

class ElevationTest : public DrawingTest {
 protected:
  // GetValue hands over an array that the caller must free. The temporary unique_ptr does so at
  // the end of the full expression, after the returned wstring has been built.
  static std::wstring valueOf(const Mark& mark) { return orEmpty(std::unique_ptr<wchar_t[]>(mark.GetValue()).get()); }

  // The value and the points are both worked out from the base point, so it is set first;
  // updateData comes last because it passes on the finished data.
  static void place(Mark& mark, const ZynGePoint3d& base) {
    mark.SetBasePt(base);
    mark.CalculateValue();
    mark.CalculatePt();
    mark.updateData();
  }

  // The caller owns the wrapper, and may delete it once the mark has been appended.
  static Mark* markAt(const ZynGePoint3d& base, ZynDbObjectId style = {}) {
    auto* mark = new Mark;
    mark->SetTxtStyle(style);
    place(*mark, base);
    return mark;
  }
};

TEST_F(ElevationTest, WritesItsHeightRoundedAndZeroWithBothSigns) {
  // The text is the height above the origin point divided by 1000, with halves rounded away from
  // zero: 1234.5 gives 1.2345 and so 1.235. Zero and -0.4 get the plus-minus code %p, but 0.4 does
  // not. A precision of -4 acts as 0, and one of 40 stops at nine decimals.
  const struct {
    double y;
    short precision;
    const wchar_t* text;
  } cases[] = {{0, 3, L"%p0.000"},    {0.4, 3, L"0.000"},      {-0.4, 3, L"%p0.000"},     {1234.5, 3, L"1.235"},
               {1234.4, 3, L"1.234"}, {-1234.5, 3, L"-1.235"}, {2999.6, 3, L"3.000"},     {-1, 3, L"-0.001"},
               {12500, 0, L"13"},     {0, -4, L"%p0"},         {500, 40, L"0.500000000"}, {5e12, 1, L"5000000000.0"}};
  Mark mark;
  EXPECT_EQ(mark.GetValue(), nullptr);
  mark.SetOriPt({7, 100, 9});
  for (const auto& [y, precision, text] : cases) {
    // Base and origin differ in x and z as well, to show that only y counts: 1334.5 - 100 is the
    // height of 1234.5.
    mark.SetBasePt({1, 100 + y, 2});
    mark.SetPrec(precision);
    mark.CalculateValue();
    EXPECT_EQ(valueOf(mark), text);
  }

  // The first text is set while the override is off. Once it is on, neither SetValue nor
  // CalculateValue may replace that text.
  mark.SetValue(L"floor");
  mark.SetOverride(true);
  mark.SetValue(L"roof");
  mark.CalculateValue();
  EXPECT_EQ(valueOf(mark), L"floor");
}

TEST(Real2String, StaysWithinItsBuffer) {
  std::array<char, 6> buffer{};
  Real2String(3.14159, 2, buffer.data(), buffer.size());
  EXPECT_STREQ(buffer.data(), "3.14");
  // The five characters of -12.5 and the terminator fill the six bytes exactly, however many
  // decimals are asked for.
  Real2String(-12.5, ~0UL, buffer.data(), buffer.size());
  EXPECT_STREQ(buffer.data(), "-12.5");
  // With a size of 0 not even a terminator may be written, so the earlier text has to remain.
  Real2String(7, 0, buffer.data(), 0);
  EXPECT_STREQ(buffer.data(), "-12.5");
}

TEST_F(ElevationTest, LaysOutEveryDirectionAndManner) {
  const double r = kReach;
  // Points are given for an unscaled mark based at the origin. Directions 0 to 3 run up right, up
  // left, down left and down right, and the text keeps 0.625 away from its row, above or below.
  const struct {
    short direction, manner;
    ZynGePoint3d lastGrip, text;
    std::size_t pieces;
  } cases[] = {
      {0, 0, {r + 3.5, r, 0}, {r, r + 0.625, 0}, 5},     {1, 0, {-r - 3.5, r, 0}, {-r, r + 0.625, 0}, 5},
      {2, 0, {-r - 3.5, -r, 0}, {-r, -r - 0.625, 0}, 5}, {3, 0, {r + 3.5, -r, 0}, {r, -r - 0.625, 0}, 5},
      {0, 1, {3.5, 6.25, 0}, {0, 6.875, 0}, 6},          {2, 1, {-3.5, -6.25, 0}, {0, -6.875, 0}, 6},
      {0, 2, {-r, r, 0}, {-r, r + 0.625, 0}, 2},         {3, 2, {r, -r, 0}, {-r, -r - 0.625, 0}, 2},
  };
  for (const auto& [direction, manner, lastGrip, text, pieceCount] : cases) {
    SCOPED_TRACE(testing::Message() << direction << ", " << manner);
    // The paper scale of 2 and the transformation's 3 multiply to 6, and the scaling applies
    // before the shift. For direction 0 and manner 0 the last grip is thus at x = 10 + 6 * 7.036,
    // about 52.21.
    const auto enlarged = ZynGeMatrix3d::translation({10, 20, 0}) * ZynGeMatrix3d::scaling(6);
    Mark mark;
    mark.SetDirection(direction);
    mark.SetManner(manner);
    mark.SetPaperScale(2);
    ASSERT_EQ(mark.transformBy(ZynGeMatrix3d::translation({10, 20, 0}) * ZynGeMatrix3d::scaling(3)), kOk);

    const auto grips = gripsOf(mark);
    EXPECT_TRUE(isNear(grips[std::ssize(grips) - 1], enlarged * lastGrip));
    const auto pieces = piecesOf(mark);
    ASSERT_EQ(pieces.size(), pieceCount);
    EXPECT_TRUE(isNear(ZynDbText::cast(pieces[0].get())->position(), enlarged * text));
  }
}

TEST_F(ElevationTest, GripsMoveItWithItsValueAndTurnIt) {
  Mark mark;
  place(mark, {0, 0, 0});
  // The second argument is the place the grip goes to, as a vector from the origin, and not an
  // offset. The corner goes from (kReach, kReach) to 1000 above that, which takes the base to y =
  // 1000.
  mark.moveGripPointsAt({1, 3}, {kReach, 1000 + kReach, 0});
  EXPECT_TRUE(isNear(mark.GetBasePt(), {0, 1000, 0}));
  EXPECT_EQ(valueOf(mark), L"1.000");
  // Moving the whole mark does not alter its height text, whereas dragging the grips did.
  mark.transformBy(ZynGeMatrix3d::translation({0, 500, 0}));
  EXPECT_EQ(valueOf(mark), L"1.000");

  // The signs of the drag choose the direction, not the side of the base on which the grip ends: a
  // step of (-1, -1) from a row about 3.5 above the base already gives 2. A drag along x alone
  // leaves the direction at 1. The first pair is spelt out to give the list its element type.
  for (const auto& [drag, direction] :
       {std::pair(ZynGeVector3d(-1, 1, 0), 1), {{1, 0, 0}, 1}, {{-1, -1, 0}, 2}, {{1, -1, 0}, 3}, {{1, 1, 0}, 0}}) {
    mark.moveGripPointsAt({3}, gripsOf(mark)[3] + drag - ZynGePoint3d());
    EXPECT_EQ(mark.GetDirection(), direction);

    // The text stands on the row, or hangs from it, and ends where it does.
    ZynDbExtents text;
    piecesOf(mark)[0]->getGeomExtents(text);
    const ZynGePoint3d rowEnd = gripsOf(mark)[3];
    // Directions 0 and 3 point right, so the text ends at its largest x there and at its smallest
    // in 1 and 2. Directions below 2 have it above the row.
    EXPECT_NEAR(direction % 3 == 0 ? text.maxPoint().x : text.minPoint().x, rowEnd.x, 1e-6);
    EXPECT_NEAR(direction < 2 ? text.minPoint().y - rowEnd.y : rowEnd.y - text.maxPoint().y, 0.625, 1e-6);
  }
}

TEST_F(ElevationTest, ItsPiecesHaveTheirOwnColourOrElseTheMarks) {
  Mark mark;
  mark.GetTxtColor().setColorIndex(1);
  place(mark, {0, 0, 0});
  // This colour is set after the layout was made, and the pieces without a colour of their own
  // must still take it.
  mark.setColorIndex(3);
  const auto pieces = piecesOf(mark);
  EXPECT_EQ(pieces.front()->colorIndex(), 1);
  EXPECT_EQ(pieces.back()->colorIndex(), 3);

  mark.ClearDispData();
  EXPECT_TRUE(piecesOf(mark).empty());
}

TEST_F(ElevationTest, OutlastsItsWrapperAndAFile) {
  const ZynDbObjectId style = addTextStyle(L"Wide", 2);
  Mark* mark = markAt({10, 2000, 0}, style);
  const ZynDbObjectId id = append(mark);
  mark->SetManner(Mark::kFilledTriangle);
  mark->SetPaperScale(2);
  place(*mark, {10, 3000, 0});
  const std::string before = picture();
  // Only the wrapper goes; the mark stays in the drawing and is opened by id below.
  delete mark;

  EXPECT_EQ(valueOf(open<Mark>(id)), L"3.000");
  // The precision changes but the value is not calculated again, so the text and the picture must
  // stay as recorded above.
  open<Mark>(id).SetPrec(7);
  saveAndReadBack();
  EXPECT_EQ(picture(), before);
  const auto& read = open<Mark>(sameHandle(id));
  EXPECT_EQ(read.GetPrec(), 7);
  EXPECT_EQ(read.GetPaperScale(), 2);
  EXPECT_EQ(open<ZynDbObject>(read.GetTxtStyle()).database(), &drawing());
  EXPECT_EQ(read.GetTxtStyle(), style);
}

TEST_F(ElevationTest, ACopyOfItsWrapperNeverBringsBackOlderData) {
  Mark* mark = markAt({0, 1000, 0});
  const ZynDbObjectId id = append(mark);
  {
    // Locals are destroyed in reverse order, so the outdated copy goes last. Its manner of 2 must
    // be dropped, while the direction set on the copy made after SetPrec(1) must arrive.
    Mark older(*mark);
    mark->SetPrec(1);
    Mark current(*mark);
    delete mark;
    older.SetManner(2);
    current.SetDirection(2);
  }
  Mark& opened = open<Mark>(id);
  EXPECT_EQ(std::vector({opened.GetPrec(), opened.GetManner(), opened.GetDirection()}), std::vector<short>({1, 0, 2}));

  // A change made through a copy stays with that copy until updateData passes it on.
  Mark copy(opened);
  copy.SetPrec(5);
  EXPECT_EQ(opened.GetPrec(), 1);
  copy.updateData();
  EXPECT_EQ(opened.GetPrec(), 5);

  // No updateData follows this change, so binding the wrapper to another mark must not lose it.
  opened.SetPrec(6);
  const std::unique_ptr<Mark> rebound(&opened);
  *rebound = Mark();
  EXPECT_EQ(open<Mark>(id).GetPrec(), 6);
}

TEST_F(ElevationTest, ACloneAndCopyFromWorkTheValueOutAnew) {
  Mark mark;
  mark.SetBasePt({1, 4000, 3});
  mark.SetPaperScale(2);
  const std::unique_ptr<Mark> clone(Mark::cast(mark.clone()));
  // The clone was made at a scale of 2 and must not follow its source to 5.
  mark.SetPaperScale(5);
  EXPECT_EQ(valueOf(*clone), L"4.000");
  EXPECT_EQ(clone->GetBasePt().z, 3);
  EXPECT_TRUE(isNear(gripsOf(*clone)[1], {1 + 2 * kReach, 4000 + 2 * kReach, 0}));

  const ZynDbLine line;
  // An object of another class is refused, and null is accepted without changing anything, so the
  // scale is still 2.
  EXPECT_EQ(clone->copyFrom(&line), Plenk::kWrongObjectClass);
  EXPECT_EQ(clone->copyFrom(nullptr), kOk);
  EXPECT_EQ(clone->GetPaperScale(), 2);
}

TEST_F(ElevationTest, AnAbortedTransactionRestoresIt) {
  const ZynDbObjectId id = append(markAt({0, 1000, 0}));
  const std::string before = picture();
  // The picture is recorded once, so the second pass also relies on the first having restored
  // everything. That pass deletes the wrapper before the abort, which must then work from the
  // drawing's own data.
  for (const bool loseWrapper : {false, true}) {
    zynTransactionManagerPtr()->startTransaction();
    Mark& mark = open<Mark>(id, kOpenForWrite);
    mark.GetSymbolColor().setColorIndex(1);
    mark.SetTxtStyle(addTextStyle(L"Wide", 2));
    mark.SetPaperScale(4);
    place(mark, {5, 2000, 0});
    if (loseWrapper) delete &mark;
    zynTransactionManagerPtr()->abortTransaction();

    EXPECT_EQ(valueOf(open<Mark>(id)), L"1.000");
    EXPECT_EQ(open<Mark>(id).GetPaperScale(), 1);
    EXPECT_TRUE(open<Mark>(id).GetTxtStyle().isNull());
    EXPECT_EQ(picture(), before);
  }
}

TEST_F(ElevationTest, TakesItsTextStyleIntoAnotherDrawing) {
  const ZynDbObjectId style = addTextStyle(L"Wide", 2);
  append(markAt({0, 1000, 0}, style));
  // purge strikes out the ids that are still in use. An empty array therefore means that the mark
  // holds on to its style.
  ZynArray<ZynDbObjectId> unused{style};
  drawing().purge(unused);
  EXPECT_EQ(unused.length(), 0);
  Mark* loose = markAt({0, 2000, 0}, style);
  // The reference is taken now because drawing() returns the new database once that has been
  // created.
  ZynDbDatabase& source = drawing();

  new ZynDbDatabase(/*buildDefaultContents=*/true, /*aside=*/false);
  append(loose);
  ZynDbObjectId block;
  ASSERT_EQ(drawing().insert(block, L"Marks", &source), kOk);
  // The source goes before the checks, so a style id that still led into it could not pass as one
  // of the new drawing's.
  delete &source;

  for (const Mark* mark : {loose, &open<Mark>(entitiesOf(block).at(0))}) {
    const auto& counterpart = open<ZynDbTextStyleTableRecord>(mark->GetTxtStyle());
    EXPECT_EQ(nameOf(counterpart), L"Wide");
    EXPECT_EQ(counterpart.database(), &drawing());
  }
}

TEST_F(ElevationTest, IsPlacedWhenItsBlockIsExploded) {
  const ZynDbObjectId block = addBlock(L"Storey");
  Mark* frozen = markAt({1, 1000, 0});
  frozen->SetOverride(true);
  append(frozen, block);
  ZynDbBlockReference reference;
  reference.setBlockTableRecord(block);
  reference.transformBy(ZynGeMatrix3d::scaling(2));

  const auto pieces = piecesOf(reference);
  const Mark* placed = Mark::cast(pieces.at(0).get());
  // The base (1, 1000) doubles to (2, 2000) and the mark's size doubles too, but the override
  // keeps the text at 1.000.
  EXPECT_TRUE(isNear(gripsOf(*placed)[1], {2 + 2 * kReach, 2000 + 2 * kReach, 0}));
  EXPECT_EQ(valueOf(*placed), L"1.000");
}

TEST_F(ElevationTest, RedrawingLeavesMemoryFlat) {
  Mark& mark = open<Mark>(append(markAt({0, 1000, 0}, addTextStyle(L"Wide"))));
  // Each manner draws different pieces, so both are placed repeatedly at an unchanged point, where
  // fresh data should only replace the old.
  for (const short manner : {Mark::kRowOnStem, Mark::kFilledTriangle}) {
    mark.SetManner(manner);
    EXPECT_LT(heapGrowth(200, [&] { place(mark, {0, 1000, 0}); }), 200);
  }
}

}  // namespace
