/*
 * Checks how a sheet template is loaded from a text file and questioned through its interface.
 * Each test writes its text to a file, loads it as a given kind into the one instance that the
 * fixture created, and asks that instance for what it holds. Since the instance outlives a load,
 * the tests also cover what a second load leaves of the first.
 */
#include <platform/component/class_factory.h>
#include <platform/interfaces/sheet_template.h>

#include "tests/support/sheet_test.h"

namespace {

using namespace std::string_literals;

constexpr const char* kBothKinds =
    "\xEF\xBB\xBF# comment\r\n"
    "title.block = Title, large \r\n"
    "parts.block=Row\n"
    "parts.tag = No.\n"
    "parts.tag = \xE5\x90\x8D\n"
    "\n"
    "parts.column = 20, No.\n"
    "parts.column = 40.5, Name, short\n"
    "parts.heights = 10, 7\n"
    "parts.repeat-header = yes";

class SheetTemplateTest : public SheetTest {
 protected:
  SheetTemplateTest() { createInstance(sheetTemplateClassId(), layout.put()); }

  HRESULT load(const std::string& contents, long kind) { return layout->load(fileHolding(contents).c_str(), kind); }

  Ref<IKwSheetTemplate> layout;
};

TEST_F(SheetTemplateTest, AnswersTheKindThatItWasLoadedAs) {
  Bstr name;
  ASSERT_EQ(load(kBothKinds, kTemplateOfBlocks), S_OK);
  EXPECT_EQ(fetchText(layout, &IKwSheetTemplate::getTitleBlockName).str(), L"Title, large");
  EXPECT_EQ(fetchText(layout, &IKwSheetTemplate::getBomRowBlockName).str(), L"Row");
  EXPECT_EQ(fetchValue(layout, &IKwSheetTemplate::getBomColumnTagCount), 2);
  // Indexes count from 0, so 1 is the second of the two tags and 2, the count itself, is refused.
  EXPECT_EQ(layout->getBomColumnTag(name.put(), 1), S_OK);
  EXPECT_EQ(name.str(), L"名");
  EXPECT_EQ(layout->getBomColumnTag(name.put(), 2), E_INVALIDARG);
  EXPECT_EQ(fetchValue(layout, &IKwSheetTemplate::getBomColumnCount), 0);

  ASSERT_EQ(load(kBothKinds, kTemplateOfTextCells), S_OK);
  double width = 0;
  double header = 0;
  double row = 0;
  EXPECT_EQ(layout->getBomColumn(1, name.put(), &width), S_OK);
  EXPECT_EQ(name.str(), L"Name, short");
  layout->getBomRowHeights(&header, &row);
  EXPECT_EQ((std::vector{width, header, row}), (std::vector{40.5, 10.0, 7.0}));
  // The table is as wide as its columns together: 20 + 40.5 = 60.5.
  EXPECT_EQ(fetchValue(layout, &IKwSheetTemplate::getBomTableWidth), 60.5);
  EXPECT_EQ(fetchValue(layout, &IKwSheetTemplate::getBomFlag), 1);
  EXPECT_EQ(fetchText(layout, &IKwSheetTemplate::getBomRowBlockName).str(), L"");
}

TEST_F(SheetTemplateTest, AMalformedFileLoadsNothingAndLeavesNothingOfTheOneBefore) {
  // The s suffix keeps each literal's full length. Without it the last one would end at its null
  // character and read "frame.tag = a".
  for (const std::string& line :
       {"colour = red"s, "frame.block"s, "title.block = Again"s, "scale = 0"s, "scale = nan"s, "scale = 1e7"s,
        "scale = 1, 2"s, "title.size = 1.5, 2"s, "title.offset = -1, 2"s, "title.cell = 0, 0, 1, 1, No size"s,
        "parts.column = 5, No heights"s, "parts.repeat-header = maybe"s, "frame.tag = \xFF"s, "frame.tag = a\0b"s}) {
    ASSERT_EQ(load(kBothKinds, kTemplateOfBlocks), S_OK);
    // The good first line shows whether a failed load keeps the part that it had already read.
    EXPECT_EQ(load("title.block = Title\n" + line, kTemplateOfBlocks), E_FAIL) << line;
    EXPECT_EQ(fetchText(layout, &IKwSheetTemplate::getTitleBlockName).str(), L"") << line;
  }
}

}  // namespace
