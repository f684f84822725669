/*
 * Checks that layers and linetypes keep their values through a saved file, and what they do with
 * values they cannot hold. The file tests fill a new record, add it to its table and find it again
 * by its handle after reading back. The remaining test works on a layer that is in no table.
 */
#include <zyndb/layer_table.h>
#include <zyndb/linetype_table.h>

#include "tests/support/drawing_test.h"

namespace {

using LayerTest = DrawingTest;
using LinetypeTest = DrawingTest;

TEST_F(LayerTest, KeepsEverythingThroughAFile) {
  auto* made = new ZynDbLayerTableRecord;
  EXPECT_EQ(made->linetypeObjectId(), drawing().celtype());
  ZynCmColor color;
  color.setRGB(1, 2, 3);
  // The last character lies outside the basic plane and takes two UTF-16 units, so a name cut or
  // converted unit by unit would show.
  made->setName(L"轮廓 𝄞");
  made->setDescription(L"Outline");
  made->setIsOff(true);
  made->setIsLocked(true);
  made->setColor(color);
  made->setLineWeight(ZynDb::kLineWeight053);
  made->setLinetypeObjectId(drawing().continuousLinetype());
  const ZynDbObjectId id = addRecord<ZynDbLayerTable>(drawing().layerTableId(), made);

  saveAndReadBack();
  const auto& layer = open<ZynDbLayerTableRecord>(sameHandle(id));
  EXPECT_EQ(nameOf(layer), L"轮廓 𝄞");
  EXPECT_EQ(take(layer.description()), L"Outline");
  EXPECT_TRUE(layer.isOff() && layer.isLocked());
  EXPECT_FALSE(layer.isFrozen() || layer.VPDFLT());
  EXPECT_EQ(layer.color().color(), color.color());
  // The low three bytes hold red 1, green 2 and blue 3, with red lowest.
  EXPECT_EQ(layer.entityColor().color(), 0xC2030201);
  EXPECT_EQ(layer.lineWeight(), 53);
  EXPECT_EQ(layer.linetypeObjectId(), drawing().continuousLinetype());
}

// A layer cannot take its colour from a layer, nor another layer as its linetype, so both calls
// leave it as it was. The weight 26 reads back as 0.
TEST_F(LayerTest, IgnoresWhatALayerCannotHave) {
  ZynDbLayerTableRecord layer;
  ZynCmColor byLayer;
  byLayer.setColorMethod(ZynCmEntityColor::kMethodByLayer);
  layer.setColor(byLayer);
  layer.setLinetypeObjectId(drawing().layerZero());
  layer.setLineWeight(static_cast<ZynDb::LineWeight>(26));
  EXPECT_FALSE(layer.color().isByLayer());
  EXPECT_EQ(layer.linetypeObjectId(), drawing().celtype());
  EXPECT_EQ(layer.lineWeight(), 0);
}

TEST_F(LinetypeTest, KeepsAtMostSixteenDashesInSinglePrecision) {
  auto* made = new ZynDbLinetypeTableRecord;
  made->setNumDashes(99);
  EXPECT_EQ(made->numDashes(), 16);
  made->setNumDashes(2);
  made->setAsciiDescription(L"- - -");
  // With two dashes only the indexes 0 and 1 count. The index 2 is refused although up to sixteen
  // dashes are possible, and -1 and 16 are out of range in any case.
  for (const auto& [index, length] : {std::pair(0, 3.3), {1, -0.25}, {2, 7.0}, {-1, 7.0}, {16, 7.0}}) {
    made->setDashLengthAt(index, length);
  }
  const ZynDbObjectId id = addRecord<ZynDbLinetypeTable>(drawing().linetypeTableId(), made);

  saveAndReadBack();
  const auto& linetype = open<ZynDbLinetypeTableRecord>(sameHandle(id));
  wchar_t* comments = nullptr;
  linetype.comments(comments);
  EXPECT_EQ(take(comments), L"- - -");
  EXPECT_EQ(linetype.dashLengthAt(0), 3.3F);
  EXPECT_EQ(linetype.dashLengthAt(2), 0);
  // The lengths are added with their signs, so the gap of -0.25 shortens the pattern to about 3.05
  // and does not lengthen it to 3.55.
  EXPECT_EQ(linetype.patternLength(), 3.3F - 0.25);
}

}  // namespace
