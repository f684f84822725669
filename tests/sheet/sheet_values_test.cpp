/*
 * Checks that values read from a sheet's frame, title block and parameter tables can be changed in
 * the object handed out and written back into the drawing. A test draws a sheet, by need loads a
 * template that says where the values stand, reads an object, changes it, passes it to the sheet's
 * writer and looks at the result. Where text cells are read again for a check, the template is
 * loaded anew first, so that the check rests on the drawing. The rule tested hardest is that a
 * cell's value goes into that cell's own text, even where other texts say the same.
 */
#include <algorithm>
#include <cwctype>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <zyndb/attribute.h>
#include <zyndb/block_reference.h>
#include <zyndb/line.h>
#include <zyndb/text.h>

#include "tests/support/sheet_test.h"

namespace {

using namespace Plenk;

using SheetValuesTest = SheetTest;

// Sets one value in the object behind the handle and returns the handle, so that calls nest for
// several changes. The setter's answer is dropped: an index out of range shows only when the
// object is written.
Info changed(Info info, int index, const wchar_t* value) {
  info->setAttributeValue(value, index);
  return info;
}

TEST_F(SheetValuesTest, AreReadChangedAndReadAgainInTheSheetsOwnFrameAndTitle) {
  addFrame({}, {{L"Zone", L"A"}});
  const ZynDbObjectId title = addTitle({}, {{L"Name", L"Shaft"}, {L"Material", L"Steel"}});

  EXPECT_EQ(sheet().setTitleInfo(changed(titleInfo(), 1, L"Brass").get()), kOk);
  // A null value is stored as an empty text, as the reading below shows.
  EXPECT_EQ(sheet().setFrameInfo(changed(frameInfo(), 0, nullptr).get()), kOk);
  EXPECT_EQ(valuesOf(titleInfo()), (Values{{L"Name", L"Shaft"}, {L"Material", L"Brass"}}));
  EXPECT_EQ(valuesOf(frameInfo()), (Values{{L"Zone", L""}}));

  // Read while the title still exists, so that the write meets a changed object whose target has
  // gone.
  const Info info = changed(titleInfo(), 0, L"Pin");
  erase(title);
  EXPECT_EQ(sheet().setTitleInfo(info.get()), kNoAttributes);
  EXPECT_TRUE(GetZynDbTitleBlk(nullptr).isNull());
}

TEST_F(SheetValuesTest, AWriterTakesOnlyAChangedObjectOfItsOwnReader) {
  addFrame({}, {{L"Name", L"Frame"}});
  addTitle({}, {{L"Name", L"Shaft"}});
  ZynAttCollInfoObject foreign;

  EXPECT_EQ(sheet().setTitleInfo(nullptr), kInvalidInput);
  EXPECT_EQ(sheet().setTitleInfo(&foreign), kInvalidInput);
  // An object in which nothing was changed is refused, not taken for a write with nothing to do.
  EXPECT_EQ(sheet().setTitleInfo(titleInfo().get()), kInvalidInput);
  // Frame and title both have a single attribute called Name, so neither tag nor count tells the
  // two objects apart, only where they were read.
  EXPECT_EQ(sheet().setTitleInfo(changed(frameInfo(), 0, L"x").get()), kInvalidInput);
  // The title has one attribute, so only index 0 exists. After a set at any of these indexes the
  // object is refused just as an untouched one is.
  for (const int beyond : {-1, 1, 2}) {
    EXPECT_EQ(sheet().setTitleInfo(changed(titleInfo(), beyond, L"x").get()), kInvalidInput) << beyond;
  }

  wchar_t* text = nullptr;
  // An index or a name that does not exist leaves the pointer as it was, while a known name is
  // found in another letter case.
  titleInfo()->getAttributeName(text, 1);
  titleInfo()->getAttributeValue(text, L"Other");
  EXPECT_EQ(text, nullptr);
  titleInfo()->getAttributeValue(text, L"NAME");
  EXPECT_EQ(take(text), L"Shaft");
}

TEST_F(SheetValuesTest, ABlockTemplateListsTheTagsOfTheFirstLiveReferenceOfItsBlock) {
  const ZynDbObjectId block = addBlock(L"Stamp");
  erase(place(block, {}, {{L"Name", L"Erased"}}));
  place(block, {}, {{L"Unlisted", L"x"}, {L"NAME", L"Shaft"}});
  // The template decides the order and spelling of the tags: Weight, which the reference lacks, is
  // listed as empty, the reference's NAME appears as Name, and its Unlisted is left out.
  useTemplate("title.block = Stamp\ntitle.tag = Weight\ntitle.tag = Name", kBlockTemplate);

  EXPECT_EQ(valuesOf(titleInfo()), (Values{{L"Weight", L""}, {L"Name", L"Shaft"}}));
  const Info info = changed(titleInfo(), 1, L"Pin");
  EXPECT_EQ(sheet().setTitleInfo(info.get()), kOk);
  EXPECT_EQ(valuesOf(titleInfo()), (Values{{L"Weight", L""}, {L"Name", L"Pin"}}));

  useTemplate("title.block = STAMP\nframe.block = Stamp\nframe.tag = Unlisted", kBlockTemplate);
  EXPECT_EQ(valuesOf(frameInfo()), (Values{{L"Unlisted", L"x"}}));
  // The template now names no title tag, so there is nothing to write to, although the block and
  // its attributes are still there.
  EXPECT_EQ(sheet().setTitleInfo(info.get()), kNoAttributes);
  // A template that fails to load leaves no block name behind, so the write does not fall back on
  // the former block.
  useTemplate("malformed", kBlockTemplate);
  EXPECT_EQ(sheet().setTitleInfo(info.get()), kEmptyBlockName);
}

/// At 1:2 on a sheet whose lower right corner is (800, 0), the title block spans x from 590 to 790 and y from 10 to 90.
constexpr const char* kCells =
    "scale = 2\n"
    "title.size = 100, 40\n"
    "title.cell = 0, 0, 50, 20, Name\n"
    "title.cell = 50, 0, 50, 20, Material\n"
    "title.cell = 0, 20, 50, 20, Weight\n"
    "title.cell = 50, 20, 50, 20, Checked\n";

TEST_F(SheetValuesTest, TextCellsAreReadAndWrittenThroughReferences) {
  // The line fixes the sheet's extent at 800 by 600, and with it the corner from which the title
  // block is measured.
  append(new ZynDbLine({0, 0, 0}, {800, 600, 0}));
  const ZynDbObjectId elsewhere = append(new ZynDbText({10, 300, 0}, L"Shaft"));
  // Neither an erased nor a hidden text counts, though both lie in the Name cell, x from 590 to
  // 690 and y from 10 to 50.
  erase(append(new ZynDbText({600, 20, 0}, L"Shaft")));
  auto* hidden = new ZynDbText({600, 20, 0}, L"Hidden");
  hidden->setVisibility(ZynDb::kEntityInvisible);
  append(hidden);
  const ZynDbObjectId block = addBlock(L"Stamp");
  // Through the reference at (740, 20) this text stands at (620, 25), in the Name cell, and its
  // leading blank is dropped on reading. The definition below comes to (720, 25) in the Material
  // cell, yet its default must not be taken for the value.
  append(new ZynDbText({-120, 5, 0}, L" Shaft"), block);
  append(new ZynDbAttributeDefinition({-20, 5, 0}, L"default", L"Material", L""), block);
  // The block holds a reference to itself, so a walk through nested blocks has to notice this or
  // it would never end.
  auto* itself = new ZynDbBlockReference;
  itself->setBlockTableRecord(block);
  append(itself, block);
  place(block, {740, 20, 0}, {{L"Material", L"Steel"}});

  useTemplate(kCells, kTextCellTemplate);
  Info info = titleInfo();
  EXPECT_EQ(valuesOf(info),
            (Values{{L"Name", L"Shaft"}, {L"Material", L"Steel"}, {L"Weight", L""}, {L"Checked", L""}}));
  EXPECT_EQ(frameInfo()->getAttributesCount(), 0);
  info = changed(changed(changed(std::move(info), 0, L"Pin"), 1, L"Brass"), 2, L"4 kg");
  EXPECT_EQ(sheet().setTitleInfo(info.get()), kOk);

  useTemplate(kCells, kTextCellTemplate);
  EXPECT_EQ(valuesOf(titleInfo()), valuesOf(info));
  // This text said the old value of Name too, but it lies outside the title block and must stay.
  EXPECT_EQ(take(open<ZynDbText>(elsewhere).textString()), L"Shaft");
  // Weight was the one empty cell to get a value, so its new text is the last entity. It stands in
  // the middle of the cell: x from 590 to 690 and y from 50 to 90 give (640, 70). Its height is
  // 3.5 on paper, doubled by the scale.
  const auto& added = open<ZynDbText>(entitiesOf(drawing().currentSpaceId()).back());
  EXPECT_TRUE(isNear(added.position(), {640, 70, 0}));
  EXPECT_EQ(added.height(), 2 * 3.5);

  EXPECT_EQ(sheet().setTitleInfo(changed(titleInfo(), 0, L"PIN").get()), kOk);
  useTemplate(kCells, kTextCellTemplate);
  EXPECT_EQ(valuesOf(titleInfo())[0].second, L"Pin") << "a change of letter case alone is not written";
}

TEST_F(SheetValuesTest, WritingTextCellsAgainTouchesNoOtherTextAndAddsNone) {
  append(new ZynDbLine({0, 0, 0}, {800, 600, 0}));
  for (const ZynGePoint3d& position : {ZynGePoint3d(10, 300, 0), ZynGePoint3d(600, 20, 0)}) {
    append(new ZynDbText(position, L"Shaft"));
  }
  append(new ZynDbText({770, 20, 0}, L"Steel "));
  useTemplate(kCells, kTextCellTemplate);

  const std::wstring tooLong(40, L'W');
  const Info info = changed(changed(changed(titleInfo(), 0, L"Pin"), 1, tooLong.c_str()), 2, L"4 kg");
  // After the first write, the text at (10, 300) is the only one that still says Shaft. A second
  // write that searched for the old value would change it, and one that took Weight for still
  // empty would add another text there.
  for (int write = 0; write < 2; ++write) EXPECT_EQ(sheet().setTitleInfo(info.get()), kOk);

  std::vector<std::wstring> texts;
  for (const ZynDbObjectId id : entitiesOf(drawing().currentSpaceId())) {
    if (const auto* text = ZynDbText::cast(&open(id))) texts.push_back(take(text->textString()));
  }
  EXPECT_EQ(texts, (std::vector<std::wstring>{L"Shaft", L"Pin", tooLong, L"4 kg"}));
}

TEST_F(SheetValuesTest, ManyTextCellsAreEachWrittenIntoTheirOwnText) {
  // A grid of 24 by 24 cells of 20 by 10 spans x from 315 to 795 and y from 5 to 245. Every second cell holds a dash,
  // so that each dash is found among many that say the same; those of the lower half have a style of their own.
  constexpr int kSide = 24;
  const ZynDbObjectId lower = addTextStyle(L"Lower");
  const ZynDbObjectId upper = addTextStyle(L"Upper");
  std::string cells = "scale = 1\ntitle.size = 480, 240\n";
  Values written;
  for (int row = 0; row < kSide; ++row) {
    for (int column = 0; column < kSide; ++column) {
      const std::string name = "R" + std::to_string(row) + "C" + std::to_string(column);
      cells +=
          "title.cell = " + std::to_string(20 * column) + ", " + std::to_string(10 * row) + ", 20, 10, " + name + "\n";
      written.emplace_back(std::wstring(name.begin(), name.end()), L"v" + std::wstring(name.begin(), name.end()));
      // Cells whose row and column add up to an even number hold a dash, 288 of the 576; the
      // others are empty and get a new text.
      if ((row + column) % 2 != 0) continue;
      auto* dash = new ZynDbText({317.0 + 20 * column, 7.0 + 10 * row, 0}, L"-");
      dash->setTextStyle(row < kSide / 2 ? lower : upper);
      append(dash);
    }
  }
  append(new ZynDbLine({0, 0, 0}, {800, 600, 0}));
  useTemplate(cells, kTextCellTemplate);

  const Info info = titleInfo();
  ASSERT_EQ(info->getAttributesCount(), kSide * kSide);
  // Values are listed in the order of the template's cells, so the index is 24 * row + column, the
  // order in which written was filled.
  for (int index = 0; index < kSide * kSide; ++index) info->setAttributeValue(written[index].second.c_str(), index);
  EXPECT_EQ(sheet().setTitleInfo(info.get()), kOk);

  useTemplate(cells, kTextCellTemplate);
  EXPECT_EQ(valuesOf(titleInfo()), written);
  const std::vector<ZynDbObjectId> entities = entitiesOf(drawing().currentSpaceId());
  // One text for each of the 576 cells, and the line.
  EXPECT_EQ(entities.size(), kSide * kSide + 1U);
  // A new text takes the style of the nearest dash, which stands in its own row or in the one next to it.
  for (const ZynDbObjectId id : entities) {
    const auto* text = ZynDbText::cast(&open(id));
    if (!text) continue;
    // A text reads like vR12C3: from its third character on, the number ends at the C and gives
    // 12.
    const int row = std::stoi(take(text->textString()).substr(2));
    // Rows 11 and 12 lie on either side of the border between the styles, where the nearest dash
    // may belong to the other half, so they are not checked.
    if (row < kSide / 2 - 1 || row > kSide / 2) {
      EXPECT_EQ(text->textStyle(), row < kSide / 2 ? lower : upper) << row;
    }
  }
}

/// At 1:1 on a sheet whose lower right corner is (400, 0): the cells are 30 by 10, side by side from x = 310 on.
constexpr const char* kSignatures =
    "scale = 1\n"
    "title.size = 90, 10\n"
    "title.offset = 0, 0\n"
    "title.cell = 0, 0, 30, 10, Checked\n"
    "title.cell = 30, 0, 30, 10, Approved\n"
    "title.cell = 60, 0, 30, 10, Date\n";

// Both references show the one text of the block, so writing J. Smith into that text would change
// the Approved cell too. The plain dash in Date says the same as the others and must stay.
TEST_F(SheetValuesTest, ACellWhoseTextABlockShowsInOtherCellsTooGetsATextOfItsOwn) {
  append(new ZynDbLine({0, 0, 0}, {400, 300, 0}));
  const ZynDbObjectId dash = addBlock(L"Dash");
  append(new ZynDbText({0, 0, 0}, L"-"), dash);
  place(dash, {318, 3, 0});
  place(dash, {348, 3, 0});
  append(new ZynDbText({378, 3, 0}, L"-"));
  useTemplate(kSignatures, kTextCellTemplate);
  ASSERT_EQ(valuesOf(titleInfo()), (Values{{L"Checked", L"-"}, {L"Approved", L"-"}, {L"Date", L"-"}}));

  EXPECT_EQ(sheet().setTitleInfo(changed(changed(titleInfo(), 0, L"J. Smith"), 1, L"K. Lee").get()), kOk);
  useTemplate(kSignatures, kTextCellTemplate);
  EXPECT_EQ(valuesOf(titleInfo()), (Values{{L"Checked", L"J. Smith"}, {L"Approved", L"K. Lee"}, {L"Date", L"-"}}));
}

// Opens each entity of the block as a text, so the block may hold nothing else.
std::vector<std::wstring> textsIn(ZynDbObjectId block) {
  std::vector<std::wstring> texts;
  for (const ZynDbObjectId id : entitiesOf(block)) texts.push_back(take(open<ZynDbText>(id).textString()));
  return texts;
}

TEST_F(SheetValuesTest, ACellsWriteLeavesABlockThatShowsElsewhereTooAsItWas) {
  // A block "Shown" whose texts stand in cells; what the block says wherever else it shows must stay.
  struct Case {
    const char* name;
    // What the block says: its texts start at the base point and stand 30 apart, the width of a
    // cell.
    std::vector<std::wstring> texts;
    /// Where the block is placed on the sheet, and whether it is placed on a second sheet or in a block of no sheet.
    std::vector<ZynGePoint3d> places;
    bool onAnotherSheet;
    bool inAnotherBlock;
    Values expected;
  };
  const std::vector<Case> cases{
      {"in two cells and on another sheet",
       {L"-"},
       {{318, 3, 0}, {348, 3, 0}},
       true,
       false,
       {{L"Checked", L"J. Smith"}, {L"Approved", L"K. Lee"}, {L"Date", L"-"}}},
      {"in two cells and in a block that no sheet shows",
       {L"-"},
       {{318, 3, 0}, {348, 3, 0}},
       false,
       true,
       {{L"Checked", L"J. Smith"}, {L"Approved", L"K. Lee"}, {L"Date", L"-"}}},
      // One reference shows two cells; once it is taken apart for the first, the second goes to its own copy.
      {"one reference in two cells, and outside the title block",
       {L"a", L"-"},
       {{318, 3, 0}, {100, 200, 0}},
       false,
       false,
       {{L"Checked", L"J. Smith"}, {L"Approved", L"K. Lee"}, {L"Date", L"-"}}},
  };
  const auto placeIn = [](ZynDbObjectId owner, ZynDbObjectId block, const ZynGePoint3d& position) {
    auto* reference = new ZynDbBlockReference;
    reference->setBlockTableRecord(block);
    reference->setPosition(position);
    append(reference, owner);
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    // Blocks outlive a case, while the sheet's entities are erased, so each case needs a block
    // name of its own. The number is the case's place in the vector; the subtraction is valid only
    // because each is a reference into it, not a copy.
    const std::wstring name = L"Shown " + std::to_wstring(&each - cases.data());
    for (const ZynDbObjectId id : entitiesOf(drawing().currentSpaceId())) erase(id);
    append(new ZynDbLine({0, 0, 0}, {400, 300, 0}));
    const ZynDbObjectId shown = addBlock(name.c_str());
    for (std::size_t i = 0; i < each.texts.size(); ++i) {
      append(new ZynDbText({30.0 * static_cast<double>(i), 0, 0}, each.texts[i].c_str()), shown);
    }
    // In the third case the reference at (318, 3) shows "a" at 318 in Checked and the dash at 348
    // in Approved, while the one at (100, 200) lies in no cell.
    for (const ZynGePoint3d& at : each.places) place(shown, at);
    if (each.onAnotherSheet) placeIn(addSheet(L"Second"), shown, {50, 50, 0});
    if (each.inAnotherBlock) placeIn(addBlock(L"Spare"), shown, {});
    append(new ZynDbText({378, 3, 0}, L"-"));
    useTemplate(kSignatures, kTextCellTemplate);

    EXPECT_EQ(sheet().setTitleInfo(changed(changed(titleInfo(), 0, L"J. Smith"), 1, L"K. Lee").get()), kOk);
    useTemplate(kSignatures, kTextCellTemplate);
    EXPECT_EQ(valuesOf(titleInfo()), each.expected);
    // The cells have new values, but the block itself must say what it said before, since its
    // other places still show it.
    EXPECT_EQ(textsIn(shown), each.texts);
  }
}

/// The same, with two cells: Name from x = 340 to 370, and Code from there to 400.
constexpr const char* kNameAndCode =
    "scale = 1\n"
    "title.size = 60, 10\n"
    "title.offset = 0, 0\n"
    "title.cell = 0, 0, 30, 10, Name\n"
    "title.cell = 30, 0, 30, 10, Code\n";

TEST_F(SheetValuesTest, ALongValueLeavesTheNextCellToItsOwnText) {
  append(new ZynDbLine({0, 0, 0}, {400, 300, 0}));
  append(new ZynDbText({342, 3, 0}, L"Shaft"));
  append(new ZynDbText({372, 3, 0}, L"C1"));
  useTemplate(kNameAndCode, kTextCellTemplate);

  // Drawn from its left end, the name would have its centre in the code's cell.
  const std::wstring name(30, L'W');
  EXPECT_EQ(sheet().setTitleInfo(changed(titleInfo(), 0, name.c_str()).get()), kOk);
  // This write has to reach C1. If the long name, whose centre would lie beyond x = 370, were
  // counted as standing in Code, it would be overwritten instead.
  EXPECT_EQ(sheet().setTitleInfo(changed(titleInfo(), 1, L"C2").get()), kOk);
  useTemplate(kNameAndCode, kTextCellTemplate);
  EXPECT_EQ(valuesOf(titleInfo()), (Values{{L"Name", name}, {L"Code", L"C2"}}));
}

TEST_F(SheetValuesTest, AnEmptyCellThatANeighboursTextReachesIntoGetsATextOfItsOwn) {
  append(new ZynDbLine({0, 0, 0}, {400, 300, 0}));
  append(new ZynDbText({342, 3, 0}, L"Steel bar 40 x 20"));
  useTemplate(kNameAndCode, kTextCellTemplate);
  ASSERT_EQ(valuesOf(titleInfo()), (Values{{L"Name", L"Steel bar 40 x 20"}, {L"Code", L""}}));

  // Code reads as empty although the name runs on into it, and it is given the very words of the
  // name. The text reaching into the cell must not pass for the value being there already.
  EXPECT_EQ(sheet().setTitleInfo(changed(titleInfo(), 1, L"Steel bar 40 x 20").get()), kOk);
  useTemplate(kNameAndCode, kTextCellTemplate);
  EXPECT_EQ(valuesOf(titleInfo()), (Values{{L"Name", L"Steel bar 40 x 20"}, {L"Code", L"Steel bar 40 x 20"}}));
}

struct CellBox {
  // The edges are left out, so a point on the border between two cells belongs to neither.
  bool contains(const ZynGePoint3d& point) const {
    return left < point.x && point.x < right && bottom < point.y && point.y < top;
  }

