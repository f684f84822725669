/*
 * Checks the properties and basic geometry that a line has as an entity: layer, linetype, weight,
 * colour, visibility, transforms, grips and pieces. Properties are set on a line, then read back
 * directly, after a save, or from the picture. Lines passed to append() are afterwards reached by
 * id, and sameHandle() leads from an id taken before a save to the object read back.
 */
#include <numbers>

#include <gmock/gmock.h>

#include <zyndb/layer_table.h>
#include <zyndb/line.h>
#include <zyndb/linetype_table.h>

#include "tests/support/drawing_test.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

using EntityTest = DrawingTest;

TEST_F(EntityTest, KeepsItsPropertiesThroughAFile) {
  addLayer(L"Centre");
  auto* made = new ZynDbLine({1, 2, 3}, {4, 5, 6});
  ZynCmColor blue;
  blue.setColorIndex(5);
  made->setColor(blue);
  // Layer names match whatever their case. The line refers to the layer and not to this text, so
  // it later reads back as "Centre".
  made->setLayer(L"CENTRE");
  made->setLinetype(L"Continuous");
  made->setLineWeight(ZynDb::kLineWeight070);
  made->setVisibility(ZynDb::kEntityInvisible);
  const ZynDbObjectId id = append(made);

  saveAndReadBack();
  const auto& line = open<ZynDbLine>(sameHandle(id));
  EXPECT_EQ(line.startPoint(), ZynGePoint3d(1, 2, 3));
  EXPECT_EQ(line.endPoint(), ZynGePoint3d(4, 5, 6));
  EXPECT_EQ(line.colorIndex(), 5);
  EXPECT_EQ(take(line.layer()), L"Centre");
  EXPECT_EQ(line.linetypeId(), drawing().continuousLinetype());
  EXPECT_EQ(line.lineWeight(), 70);
  EXPECT_EQ(line.visibility(), ZynDb::kEntityInvisible);
}

TEST_F(EntityTest, KeepsItsLayerWhenGivenAnUnfitOne) {
  ZynDbLine line;
  EXPECT_EQ(line.layer(), nullptr);
  line.setLayer(drawing().layerZero());
  const ZynDbObjectId erased = addLayer(L"Erased");
  open<ZynDbObject>(erased, kOpenForWrite).erase();

  // A null id, an erased layer and an id that is no layer's are refused alike, while an unknown
  // name below gets a status of its own.
  for (const ZynDbObjectId unfit : {ZynDbObjectId::kNull, erased, drawing().celtype()}) {
    EXPECT_EQ(line.setLayer(unfit), Plenk::kNotApplicable);
  }
  EXPECT_EQ(line.setLayer(L"missing"), Plenk::kNotAvailable);
  EXPECT_EQ(line.setLinetype(drawing().layerZero()), Plenk::kNotApplicable);
  // None of the refused calls disturbed the layer set at first.
  EXPECT_EQ(line.layerId(), drawing().layerZero());
}

TEST_F(EntityTest, LineWeightReadsBackRoundedDown) {
  ZynDbLine line;
  // A weight between two steps falls to the lower one: 26 reads as 25 and 105 as 100. The top step
  // is 211, so 300 reads as 211. Of the negative values, -2 is kept, -3 reads as -1 and -4 as 211.
  for (const auto& [given, read] :
       {std::pair(25, 25), {26, 25}, {4, 0}, {105, 100}, {106, 106}, {300, 211}, {-4, 211}, {-3, -1}, {-2, -2}}) {
    line.setLineWeight(static_cast<ZynDb::LineWeight>(given));
    EXPECT_EQ(line.lineWeight(), read) << given;
  }
}

TEST_F(EntityTest, PropertiesAreCopiedAndNotShared) {
  ZynDbLine source;
  ZynDbLine target;
  source.setColorIndex(3);
  source.setVisibility(ZynDb::kEntityInvisible);
  EXPECT_EQ(target.setPropertiesFrom(&source), kOk);
  source.setColorIndex(4);
  EXPECT_EQ(target.colorIndex(), 3);
  // Visibility is not among the properties copied: the source was invisible at the time.
  EXPECT_EQ(target.visibility(), ZynDb::kEntityVisible);
}

TEST_F(EntityTest, TransformsAndTellsItsExtentsAndGrips) {
  auto& line = open<ZynDbLine>(append(new ZynDbLine({1, 0, 0}, {3, 0, 0})));
  ZynDbEntity* made = nullptr;
  // A quarter turn about the origin takes (1, 0, 0) to (0, 1, 0) and (3, 0, 0) to (0, 3, 0).
  ASSERT_EQ(line.getTransformedCopy(ZynGeMatrix3d::rotation(std::numbers::pi / 2, {0, 0, 0}), made), kOk);
  // The copy is not in the drawing, so the test has to free it.
  const std::unique_ptr<ZynDbEntity> copy(made);
  EXPECT_TRUE(hasExtents(*copy, {0, 1, 0}, {0, 3, 0}));

  ZynArray<ZynGePoint3d> grips;
  ZynArray<int> unused;
  line.getGripPoints(grips, unused, unused);
  // The ends and the middle; the middle one has index 1.
  ASSERT_EQ(grips.length(), 3);
  EXPECT_EQ(grips[1], ZynGePoint3d(2, 0, 0));
  EXPECT_TRUE(line.isWriteEnabled());
}

TEST_F(EntityTest, HandsOutItsPiecesByIndex) {
  const ZynDbLine line({1, 0, 0}, {3, 0, 0});
  const ZynDbLine* piece = ZynDbLine::cast(line.subentPtr({1, 0}));
  ASSERT_TRUE(piece);
  EXPECT_EQ(piece->endPoint(), ZynGePoint3d(3, 0, 0));
  // A line is one piece, so index 1 finds nothing.
  EXPECT_EQ(line.subentPtr({1, 1}), nullptr);
}

TEST_F(EntityTest, IsDrawnAsItsLayerSaysAndNotWhileThatIsOff) {
  auto* dashed = new ZynDbLinetypeTableRecord;
  // A dash of 6 and then a gap of 2, marked as a gap by its negative length.
  dashed->setNumDashes(2);
  dashed->setDashLengthAt(0, 6);
  dashed->setDashLengthAt(1, -2);
  auto& layer = open<ZynDbLayerTableRecord>(addLayer(L"Red"), kOpenForWrite);
  ZynCmColor red;
  red.setColorIndex(1);
  layer.setColor(red);
  layer.setLineWeight(ZynDb::kLineWeight070);
  layer.setLinetypeObjectId(addRecord<ZynDbLinetypeTable>(drawing().linetypeTableId(), dashed));
  // The line appended next is given no layer, so it lands on the current one. It has no colour,
  // weight or linetype set either, so what the picture shows comes from the layer.
  drawing().setClayer(layer.objectId());
  append(new ZynDbLine({0, 0, 0}, {100, 50, 0}));

  // Weight 70 counts hundredths of a millimetre and is drawn as 0.7.
  EXPECT_THAT(picture(), AllOf(HasSubstr("#ff0000"), HasSubstr("\"0.7\""), HasSubstr("dasharray")));
  layer.setIsOff(true);
  EXPECT_THAT(picture(), Not(HasSubstr("#ff0000")));
}

}  // namespace
