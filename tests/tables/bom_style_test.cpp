/*
 * Checks that a style record keeps its values through a saved file, and what columns a fresh
 * record has. Two tables of member pointers drive the first test: one loop writes through the
 * setters before saving, and a second reads through the getters afterwards. Both loops must walk
 * the tables in the same order, because the expected colours are computed from the index.
 */
#include <cstddef>
#include <iterator>
#include <utility>

#include <zyndb/bom_style_table.h>

#include "tests/support/drawing_test.h"

namespace {

using BomStyleTest = DrawingTest;
using Style = ZynDbBomStyleTableRecord;

// A row's getter and setter must belong to the same property, since the value written through the
// second is read back through the first. A property is added to the test by adding a row.
constexpr std::pair<decltype(&Style::txtColor), decltype(&Style::setTxtColor)> kColors[] = {
    {&Style::txtColor, &Style::setTxtColor},
    {&Style::headerLnColor, &Style::setHeaderLnColor},
    {&Style::headerInnerVLnColor, &Style::setHeaderInnerVLnColor},
    {&Style::headerInnerHLnColor, &Style::setHeaderInnerHLnColor},
    {&Style::bdOuterLnColor, &Style::setBdOuterLnColor},
    {&Style::verLnColor, &Style::setVerLnColor},
    {&Style::horLnColor, &Style::setHorLnColor},
};

// Holds what is set and what must be read back. They differ only for 17, which comes back as 0.
constexpr struct {
  decltype(&Style::HdOuterLnLineWeight) getter;
  decltype(&Style::setHdOuterLnLineWeight) setter;
  int given;
  int kept;
} kWeights[] = {
    {&Style::HdOuterLnLineWeight, &Style::setHdOuterLnLineWeight, 53, 53},
    {&Style::HdVerLnLineWeight, &Style::setHdVerLnLineWeight, 5, 5},
    {&Style::HdHorLnLineWeight, &Style::setHdHorLnLineWeight, 211, 211},
    {&Style::BdOuterLnLineWeight, &Style::setBdOuterLnLineWeight, 106, 106},
    {&Style::BdVerLnLineWeight, &Style::setBdVerLnLineWeight, 17, 0},
    {&Style::BdHorLnLineWeight, &Style::setBdHorLnLineWeight, 9, 9},
};

TEST_F(BomStyleTest, KeepsEverythingThroughAFile) {
  constexpr unsigned long kFirstColor = 0x10203040;
  auto* made = new Style;
  made->setItemHeight(9);
  made->setLinetypeObjectId(drawing().continuousLinetype());
  // A layer is no linetype, so this call must leave the linetype set just before in place.
  made->setLinetypeObjectId(drawing().layerZero());
  for (std::size_t i = 0; i < std::size(kColors); ++i) {
    ZynCmColor color;
    // Each colour is different, from 0x10203040 for row 0 to 0x10203046 for row 6, so two
    // properties swapped in the file would be noticed.
    color.setColor(kFirstColor + i);
    EXPECT_EQ((made->*kColors[i].second)(color), kOk);
  }
  for (const auto& weight : kWeights) (made->*weight.setter)(static_cast<ZynDb::LineWeight>(weight.given));
  ZynDbSymbolTable* table = nullptr;
  drawing().getBomStyleTable(table, kOpenForRead);
  const ZynDbObjectId id = addRecord<ZynDbBomStyleTable>(table->objectId(), made);

  saveAndReadBack();
  const auto& style = open<Style>(sameHandle(id));
  EXPECT_EQ(style.itemHeight(), 9);
  EXPECT_EQ(style.linetypeObjectId(), drawing().continuousLinetype());
  for (std::size_t i = 0; i < std::size(kColors); ++i) EXPECT_EQ((style.*kColors[i].first)().color(), kFirstColor + i);
  for (const auto& weight : kWeights) EXPECT_EQ((style.*weight.getter)(), weight.kept);
}

// Valid columns run from 0 to 7. An index outside them, on either side, gives a null pointer and
// not an empty caption.
TEST_F(BomStyleTest, HasTheUsualColumnsAcrossATitleBlock) {
  const Style style;
  EXPECT_EQ(style.totalWidth(), 180);
  ASSERT_EQ(style.tableCellNum(), 8);
  EXPECT_EQ(take(style.GetTableCellCaptionAt(0)), L"No.");
  EXPECT_EQ(take(style.GetTableCellCaptionAt(7)), L"Remark");
  EXPECT_EQ(style.GetTableCellCaptionAt(8), nullptr);
  EXPECT_EQ(style.GetTableCellCaptionAt(-1), nullptr);
}

}  // namespace