  double left;
  double bottom;
  double right;
  double top;
};

// Strips blanks only, not tabs. A text of nothing but blanks gives an empty one; in " A " the
// first and last letter are both at 1, so one character is kept.
std::wstring trimmed(const std::wstring& text) {
  const auto first = text.find_first_not_of(L' ');
  return first == std::wstring::npos ? L"" : text.substr(first, text.find_last_not_of(L' ') + 1 - first);
}

// Gives the form in which values are compared: "a", "A" and " A" all become "a".
std::wstring foldedAndTrimmed(const std::wstring& text) {
  std::wstring key = trimmed(text);
  for (wchar_t& letter : key) letter = static_cast<wchar_t>(std::towlower(letter));
  return key;
}

/// A sheet's plain texts as the rule of the nearest text of the old value sees them: each is drawn about its centre.
struct DrawnText {
  ZynGePoint3d at;
  std::wstring contents;
};

/// What a cell shows: the first text lying in it that says something.
std::wstring shownIn(const std::vector<DrawnText>& texts, const CellBox& cell) {
  // The order of the vector decides, not a distance. An emptied text is passed over, so that a
  // second text in the same cell shows from then on.
  for (const DrawnText& text : texts) {
    if (cell.contains(text.at) && !trimmed(text.contents).empty()) return trimmed(text.contents);
  }
  return L"";
}

/// A write of all cells, as the rule has it: where a cell's old value, as it was read, differs from the new one, the
/// text nearest to the one that the cell showed, of those that say the old value, gets the new value, the first of
/// equally near ones. Answers whether that was always the cell's own text.
bool writeByTheRule(std::vector<DrawnText>& texts, const std::vector<DrawnText>& read,
                    const std::vector<std::optional<std::size_t>>& ownTexts, const std::vector<std::wstring>& values) {
  bool isOwn = true;
  // An index in ownTexts is valid in texts and in read alike, so both must have the same length
  // and order.
  for (std::size_t cell = 0; cell < ownTexts.size(); ++cell) {
    const std::optional<std::size_t> own = ownTexts[cell];
    const std::wstring old = own ? foldedAndTrimmed(read[*own].contents) : L"";
    if (!own || old == foldedAndTrimmed(values[cell])) continue;
    std::optional<std::size_t> nearest;
    for (std::size_t i = 0; i < texts.size(); ++i) {
      if (foldedAndTrimmed(texts[i].contents) != old) continue;
      // A cell's own text that still says the old value lies at distance 0, which is why the rule
      // finds it on a first write. Once that text has changed, the search goes on to another text
      // that says the old value, or to none.
      if (!nearest || texts[i].at.distanceTo(read[*own].at) < texts[*nearest].at.distanceTo(read[*own].at)) {
        nearest = i;
      }
    }
    // When no text is found, nearest is empty and differs from own, which counts as a miss too.
    isOwn = isOwn && nearest == own;
    if (nearest) texts[*nearest].contents = values[cell];
  }
  return isOwn;
}

/// The same as a write should have it: the cell's own text gets the value.
void writeOwnTexts(std::vector<DrawnText>& texts, const std::vector<DrawnText>& read,
                   const std::vector<std::optional<std::size_t>>& ownTexts, const std::vector<std::wstring>& values) {
  for (std::size_t cell = 0; cell < ownTexts.size(); ++cell) {
    const std::optional<std::size_t> own = ownTexts[cell];
    // A value equal to the one first read is not written, even if the text has changed since: read
    // as A, given B and then A, it stays B. The second comparison leaves alone a text that already
    // says the value.
    if (own && foldedAndTrimmed(read[*own].contents) != foldedAndTrimmed(values[cell]) &&
        foldedAndTrimmed(texts[*own].contents) != foldedAndTrimmed(values[cell])) {
      texts[*own].contents = values[cell];
    }
  }
}

TEST_F(SheetValuesTest, OnRandomSheetsAWriteChangesOnlyTheCellsOwnTextsAsTheRuleDoesWhereItFindsThem) {
  // Cells of 20 by 10 in four columns and three rows, from (320, 0) to (400, 30). Texts lie well inside them or well
  // away from the title block, and say one of a few things, so that many say the same. Each sheet is written twice
  // from what was read at first, so that the old values of the second write may be gone from the cells, and the rule
  // then finds other texts.
  constexpr int kColumns = 4;
  constexpr int kRows = 3;
  std::string cells = "scale = 1\ntitle.size = 80, 30\ntitle.offset = 0, 0\n";
  std::vector<CellBox> boxes;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      cells += "title.cell = " + std::to_string(20 * column) + ", " + std::to_string(10 * row) + ", 20, 10, c" +
               std::to_string(boxes.size()) + "\n";
      boxes.push_back({320.0 + 20 * column, 10.0 * row, 340.0 + 20 * column, 10.0 * row + 10});
    }
  }
  const std::vector<std::wstring> labels{L"-", L"A", L"a", L" A", L"B"};
  const std::vector<std::wstring> values{L"-", L"A", L"B", L"C", L""};
  // The fixed seed gives the same sheets on each run, but the standard leaves the distribution and
  // the shuffle to the library, so another library may produce other sheets.
  std::mt19937 numbers(23);
  const auto between = [&](double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(numbers);
  };
  const auto oneOf = [&](const std::vector<std::wstring>& texts) { return texts[numbers() % texts.size()]; };

  int ruleHeld = 0;
  int ruleMissed = 0;
  for (int round = 0; round < 100; ++round) {
    for (const ZynDbObjectId id : entitiesOf(drawing().currentSpaceId())) erase(id);
    append(new ZynDbLine({0, 0, 0}, {400, 300, 0}));
    std::vector<DrawnText> texts;
    for (const CellBox& box : boxes) {
      // None, one or two texts for a cell, at least 4 from its sides and 3 from its bottom and
      // top.
      for (int count = static_cast<int>(numbers() % 3); count > 0; --count) {
        texts.push_back(
            {{between(box.left + 4, box.right - 4), between(box.bottom + 3, box.top - 3), 0}, oneOf(labels)});
      }
    }
    for (int outside = 0; outside < 3; ++outside) {
      // Left of x = 320 and above y = 30, hence in no cell.
      texts.push_back({{between(0, 300), between(50, 250), 0}, oneOf(labels)});
    }
    // This has to come before the texts are appended, since ids, ownTexts and the copies of texts
    // rely on its order from then on.
    std::shuffle(texts.begin(), texts.end(), numbers);
    std::vector<ZynDbObjectId> ids;
    for (const DrawnText& drawn : texts) {
      auto* text = new ZynDbText(drawn.at, drawn.contents.c_str(), {}, 2);
      // Centred on its point, so that a longer or shorter value leaves the centre where the model
      // has it.
      text->setTxtMode(ZynDb::kTextAtCenter, ZynDb::kTextAtMiddle);
      ids.push_back(append(text));
    }
    std::vector<std::optional<std::size_t>> ownTexts;
    for (const CellBox& box : boxes) {
      // The first text in the drawing's order that lies in the cell. No label is blank, so it is
      // also the one that the cell shows.
      const auto own = std::ranges::find_if(texts, [&](const DrawnText& text) { return box.contains(text.at); });
      ownTexts.push_back(own != texts.end() ? std::optional(own - texts.begin()) : std::nullopt);
    }

    useTemplate(cells, kTextCellTemplate);
    // Three states are kept: read stays as it was, texts follows what the drawing should say, and
    // byRule what the rule would make of it.
    const std::vector<DrawnText> read = texts;
    std::vector<DrawnText> byRule = texts;
    bool isOwn = true;
    /// What an empty cell has been given.
    std::vector<std::wstring> added(boxes.size());
    // The template is not loaded again between the two writes, so the second one still goes by the
    // old values of the first reading.
    for (int write = 0; write < 2; ++write) {
      std::vector<std::wstring> written;
      const Info info = titleInfo();
      for (std::size_t cell = 0; cell < boxes.size(); ++cell) {
        written.push_back(oneOf(values));
        info->setAttributeValue(written.back().c_str(), cell);
        // For an empty cell an empty value is no change: B and then an empty value leaves B, while
        // B and then C gives C.
        if (!ownTexts[cell] && !written.back().empty()) added[cell] = written.back();
      }
      ASSERT_EQ(sheet().setTitleInfo(info.get()), kOk);
      // The call stands first in the condition so that byRule is carried on even when isOwn is
      // already false.
      isOwn = writeByTheRule(byRule, read, ownTexts, written) && isOwn;
      writeOwnTexts(texts, read, ownTexts, written);
      if (write == 0 && isOwn) ++ruleHeld;
      for (std::size_t i = 0; i < ids.size(); ++i) {
        const std::wstring contents = take(open<ZynDbText>(ids[i]).textString());
        EXPECT_EQ(contents, texts[i].contents) << "round " << round << ", write " << write << ", text " << i;
        // The rule can be compared with the drawing only while it has hit the cells' own texts in
        // both writes so far.
        if (isOwn) {
          EXPECT_EQ(contents, byRule[i].contents) << "round " << round << ", text " << i;
        }
      }
    }
    Values expected;
    for (std::size_t cell = 0; cell < boxes.size(); ++cell) {
      // A cell whose own text was emptied shows its second text, if it has one.
      expected.emplace_back(L"c" + std::to_wstring(cell), ownTexts[cell] ? shownIn(texts, boxes[cell]) : added[cell]);
    }
    useTemplate(cells, kTextCellTemplate);
    EXPECT_EQ(valuesOf(titleInfo()), expected) << "round " << round;
    if (!isOwn) ++ruleMissed;
  }
  // The rule finds the cells' own texts on a first write; on a second, at times it does not.
  EXPECT_GT(ruleHeld, 90);
  EXPECT_GT(ruleMissed, 20);
}

