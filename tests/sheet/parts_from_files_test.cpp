/*
 * Checks how a frame, a title block or a parameter table is taken out of another drawing file and
 * put into a sheet. Each test first writes such a file with the fixture's own drawing helpers,
 * then loads it through the sheet and compares extents, attribute values and block names. Parts
 * already in the sheet matter: they give the newcomer its position and values, and the parts list
 * moves along. The last two tests check that an aborted transaction or a refused file leaves the
 * sheet as it was.
 */
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include <zyndb/attribute.h>
#include <zyndb/bom_table.h>
#include <zyndb/host_services.h>
#include <zyndb/transactions.h>

#include "tests/support/parts_list.h"
#include "tests/support/sheet_test.h"

namespace {

using namespace Plenk;

class PartsFromFilesTest : public SheetTest {
 protected:
  /// Saves a drawing of its own, in which `draw` has worked.
  std::wstring author(const wchar_t* name, const std::function<void()>& draw) {
    // Has to be remembered before the next line, because a database that is not made aside becomes
    // the working one. That is how the helpers in `draw` come to work in the new file.
    ZynDbDatabase* working = &drawing();
    ZynDbDatabase other(/*buildDefaultContents=*/true, /*aside=*/false);
    draw();
    std::wstring file = fileNamed(name);
    EXPECT_EQ(other.saveAs(file.c_str(), false, ZynDb::kJvrCurrent), kOk);
    // Must happen before the return, since `other` is destroyed there and would otherwise still be
    // the working database.
    zyndbHostApplicationServices()->setWorkingDatabase(working);
    return file;
  }

  /// Of 380 by 260, in a block that has the name of the fixture's frame.
  std::wstring authorFrame() {
    return author(L"frame", [] {
      const ZynDbObjectId block = addBox(L"Frame", {-190, -130, 0}, {190, 130, 0});
      open(entitiesOf(block)[0], kOpenForWrite).setLayer(addLayer(L"Border"));
      // The point (190, -130) is the lower right corner of the box, where the title block and the
      // parts list are expected later. The insertion at (1, 1) is there to be ignored: a loaded
      // frame takes the place of the old one.
      zynhost::makeFrame(place(block, {1, 1, 0}, {{L"Zone", L"new"}, {L"NOTE", L"new"}}), ZynGePoint3d(190, -130, 0));
    });
  }

