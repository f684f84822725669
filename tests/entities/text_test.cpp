/*
 * Checks single-line, multi-line and curved texts: their boxes, styles, formatting codes and the
 * data they keep through a save. Most expected boxes follow from the character sizes at kHeight,
 * so a change to the font measures alters many of them. Tests that save append the entity first,
 * note its id, and look it up again through sameHandle, since the drawing is read anew. Where a
 * look is to be preserved, the whole picture is compared before and after.
 */
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include <platform/interfaces/db_object.h>
#include <platform/interfaces/locator.h>
#include <platform/interfaces/ref_point.h>
#include <platform/interfaces/values.h>
#include <platform/runtime/host_context.h>
#include <zyndb/curve_text.h>
#include <zyndb/line.h>
#include <zyndb/text.h>

#include "src/core/creation.h"
#include "tests/support/drawing_test.h"

namespace {

using namespace ZynDb;
using std::numbers::pi;

// At this height a digit is 3 wide and a Chinese character 4.8, and baselines are 6 apart.
constexpr double kHeight = 4;

class TextTest : public DrawingTest {
 protected:
  // Anchored at the top left, so the box grows right and down from the location. The caller owns
  // the note until it is appended to the drawing.
  static ZynDbMText* newNote(const wchar_t* contents) {
    auto* note = new ZynDbMText;
    note->setContents(contents);
    note->setTextHeight(kHeight);
    note->setTxtMode(kTextAtLeft, kTextAtTop);
    return note;
  }
};

TEST_F(TextTest, ModesChooseThePointThatLiesAtThePosition) {
  // The text "12" is two digits, 6 wide and 4 high. Horizontal 0, 4 and 2 put its left edge at 0,
  // -3 and -6; vertical 3, 2 and 1 put its bottom at -4, -2 and 0. One text goes through all the
  // rows in order, and the last two end in the same box as the {2, 1} row just before them.
  const struct {
    int horizontal, vertical;
    double left, bottom;
  } cases[] = {{0, 3, 0, -4}, {4, 3, -3, -4}, {2, 3, -6, -4}, {0, 2, 0, -2}, {4, 2, -3, -2}, {2, 2, -6, -2},
               {0, 1, 0, 0},  {4, 1, -3, 0},  {2, 1, -6, 0},  {1, 3, -6, 0}, {0, 0, -6, 0}};
  ZynDbText text({}, L"12", {}, kHeight);
  for (const auto& [horizontal, vertical, left, bottom] : cases) {
    EXPECT_EQ(text.setTxtMode(TextHorzMode(horizontal), TextVertMode(vertical)), kOk);
    EXPECT_TRUE(hasExtents(text, {left, bottom, 0}, {left + 6, bottom + 4, 0})) << horizontal << ", " << vertical;
  }
}

TEST_F(TextTest, TheCodeThatWasSetLastCountsAndTheGettersReadTheStyle) {
  ZynDbText text({}, L"12", addTextStyle(L"Leaning", 1, 1, 0.25), kHeight);
  text.setOblique(pi / 6);
  text.setWidthFactor(1e6);
  text.setOblique(pi / 4);
  text.setWidthFactor(0.5);
  // Each setter puts its codes in front of the string, with angles in degrees and a width factor
  // written twice. Older codes stay behind, and the newest, in front, wins.
  EXPECT_EQ(take(text.textString()), LR"(\W^0.5;\W0.5;\Q45;\W^1e+006;\W1e+006;\Q30;12)");
  // Two digits at half width take 3, and a lean of 45 degrees adds the height, 4. The codes rule
  // the drawing, while the getters below still report the style's 0.25 and 1.
  EXPECT_TRUE(hasExtents(text, {}, {3 + 4, 4, 0}));
  EXPECT_EQ(text.oblique(), 0.25);
  EXPECT_EQ(text.widthFactor(), 1);

  EXPECT_EQ(text.setTextString(nullptr), kOk);
  EXPECT_EQ(take(text.textString()), L"");
}

TEST_F(TextTest, FollowsItsStyle) {
  ZynDbText text({}, L"1孔", addTextStyle(L"Narrow West", 0.5, 2), kHeight);
  // The digit takes 3 * 0.5 = 1.5 and the Chinese character 4.8 * 2 = 9.6, as a style holds one
  // width factor for each script.
  EXPECT_TRUE(hasExtents(text, {}, {1.5 + 9.6, 4, 0}));
  EXPECT_EQ(text.widthFactor(), 0.5);
  text.setTextStyle(addTextStyle(L"Narrow China", 1, 0.7));
  // One getter speaks for both factors: 0.5 for the pair 0.5 and 2, and 0.7 for 1 and 0.7, the
  // smaller each time.
  EXPECT_EQ(text.widthFactor(), 0.7);

  // An id that names something other than a style is refused, whereas a null id falls back on the
  // drawing's current style. Appending a text without a style gives it that one too; before that
  // its width factor is 0.
  EXPECT_EQ(text.setTextStyle(drawing().currentSpaceId()), Plenk::kNotApplicable);
  EXPECT_EQ(text.setTextStyle({}), kOk);
  EXPECT_EQ(text.textStyle(), drawing().textstyle());
  EXPECT_EQ(ZynDbText().widthFactor(), 0);
  EXPECT_EQ(open<ZynDbText>(append(new ZynDbText)).textStyle(), drawing().textstyle());
}

TEST_F(TextTest, TakesUnevenAndMirroringMapsAndComesBackUnharmed) {
  ZynDbText text({10, 0, 0}, L"12", {}, kHeight, pi / 6);
  ZynDbExtents before;
  text.getGeomExtents(before);
  const ZynGePoint3d min = before.minPoint();
  const ZynGePoint3d max = before.maxPoint();

  EXPECT_EQ(text.transformBy(scalingBy(-2, 3)), kOk);
  // A negative x scale swaps the sides, so the old maximum gives the new minimum.
  EXPECT_TRUE(hasExtents(text, {-2 * max.x, 3 * min.y, 0}, {-2 * min.x, 3 * max.y, 0}));
  // A scale of 0 flattens the text and can't be undone. The refusal must leave the text unchanged,
  // or the inverse map below would not restore it.
  EXPECT_EQ(text.transformBy(scalingBy(0, 1)), Plenk::kNotApplicable);
  EXPECT_EQ(text.transformBy(scalingBy(-0.5, 1.0 / 3)), kOk);
  EXPECT_TRUE(hasExtents(text, min, max));
  EXPECT_NEAR(text.height(), kHeight, 1e-9);
  EXPECT_NEAR(text.rotation(), pi / 6, 1e-9);
}

TEST_F(TextTest, AMultilineTextWrapsAndItsBoundingPointsTurnWithIt) {
  const std::unique_ptr<ZynDbMText> note(newNote(L"123 45 6^/%c"));
  note->setLocation({100, 50, 7});
  note->setWidth(13);
  note->setLineSpacingFactor(2);
  note->setRotation(pi / 2);
  // Just the break written as ^/ shows up in the plain text; the wrap after "123" does not.
  EXPECT_EQ(take(note->text()), L"123 45 6\n⌀");

  // Width 13 holds "45 6" at 10.4 but not "123 45" at 16.4, as a space takes 1.4. That makes three
  // lines, whose baselines lie 6 * 2 = 12 apart.
  const double width = 3 * 3 + 0.35 * kHeight;  // of "45 6"
  const double depth = kHeight + 2 * 12;
  ZynArray<ZynGePoint3d> points;
  // The held point proves that the corners are appended, so they start at index 1.
  points.append({});
  note->getBoundingPoints(points);
  ASSERT_EQ(points.length(), 5);
  EXPECT_TRUE(isNear(points[1], {100, 50, 7}));
  // After a quarter turn the text reads along +y and its lines follow each other along +x.
  EXPECT_TRUE(isNear(points[2], {100, 50 + width, 7}));
  EXPECT_TRUE(isNear(points[3], {100 + depth, 50 + width, 7}));
  EXPECT_TRUE(hasExtents(*note, {100, 50, 0}, {100 + depth, 50 + width, 0}));
}

TEST_F(TextTest, AnExplodedMultilineTextLeavesTextsInItsBlockThatLookTheSame) {
  const ZynDbObjectId style = addTextStyle(L"Notes", 0.8, 1.1, 0.2);
  ZynDbMText* note = newNote(LR"(a<b^/\W0.5;\Q-10;孔 7)");
  note->setTextStyle(style);
  note->setRotation(0.5);
  note->setBackgroundFill(true);
  const ZynDbObjectId id = append(note);
  const std::string before = picture();
  // Makes sure that the picture holds the text, with its < escaped, so that comparing pictures
  // later means something.
  EXPECT_NE(before.find("aria-label=\"a&lt;b\""), std::string::npos);

  EXPECT_EQ(open<ZynDbMText>(id, kOpenForWrite).explodeToOwnerSpace(), kOk);
  // The erased note still exists in the drawing, so the old pointer can be asked.
  EXPECT_TRUE(note->isErased());
  const auto pieces = entitiesOf(drawing().currentSpaceId());
  ASSERT_EQ(pieces.size(), 3U);
  // The codes are gone from the string, so the piece must hold its width and lean elsewhere for
  // the picture to match.
  EXPECT_EQ(take(open<ZynDbText>(pieces[2]).textString()), L"孔 7");
  EXPECT_EQ(open<ZynDbText>(pieces[2]).textStyle(), style);
  EXPECT_EQ(picture(), before);
}

TEST_F(TextTest, AMultilineTextKeepsItsClassAndDataInAFile) {
  ZynDbMText* note = newNote(L"技术要求 12");
  note->setLocation({1, 2, 3});
  note->setRotation(-0.25);
  note->setTextStyle(addTextStyle(L"Notes", 0.8, 1.1));
  note->setWidth(15);
  note->setHeight(20);
  note->setLineSpacingFactor(1.25);
  note->setLineSpacingStyle(kLineSpacingFixed);
  EXPECT_FALSE(note->backgroundFillOn());
  note->setBackgroundFill(true);
  const ZynDbObjectId id = append(note);
  const std::string before = picture();

  saveAndReadBack();
  auto& read = open<ZynDbMText>(sameHandle(id), kOpenForWrite);
  EXPECT_EQ(picture(), before);
  EXPECT_EQ(take(read.contents()), L"技术要求 12");
  EXPECT_EQ(read.location(), ZynGePoint3d(1, 2, 3));
  // The values all differ, so two fields swapped in the file would show.
  EXPECT_EQ((std::vector{read.rotation(), read.textHeight(), read.width(), read.height(), read.lineSpacingFactor()}),
            (std::vector{-0.25, kHeight, 15.0, 20.0, 1.25}));
  EXPECT_TRUE(read.backgroundFillOn());
  EXPECT_EQ(read.lineSpacingStyle(), kLineSpacingFixed);
  // A style outside the known ones is taken as the minimum style. The note was on the fixed one,
  // so the change is visible.
  read.setLineSpacingStyle(LineSpacingStyle(7));
  EXPECT_EQ(read.lineSpacingStyle(), kLineSpacingMinimum);
}

TEST_F(TextTest, ACurvedTextFollowsItsStretchOfItsCurve) {
  const ZynDbObjectId line = append(new ZynDbLine({0, 0, 0}, {100, 0, 0}));
  ZynDbCurveText text;
  text.setContents(L"12");
  text.setTextHeight(kHeight);
  text.setStartPara(0.2);
  text.setEndPara(0.6);
  text.setOffsetDist(1);
  EXPECT_EQ(text.setReferencedCurve(line), kOk);

  // The line is 100 long, so parameters 0.2 and 0.6 mark the stretch from 20 to 60. Mode 0 spreads
  // the text over it; 1, 2 and 7 keep its width of 6 at the start, end and middle. On the other
  // side the bottom lies at -1 - 4 = -5. Reversing the direction makes the text begin at 60 and
  // also changes sides.
  const struct {
    short mode, side, direction;
    double left, right, bottom;
  } cases[] = {{0, 0, 0, 20, 60, 1}, {1, 0, 0, 20, 26, 1},  {2, 0, 0, 54, 60, 1},
               {7, 0, 0, 37, 43, 1}, {1, 1, 0, 20, 26, -5}, {1, 0, 1, 54, 60, -5}};
  for (const auto& [mode, side, direction, left, right, bottom] : cases) {
    text.setAlignMode(mode);
    text.setConvexDir(side);
    text.setTextDir(direction);
    EXPECT_TRUE(hasExtents(text, {left, bottom, 0}, {right, bottom + kHeight, 0})) << mode << side << direction;
  }

  open(line, kOpenForWrite).transformBy(ZynGeMatrix3d::translation({0, 10, 0}));
  // The text keeps a reference to the line, not a copy of its shape: the last row's bottom moves
  // from -5 to 5 with it.
  EXPECT_TRUE(hasExtents(text, {54, 5, 0}, {60, 9, 0}));
  open(line, kOpenForWrite).erase();
  ZynArray<void*> pieces;
  text.explode(pieces);
  EXPECT_TRUE(own(pieces).empty());
}

TEST_F(TextTest, ACurvedTextRefusesUnfitIdsAndKeepsItsDataInAFile) {
  const ZynDbObjectId line = append(new ZynDbLine({0, 0, 0}, {100, 0, 0}));
  const ZynDbObjectId style = addTextStyle(L"Notes", 0.8, 1.1);
  auto* text = new ZynDbCurveText;
  text->setContents(L"R5");
  text->setReferencedCurve(line);
  text->setTextStyle(style);
  // Unlike a single-line text, a curved text refuses a null style. The setters also check the kind
  // of object, so a line is no reference point.
  EXPECT_EQ(text->setTextStyle({}), Plenk::kNotApplicable);
  EXPECT_EQ(text->setReferencedCurve({}), Plenk::kNotApplicable);
  EXPECT_EQ(text->setReferencedPoint(line), Plenk::kNotApplicable);
  Ref<IUnknown> locator;
  Ref<IUnknown> point;
  // Builds a reference point through the platform's own interfaces: the locator makes it by class
  // index, and it is then given a place and asked for its id.
  CKwGlobalData::GetQFAB(locator.put());
  query<IKwComponentFactoryLocator>(locator)->CreateByIndex(static_cast<int>(ClassIndex::kRefPoint), 0, point.put());
  const Ref<IKwGePoint3d> place = createPoint3dObject();
  place->set(7, 8, 9);
  query<IKwRefPoint>(point)->setPoint(place.get());
  const ZynDbObjectId pointId = fetchValue(query<IKwDbObject>(point), &IKwDbObject::getObjectIdValue);
  EXPECT_EQ(text->setReferencedPoint(pointId), kOk);
  EXPECT_EQ(text->referencedPoint(), pointId);
  // Each field gets its own number, so a mix-up on reading would show.
  text->setOffsetDist(1);
  text->setStartPara(2);
  text->setMiddlePara(3);
  text->setEndPara(4);
  text->setTextHeight(5);
  text->setSpaceFactor(6);
  text->setAlignMode(7);
  text->setConvexDir(8);
  text->setTextDir(9);
  text->setReverseChar(true);
  const ZynDbObjectId id = append(text);

  saveAndReadBack();
  const auto& read = open<ZynDbCurveText>(sameHandle(id));
  EXPECT_EQ((std::vector{read.offsetDist(), read.startPara(), read.middlePara(), read.endPara(), read.textHeight(),
                         read.spaceFactor()}),
            (std::vector<double>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ((std::vector{read.alignMode(), read.convexDir(), read.textDir()}), (std::vector<short>{7, 8, 9}));
  EXPECT_TRUE(read.reverseChar());
  EXPECT_EQ(take(read.contents()), L"R5");
  // Ids belong to one drawing, so the references must now name the matching objects in the one
  // read back.
  EXPECT_EQ(read.referencedCurve(), sameHandle(line));
  EXPECT_EQ(read.textStyle(), sameHandle(style));
  EXPECT_EQ(read.referencedPoint(), sameHandle(pointId));

  // A copy holds a reference point of its own, at the same place.
  const auto placeOf = [](ZynDbObjectId id) {
    Ref<IKwGePoint3d> place;
    if (const auto point = query<IKwRefPoint>(id.stub().core)) point->getPoint(place.put(), 0);
    // If the point can't be found, (-1, -1, -1) stays and the comparison fails.
    ZynGePoint3d at(-1, -1, -1);
    if (place) place->get(&at.x, &at.y, &at.z);
    return at;
  };
  const std::unique_ptr<ZynObject> copy(read.clone());
  const auto* copied = ZynDbCurveText::cast(copy.get());
  ASSERT_TRUE(copied);
  EXPECT_NE(copied->referencedPoint(), read.referencedPoint());
  for (const ZynDbObjectId held : {read.referencedPoint(), copied->referencedPoint()}) {
    EXPECT_EQ(placeOf(held), ZynGePoint3d(7, 8, 9));
  }
}

}  // namespace