TEST_F(SheetValuesTest, ASheetWhoseBlocksRepeatTooMuchIsMeasuredButItsTextsAreNeitherReadNorWritten) {
  append(new ZynDbText({600, 20, 0}, L"Shaft"));
  useTemplate(kCells, kTextCellTemplate);
  const Info info = changed(titleInfo(), 0, L"Pin");

  // Each block of the ladder holds a text and the block below twice, so that the line of the lowest is met 2^29 times.
  constexpr int kRungs = 30;
  ZynDbObjectId below = addBlock(L"Rung 29");
  append(new ZynDbLine({0, 0, 0}, {800, 600, 0}), below);
  // Built from the lowest block upwards, because a reference needs the block that it shows. The
  // top is met once and each rung below twice as often, so the texts alone would be met 2^29 - 1
  // times.
  for (int rung = kRungs - 2; rung >= 0; --rung) {
    const ZynDbObjectId block = addBlock((L"Rung " + std::to_wstring(rung)).c_str());
    append(new ZynDbText({640, 70, 0}, L"Rung"), block);
    for (int twice = 0; twice < 2; ++twice) {
      auto* reference = new ZynDbBlockReference;
      reference->setBlockTableRecord(below);
      append(reference, block);
    }
    below = block;
  }
  place(below, {});
  // The object was read before the ladder stood on the sheet, and its write is refused all the
  // same.
  EXPECT_EQ(sheet().setTitleInfo(info.get()), kNotApplicable);

  useTemplate(kCells, kTextCellTemplate);
  double width = 0;
  double height = 0;
  sheet().getPaperSize(width, height);
  // The extent comes from the line in the lowest block, 800 by 600, halved by the scale; it has to
  // be found without meeting that line at each repetition.
  EXPECT_EQ(width, 800 / 2);
  EXPECT_EQ(height, 600 / 2);
  EXPECT_EQ(titleInfo()->getAttributesCount(), 0);
  EXPECT_EQ(sheet().setTitleInfo(info.get()), kNotApplicable);
}