  static std::wstring blockNameOf(ZynDbObjectId reference) {
    return nameOf(open<ZynDbBlockTableRecord>(open<ZynDbBlockReference>(reference).blockTableRecord()));
  }
};

TEST_F(PartsFromFilesTest, AFrameReplacesTheSheetsOwnAndTakesItsValues) {
  const std::wstring file = authorFrame();
  addFrame({10, 0, 0}, {{L"Zone", L"old"}, {L"Note", L"old"}});
  const ZynDbObjectId title = addTitle();
  sheet().setPaperScale(2);
  drawing().setClayer(addLayer(L"Current"));

  ASSERT_EQ(sheet().setFrameByFile(file.c_str()), kOk);
  saveAndReadBack();

  const ZynDbObjectId frame = GetZynDbFrameBlk(nullptr);
  EXPECT_EQ(entitiesOf(drawing().currentSpaceId()), (std::vector{sameHandle(title), frame}));
  // The old frame's position of (10, 0) and the scale of 2 decide: 10 - 2 * 190 = -370 on the left
  // and 10 + 2 * 190 = 390 on the right.
  EXPECT_TRUE(hasExtents(open(frame), {-370, -260, 0}, {390, 260, 0}));
  // The title block follows to the new frame's lower right corner.
  EXPECT_TRUE(isNear(open<ZynDbBlockReference>(sameHandle(title)).position(), {390, -260, 0}));
  // Values pass between tags of exactly the same spelling. Zone takes the old value, but NOTE does
  // not match Note and keeps the one from the file.
  EXPECT_EQ(valuesOf(frameInfo()), (Values{{L"Zone", L"old"}, {L"NOTE", L"new"}}));
  // The reference goes to the current layer, while the border inside the block keeps the layer it
  // had in the file.
  EXPECT_EQ(open(frame).layerId(), drawing().clayer());
  EXPECT_EQ(blockNameOf(frame), L"Frame");
  const ZynDbObjectId border = entitiesOf(open<ZynDbBlockReference>(frame).blockTableRecord())[0];
  EXPECT_EQ(take(open(border).layer()), L"Border");
}

TEST_F(PartsFromFilesTest, ThePartsListMovesToWhereTheTitleBlockThenStands) {
  const std::wstring frame = authorFrame();
  const std::wstring title = author(L"title", [] {
    zynhost::makeTitleBlock(place(addBox(L"Wide", {-200, 0, 0}, {0, 30, 0}), {5, 5, 0}));
  });
  sheet().setPaperScale(2);
  addFrame({10, 0, 0});
  open<ZynDbDataTable>(GetZynDbDataTable(nullptr), kOpenForWrite).AddItem(newRow({L"1"}));
  // The reference is held across both replacements, so the checks below also show that the same
  // list is moved and not made anew.
  const auto& list = open<ZynDbBomTable>(GetZynDbBomTable(nullptr));
  EXPECT_TRUE(isNear(list.getLocPoint(), {10 + 2 * 200, 2 * -140, 0}));

  ASSERT_EQ(sheet().setFrameByFile(frame.c_str()), kOk);
  EXPECT_TRUE(isNear(list.getLocPoint(), {390, -260, 0}));
  // Without a title block the list breaks 180 units left of the corner, times the scale.
  EXPECT_TRUE(isNear(list.getBreakPoint(), {390 - 2 * 180, -260, 0}));
  ASSERT_EQ(sheet().setTitleByFile(title.c_str()), kOk);
  // The title block is 200 wide and 30 high. At a scale of 2 the list starts 60 above the corner,
  // and its break point lies 400 to the left, at the foot of the title block.
  EXPECT_TRUE(isNear(list.getLocPoint(), {390, -260 + 2 * 30, 0}));
  EXPECT_TRUE(isNear(list.getBreakPoint(), {390 - 2 * 200, -260, 0}));
}

TEST_F(PartsFromFilesTest, TwoSheetsEachHaveTheirOwnFrameBlockUnderOneName) {
  const std::wstring file = authorFrame();
  const ZynDbObjectId first = addFrame();
  auto& second = open<ZynDbPaperTableRecord>(addSheet(L"Second"));

  ASSERT_EQ(second.setFrameByFile(file.c_str()), kOk);

  // The sheet that is not current gets the new frame, and the current one keeps its own.
  EXPECT_EQ(entitiesOf(drawing().currentSpaceId()), std::vector{first});
  // The fixture's frame block has the same name but is 400 by 280. It must not be redefined by the
  // one from the file.
  EXPECT_TRUE(hasExtents(open(first), {-200, -140, 0}, {200, 140, 0}));
  const ZynDbObjectId frame = entitiesOf(second.objectId()).at(0);
  EXPECT_TRUE(hasExtents(open(frame), {-190, -130, 0}, {190, 130, 0}));

  // Looking the frame up by block name has to find this sheet's block, and naming one tag leaves
  // NOTE out of the values.
  second.setTemplateFile(fileHolding("frame.block = Frame\nframe.tag = Zone").c_str(), kBlockTemplate);
  ZynAttCollInfoObject* info = nullptr;
  second.getFrameInfo(&info);
  EXPECT_EQ(valuesOf(Info(info)), (Values{{L"Zone", L"new"}}));
}

TEST_F(PartsFromFilesTest, ATitleBlockGoesToItsCornerAtTheSheetsScale) {
  const std::wstring file = author(L"title", [] {
    auto& title =
        open<ZynDbBlockReference>(addTitle({7, 7, 0}, {{L"Name", L"new"}, {L"Scale", L"1:1"}}), kOpenForWrite);
    // Gives the block a text that can be edited later, to show whether a second load overwrites
    // the block.
    append(new ZynDbAttributeDefinition({}, L"new", L"Name", L""), title.blockTableRecord());
    title.setScaleFactors({3, 3, 3});
  });
  // Looked up anew on each call, because loading a title block replaces the reference.
  const auto definition = [] {
    return entitiesOf(open<ZynDbBlockReference>(GetZynDbTitleBlk(nullptr)).blockTableRecord()).back();
  };
  sheet().setPaperScale(2);

  ASSERT_EQ(sheet().setTitleByFile(file.c_str()), kOk);
  // With no frame the corner is that of the A3 sheet, (420, -297). The block is 180 by 40, so at a
  // scale of 2 it reaches to 420 - 360 = 60 and -297 + 80 = -217. The factors of 3 from the file
  // do not count.
  EXPECT_TRUE(hasExtents(open(GetZynDbTitleBlk(nullptr)), {60, -297, 0}, {420, -217, 0}));

  const Info info = titleInfo();
  info->setAttributeValue(L"Shaft", 0);
  sheet().setTitleInfo(info.get());
  open<ZynDbText>(definition(), kOpenForWrite).setTextString(L"own default");
  open<ZynDbBlockReference>(GetZynDbTitleBlk(nullptr), kOpenForWrite).setPosition({400, -280, 0});
  // The second load meets a title block whose value, definition and position have all been
  // changed, and must keep all three. The Scale attribute shows the sheet's 1:2 in place of the
  // file's 1:1.
  ASSERT_EQ(sheet().setTitleByFile(file.c_str()), kOk);

  EXPECT_EQ(entitiesOf(drawing().currentSpaceId()), std::vector{GetZynDbTitleBlk(nullptr)});
  EXPECT_TRUE(hasExtents(open(GetZynDbTitleBlk(nullptr)), {40, -280, 0}, {400, -200, 0}));
  EXPECT_EQ(valuesOf(titleInfo()), (Values{{L"Name", L"Shaft"}, {L"Scale", L"1:2"}}));
  EXPECT_EQ(take(open<ZynDbText>(definition()).textString()), L"own default");
  EXPECT_THAT(picture(), ::testing::HasSubstr("Shaft"));
}

TEST_F(PartsFromFilesTest, EachParameterTableGetsABlockWithTheNextNumber) {
  const std::wstring file = author(L"gear.QBT", [] {
    addTable(addBox(L"Gear", {-30, 0, 0}, {0, 20, 0}), {9, 9, 0}, {{L"Teeth", L"17"}});
  });
  sheet().setPaperScale(2);

  ASSERT_EQ(sheet().setParaTableByFile({0, 0, 0}, file.c_str()), kOk);
  // An erased block still uses up its number, so the next table gets 8. The lower-case name below
  // does not count, or the number would be 21.
  erase(addBlock(L"*PARATABLE7"));
  addBlock(L"*paratable20");
  ASSERT_EQ(sheet().setParaTableByFile({100, 50, 0}, file.c_str()), kOk);

  const std::vector<ZynDbObjectId> tables = entitiesOf(drawing().currentSpaceId());
  ASSERT_EQ(sheet().getParaTableCount(), 2);
  EXPECT_EQ(blockNameOf(tables[0]) + blockNameOf(tables[1]), L"*PARATABLE1*PARATABLE8");
  // The box is drawn to the left of its origin, so the given point (100, 50) becomes its lower
  // right corner: 100 - 2 * 30 = 40 and 50 + 2 * 20 = 90.
  EXPECT_TRUE(hasExtents(open(tables[1]), {40, 50, 0}, {100, 90, 0}));
  EXPECT_EQ(valuesOf(tableInfo(1)), (Values{{L"Teeth", L"17"}}));
}

TEST_F(PartsFromFilesTest, AParameterTableGetsANameThatNoBlockHasHoweverLargeTheNumbers) {
  const std::wstring file = author(L"gear.qbt", [] { addTable(addBox(L"Gear", {}, {30, 20, 0}), {}); });
  // Each block comes before the tables in its row.
  const struct {
    const wchar_t* block;
    std::vector<std::wstring> tables;
  } steps[] = {
      {L"*PARATABLE9223372036854775807", {L"*PARATABLE9223372036854775808", L"*PARATABLE9223372036854775809"}},
      {L"*paratable9223372036854775810", {L"*PARATABLE9223372036854775811"}},
      {L"*PARATABLE +0099999999999999999999999", {L"*PARATABLE100000000000000000000000"}},
  };
  std::vector<std::wstring> expected;
  // The first row starts at the largest signed 64-bit number, so counting on must not overflow. In
  // the second, the lower-case name is not counted but still occupies 810, which leads to 811. In
  // the third, a blank, a plus sign and leading zeros are read as part of the number.
  for (const auto& step : steps) {
    addBlock(step.block);
    for (const std::wstring& table : step.tables) {
      ASSERT_EQ(sheet().setParaTableByFile({}, file.c_str()), kOk);
      expected.push_back(table);
    }
  }

  std::vector<std::wstring> names;
  for (const ZynDbObjectId table : entitiesOf(drawing().currentSpaceId())) names.push_back(blockNameOf(table));
  EXPECT_EQ(names, expected);
}

TEST_F(PartsFromFilesTest, AnAbortedTransactionBringsBackTheSheet) {
  // One file holds all three kinds of part, and each call below takes out just its own.
  const std::wstring file = author(L"parts.qbt", [] {
    addFrame();
    addTitle({}, {{L"Name", L"new"}});
    addTable(addBox(L"Gear", {}, {30, 20, 0}), {});
  });
  const ZynDbObjectId frame = addFrame({}, {{L"Zone", L"old"}});
  // Name stands second here, hence the index 1 when its value is changed below.
  addTitle({200, -140, 0}, {{L"Scale", L"1:1"}, {L"Name", L"old"}});
  append(new ZynDbText({}, L"note"));
  // A balloon numbered 1 needs this row, otherwise its creation below would fail.
  open<ZynDbDataTable>(GetZynDbDataTable(nullptr), kOpenForWrite).AddItem(newRow({L"1"}));
  sheet().setPaperScale(2);
  const std::string before = picture();

  zynTransactionManagerPtr()->startTransaction();
  const Info info = titleInfo();
  info->setAttributeValue(L"changed", 1);
  EXPECT_EQ(sheet().setTitleInfo(info.get()), kOk);
  EXPECT_EQ(sheet().setFrameByFile(file.c_str()), kOk);
  EXPECT_EQ(sheet().setTitleByFile(file.c_str()), kOk);
  EXPECT_EQ(sheet().setParaTableByFile({}, file.c_str()), kOk);
  EXPECT_EQ(sheet().genPartNoByCurrentStyle(L"1", {}, {30, 40, 0}), kOk);
  sheet().setPaperScale(3);
  sheet().setIsUpdateDimAndTxtByScale(0);
  sheet().setPaperSizeDescription(kPaperSizeA1);
  sheet().setPaperDirection(kPaperPortrait);
  sheets().setCurrentPaperId(addSheet(L"Second"));
  zynTransactionManagerPtr()->abortTransaction();

  EXPECT_EQ(GetZynDbFrameBlk(nullptr), frame);
  EXPECT_EQ(paperScale(), 2);
  EXPECT_EQ(sheets().getPaperCount(), 1);
  EXPECT_FALSE(open<ZynDbBlockTable>(drawing().blockTableId()).has(L"*SpaceBlock1"));
  // The view is no part of the drawing.
  sheet().setPaperScale(4);
  // The scale is already back at 2 after the abort, so the detour over 4 makes this a real change
  // that sets the view again before the pictures are compared.
  sheet().setPaperScale(2);
  EXPECT_EQ(picture(), before);
}

TEST_F(PartsFromFilesTest, AMissingDamagedOrUnsuitableFileLeavesTheSheetAsItWas) {
  const std::wstring missing = fileNamed(L"missing.qbt");
  const std::wstring damaged = fileNamed(L"damaged.qbt");
  std::filesystem::rename(fileHolding("not a drawing"), damaged);
  // A readable drawing on fitting paper that has no parts in it. For a parameter table this gives
  // a different result from a file that cannot be used.
  const std::wstring bare = author(L"bare.qbt", [] {});
  const std::wstring portrait = author(L"portrait", [] {
    sheet().setPaperDirection(kPaperPortrait);
    addFrame();
    addTable(addBlock(L"Gear"), {});
  });
  // Has no table either, yet the result is kInvalidInput and not kNotApplicable: the paper is
  // compared before the table is looked for.
  const std::wstring larger = author(L"larger", [] {
    sheet().setPaperSizeDescription(kPaperSizeA2);
    addFrame();
  });
  addFrame();
  addTitle();
  const std::string before = picture();

  for (const std::wstring& file : {missing, damaged, bare, portrait, larger}) {
    EXPECT_EQ(sheet().setFrameByFile(file.c_str()), kInvalidInput) << file;
    EXPECT_EQ(sheet().setTitleByFile(file.c_str()), kInvalidInput) << file;
    EXPECT_EQ(sheet().setParaTableByFile({}, file.c_str()), file == bare ? kNotApplicable : kInvalidInput) << file;
  }
  EXPECT_EQ(sheet().setFrameByFile(nullptr), kInvalidInput);
  EXPECT_EQ(picture(), before);
}

}  // namespace
