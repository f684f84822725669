/*
 * Sets up sheets with frames, title blocks and parameter tables, and reads back what the current
 * sheet makes of them. Each part starts as a block, is placed as a reference with attributes, and
 * is then declared to the host as its kind of part. Information objects come back in smart
 * pointers that release them.
 */
#include "tests/support/sheet_test.h"

#include <array>
#include <fstream>

#include <platform/text/paths.h>
#include <zyndb/attribute.h>
#include <zyndb/line.h>

Values valuesOf(const Info& info) {
  Values values;
  for (int i = 0; i < info->getAttributesCount(); ++i) {
    wchar_t* name = nullptr;
    wchar_t* value = nullptr;
    info->getAttributeName(name, i);
    // The value is looked up by the name just fetched, so the two calls must stay in this order
    // and the name may be freed only after both.
    info->getAttributeValue(value, name);
    values.emplace_back(take(name), take(value));
  }
  return values;
}

ZynDbPaperTable& SheetTest::sheets(ZynDbDatabase& database) {
  ZynDbPaperTable* table = nullptr;
  EXPECT_EQ(database.getPaperTable(table, kOpenForWrite), kOk);
  return *table;
}

ZynDbObjectId SheetTest::addSheet(const wchar_t* name, ZynDbDatabase& database) {
  auto* added = new ZynDbPaperTableRecord;
  added->setName(name);
  return addRecord<ZynDbPaperTable>(sheets(database).objectId(), added);
}

ZynDbObjectId SheetTest::addBox(const wchar_t* name, const ZynGePoint3d& min, const ZynGePoint3d& max) {
  const ZynDbObjectId block = addBlock(name);
  // The corners run round the rectangle from `min`. The two derived ones have z 0, so the box is
  // flat only if both given points have it too.
  const std::array<ZynGePoint3d, 4> corners{{min, {max.x, min.y, 0}, max, {min.x, max.y, 0}}};
  // The remainder closes the outline: the last line runs from corner 3 to corner 0.
  for (int i = 0; i < 4; ++i) append(new ZynDbLine(corners[i], corners[(i + 1) % 4]), block);
  return block;
}

ZynDbObjectId SheetTest::place(ZynDbObjectId block, const ZynGePoint3d& position, const Values& attributes) {
  auto* reference = new ZynDbBlockReference;
  reference->setBlockTableRecord(block);
  // Attribute points are measured from the origin and given before `setPosition`, which has to
  // carry them along. At (100, 50, 0) the first then stands at (80, 55, 0) and the second at (80,
  // 65, 0).
  ZynGePoint3d at(-20, 5, 0);
  for (const auto& [tag, value] : attributes) {
    reference->appendAttribute(new ZynDbAttribute(at, value.c_str(), tag.c_str()));
    at.y += 10;
  }
  reference->setPosition(position);
  return append(reference);
}

ZynDbObjectId SheetTest::addFrame(const ZynGePoint3d& position, const Values& attributes) {
  const ZynDbObjectId frame = place(addBox(L"Frame", {-200, -140, 0}, {200, 140, 0}), position, attributes);
  // The point is the lower right corner in the block's own coordinates, so it stays the same
  // wherever the frame is placed.
  EXPECT_TRUE(zynhost::makeFrame(frame, ZynGePoint3d(200, -140, 0)));
  return frame;
}

ZynDbObjectId SheetTest::addTitle(const ZynGePoint3d& position, const Values& attributes) {
  // At (200, -140, 0) the title covers (20, -140) to (200, -100), which fits the lower right
  // corner of a frame placed at the origin.
  const ZynDbObjectId title = place(addBox(L"Title", {-180, 0, 0}, {0, 40, 0}), position, attributes);
  EXPECT_TRUE(zynhost::makeTitleBlock(title));
  return title;
}

ZynDbObjectId SheetTest::addTable(ZynDbObjectId block, const ZynGePoint3d& position, const Values& attributes,
                                  zynhost::TablePlacement placement) {
  const ZynDbObjectId table = place(block, position, attributes);
  EXPECT_TRUE(zynhost::makeParameterTable(table, placement));
  return table;
}

void SheetTest::erase(ZynDbObjectId id) {
  auto& object = open<ZynDbObject>(id, kOpenForWrite);
  object.erase();
  object.close();
}

Info SheetTest::frameInfo() {
  ZynAttCollInfoObject* info = nullptr;
  sheet().getFrameInfo(&info);
  // If the sheet hands out nothing, the pointer stays null and the result is empty, so test it
  // before passing it to `valuesOf`.
  return Info(info);
}

Info SheetTest::titleInfo() {
  ZynAttCollInfoObject* info = nullptr;
  sheet().getTitleInfo(&info);
  return Info(info);
}

Info SheetTest::tableInfo(int index) {
  ZynAttCollInfoObject* info = nullptr;
  sheet().getParaTableInfoAt(index, &info);
  return Info(info);
}

double SheetTest::paperScale() {
  double scale = 0;
  sheet().getPaperScale(scale);
  return scale;
}

std::wstring SheetTest::fileHolding(const std::string& contents) {
  std::wstring file = fileNamed(L"text");
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // name is returned. Each call overwrites the same file, and binary mode keeps line ends as
  // given.
  std::ofstream(*zyn::toPath(file), std::ios::binary) << contents;
  return file;
}

void SheetTest::useTemplate(const std::string& contents, Plenk::Template_For_PaperInfo source) {
  sheet().setTemplateFile(fileHolding(contents).c_str(), source);
}