TEST_F(SheetValuesTest, AParameterTableIsWrittenAtItsIndexOrElseByItsBlock) {
  const ZynDbObjectId gear = addBlock(L"Gear");
  addFrame();
  // An erased table takes no index: the spring becomes 0 and the two gears 1 and 2.
  erase(addTable(gear, {}, {{L"Teeth", L"0"}}));
  const ZynDbObjectId spring = addTable(addBlock(L"Spring"), {}, {{L"Turns", L"5"}});
  addTable(gear, {}, {{L"Teeth", L"17"}});
  addTable(gear, {}, {{L"Teeth", L"40"}});
  const auto valueAt = [](int index) { return valuesOf(tableInfo(index)).at(0).second; };

  EXPECT_EQ(tableInfo(0)->getAttributesCount(), 0) << "until the tables have been counted";
  ASSERT_EQ(sheet().getParaTableCount(), 3);
  // The table at index 2 is of the object's block, so it is written itself and not the first gear.
  EXPECT_EQ(sheet().setParaTableInfoAt(2, changed(tableInfo(2), 0, L"41").get()), kOk);
  EXPECT_EQ(valueAt(1) + L" " + valueAt(2), L"17 41");
  // Index 0 is the spring, which is of another block. The write goes to the first gear, at 1, and
  // not back to 2, where the values were read.
  EXPECT_EQ(sheet().setParaTableInfoAt(0, changed(tableInfo(2), 0, L"18").get()), kOk);
  EXPECT_EQ(valueAt(0) + L" " + valueAt(1) + L" " + valueAt(2), L"5 18 41");

  const Info info = changed(tableInfo(0), 0, L"6");
  // An index past the end is refused without a search by block, although the spring is there to be
  // found.
  EXPECT_EQ(sheet().setParaTableInfoAt(3, info.get()), kInvalidInput);
  EXPECT_EQ(sheet().setParaTableInfoAt(0, nullptr), kInvalidInput);
  erase(spring);
  // With the spring erased, index 0 is no longer a table of its block and no other one is left to
  // turn to.
  EXPECT_EQ(sheet().setParaTableInfoAt(0, info.get()), kNullArgument);
}

