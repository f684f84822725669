#include <string>

#include <zyndb/attribute.h>
#include <zyndb/line.h>
#include <zyndb/text.h>

#include "tests/support/sheet_test.h"

namespace {

using namespace Plenk;

using SheetValuesTest = SheetTest;

Info changed(Info info, int index, const wchar_t* value) {
  info->setAttributeValue(value, index);
  return info;
}

TEST_F(SheetValuesTest, AreReadChangedAndReadAgainInTheSheetsOwnFrameAndTitle) {
  addFrame({}, {{L"Zone", L"A"}});
  const ZynDbObjectId title = addTitle({}, {{L"Name", L"Shaft"}, {L"Material", L"Steel"}});

  EXPECT_EQ(sheet().setTitleInfo(changed(titleInfo(), 1, L"Brass").get()), kOk);
  EXPECT_EQ(sheet().setFrameInfo(changed(frameInfo(), 0, nullptr).get()), kOk);
  EXPECT_EQ(valuesOf(titleInfo()), (Values{{L"Name", L"Shaft"}, {L"Material", L"Brass"}}));
  EXPECT_EQ(valuesOf(frameInfo()), (Values{{L"Zone", L""}}));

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
  EXPECT_EQ(sheet().setTitleInfo(titleInfo().get()), kInvalidInput);
  EXPECT_EQ(sheet().setTitleInfo(changed(frameInfo(), 0, L"x").get()), kInvalidInput);
  for (const int beyond : {-1, 1, 2}) {
    EXPECT_EQ(sheet().setTitleInfo(changed(titleInfo(), beyond, L"x").get()), kInvalidInput) << beyond;
  }

  wchar_t* text = nullptr;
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
  useTemplate("title.block = Stamp\ntitle.tag = Weight\ntitle.tag = Name", kBlockTemplate);

  EXPECT_EQ(valuesOf(titleInfo()), (Values{{L"Weight", L""}, {L"Name", L"Shaft"}}));
  const Info info = changed(titleInfo(), 1, L"Pin");
  EXPECT_EQ(sheet().setTitleInfo(info.get()), kOk);
  EXPECT_EQ(valuesOf(titleInfo()), (Values{{L"Weight", L""}, {L"Name", L"Pin"}}));

  useTemplate("title.block = STAMP\nframe.block = Stamp\nframe.tag = Unlisted", kBlockTemplate);
  EXPECT_EQ(valuesOf(frameInfo()), (Values{{L"Unlisted", L"x"}}));
  EXPECT_EQ(sheet().setTitleInfo(info.get()), kNoAttributes);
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
  append(new ZynDbLine({0, 0, 0}, {800, 600, 0}));
  const ZynDbObjectId elsewhere = append(new ZynDbText({10, 300, 0}, L"Shaft"));
  erase(append(new ZynDbText({600, 20, 0}, L"Shaft")));
  auto* hidden = new ZynDbText({600, 20, 0}, L"Hidden");
  hidden->setVisibility(ZynDb::kEntityInvisible);
  append(hidden);
  const ZynDbObjectId block = addBlock(L"Stamp");
  append(new ZynDbText({-120, 5, 0}, L" Shaft"), block);
  append(new ZynDbAttributeDefinition({-20, 5, 0}, L"default", L"Material", L""), block);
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
  EXPECT_EQ(take(open<ZynDbText>(elsewhere).textString()), L"Shaft");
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
  for (int index = 0; index < kSide * kSide; ++index) info->setAttributeValue(written[index].second.c_str(), index);
  EXPECT_EQ(sheet().setTitleInfo(info.get()), kOk);

  useTemplate(cells, kTextCellTemplate);
  EXPECT_EQ(valuesOf(titleInfo()), written);
  const std::vector<ZynDbObjectId> entities = entitiesOf(drawing().currentSpaceId());
  EXPECT_EQ(entities.size(), kSide * kSide + 1U);
  // A new text takes the style of the nearest dash, which stands in its own row or in the one next to it.
  for (const ZynDbObjectId id : entities) {
    const auto* text = ZynDbText::cast(&open(id));
    if (!text) continue;
    const int row = std::stoi(take(text->textString()).substr(2));
    if (row < kSide / 2 - 1 || row > kSide / 2) {
      EXPECT_EQ(text->textStyle(), row < kSide / 2 ? lower : upper) << row;
    }
  }
}

TEST_F(SheetValuesTest, ASheetWhoseBlocksRepeatTooMuchIsMeasuredButItsTextsAreNeitherReadNorWritten) {
  append(new ZynDbText({600, 20, 0}, L"Shaft"));
  useTemplate(kCells, kTextCellTemplate);
  const Info info = changed(titleInfo(), 0, L"Pin");

  // Each block of the ladder holds a text and the block below twice, so that the line of the lowest is met 2^29 times.
  constexpr int kRungs = 30;
  ZynDbObjectId below = addBlock(L"Rung 29");
  append(new ZynDbLine({0, 0, 0}, {800, 600, 0}), below);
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
  EXPECT_EQ(sheet().setTitleInfo(info.get()), kNotApplicable);

  useTemplate(kCells, kTextCellTemplate);
  double width = 0;
  double height = 0;
  sheet().getPaperSize(width, height);
  EXPECT_EQ(width, 800 / 2);
  EXPECT_EQ(height, 600 / 2);
  EXPECT_EQ(titleInfo()->getAttributesCount(), 0);
  EXPECT_EQ(sheet().setTitleInfo(info.get()), kNotApplicable);
}

TEST_F(SheetValuesTest, AParameterTableIsWrittenAtItsIndexOrElseByItsBlock) {
  const ZynDbObjectId gear = addBlock(L"Gear");
  addFrame();
  erase(addTable(gear, {}, {{L"Teeth", L"0"}}));
  const ZynDbObjectId spring = addTable(addBlock(L"Spring"), {}, {{L"Turns", L"5"}});
  addTable(gear, {}, {{L"Teeth", L"17"}});
  addTable(gear, {}, {{L"Teeth", L"40"}});
  const auto valueAt = [](int index) { return valuesOf(tableInfo(index)).at(0).second; };

  EXPECT_EQ(tableInfo(0)->getAttributesCount(), 0) << "until the tables have been counted";
  ASSERT_EQ(sheet().getParaTableCount(), 3);
  EXPECT_EQ(sheet().setParaTableInfoAt(2, changed(tableInfo(2), 0, L"41").get()), kOk);
  EXPECT_EQ(valueAt(1) + L" " + valueAt(2), L"17 41");
  EXPECT_EQ(sheet().setParaTableInfoAt(0, changed(tableInfo(2), 0, L"18").get()), kOk);
  EXPECT_EQ(valueAt(0) + L" " + valueAt(1) + L" " + valueAt(2), L"5 18 41");

  const Info info = changed(tableInfo(0), 0, L"6");
  EXPECT_EQ(sheet().setParaTableInfoAt(3, info.get()), kInvalidInput);
  EXPECT_EQ(sheet().setParaTableInfoAt(0, nullptr), kInvalidInput);
  erase(spring);
  EXPECT_EQ(sheet().setParaTableInfoAt(0, info.get()), kNullArgument);
}

TEST_F(SheetValuesTest, ATitleDefinitionIsChangedTogetherWithItsAttribute) {
  const ZynDbObjectId block = open<ZynDbBlockReference>(addTitle({}, {{L"Name", L"Shaft"}})).blockTableRecord();
  append(new ZynDbAttributeDefinition({}, L"", L"Name", L"Name?"), block);
  const ZynDbObjectId second = append(new ZynDbAttributeDefinition({}, L"", L"NAME", L"Again?"), block);

  ZynDbAttributeDefinition wanted({}, L"", L"Part", L"Which part?");
  wanted.setLockPositionInBlock(true);
  sheet().setTitleAttributeDefineByName(L"name", wanted);

  ZynDbAttributeDefinition found;
  sheet().getTitleAttributeDefineByName(L"PART", &found);
  EXPECT_EQ(take(found.tag()) + L": " + take(found.prompt()), L"Part: Which part?");
  EXPECT_TRUE(found.lockPositionInBlock());
  EXPECT_EQ(take(open<ZynDbAttributeDefinition>(second).tag()), L"Part");
  EXPECT_EQ(valuesOf(titleInfo()), (Values{{L"Part", L"Shaft"}}));
}

}  // namespace