TEST_F(SheetValuesTest, ATitleDefinitionIsChangedTogetherWithItsAttribute) {
  const ZynDbObjectId block = open<ZynDbBlockReference>(addTitle({}, {{L"Name", L"Shaft"}})).blockTableRecord();
  append(new ZynDbAttributeDefinition({}, L"", L"Name", L"Name?"), block);
  // This tag differs from the first in letter case alone, so the change by name has to reach both
  // definitions.
  const ZynDbObjectId second = append(new ZynDbAttributeDefinition({}, L"", L"NAME", L"Again?"), block);

  ZynDbAttributeDefinition wanted({}, L"", L"Part", L"Which part?");
  wanted.setLockPositionInBlock(true);
  sheet().setTitleAttributeDefineByName(L"name", wanted);

  ZynDbAttributeDefinition found;
  sheet().getTitleAttributeDefineByName(L"PART", &found);
  EXPECT_EQ(take(found.tag()) + L": " + take(found.prompt()), L"Part: Which part?");
  EXPECT_TRUE(found.lockPositionInBlock());
  EXPECT_EQ(take(open<ZynDbAttributeDefinition>(second).tag()), L"Part");
  // The attribute of the placed title takes the new tag and keeps its value.
  EXPECT_EQ(valuesOf(titleInfo()), (Values{{L"Part", L"Shaft"}}));
}

}  // namespace
