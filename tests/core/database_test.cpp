#include <zyndb/host_services.h>
#include <zyndb/layer_table.h>
#include <zyndb/line.h>
#include <zyndb/linetype_table.h>
#include <zyndb/system_variables.h>

#include "tests/support/drawing_test.h"

namespace {

using DatabaseTest = DrawingTest;

TEST_F(DatabaseTest, StartsWithTheDefaultContents) {
  const auto name = [](ZynDbObjectId id) { return nameOf(open<ZynDbSymbolTableRecord>(id)); };
  EXPECT_EQ(name(drawing().layerZero()), L"0");
  EXPECT_EQ(name(drawing().continuousLinetype()), L"Continuous");
  EXPECT_EQ(name(drawing().byBlockLinetype()), L"ByBlock");
  EXPECT_EQ(name(drawing().currentSpaceId()), L"*Model_Space");
  EXPECT_EQ(drawing().clayer(), drawing().layerZero());
  EXPECT_EQ(drawing().celtype(), drawing().byLayerLinetype());
  EXPECT_EQ(drawing().ucsydir(), ZynGeVector3d(0, 1, 0));

  ZynDbDatabase empty;
  ZynDbBlockTable* blocks = nullptr;
  ASSERT_EQ(empty.getBlockTable(blocks, kOpenForRead), kOk);
  ZynDbBlockTableRecord* space = nullptr;
  EXPECT_EQ(blocks->getAt(kModelSpaceName, space, kOpenForRead), Plenk::kReferenceMissing);
  EXPECT_TRUE(empty.clayer().isNull());
}

TEST_F(DatabaseTest, CurrentLayerMustBeALiveLayer) {
  const ZynDbObjectId erased = addLayer(L"Erased");
  open<ZynDbObject>(erased, kOpenForWrite).erase();
  for (const ZynDbObjectId unfit : {ZynDbObjectId::kNull, erased, drawing().celtype()}) {
    EXPECT_EQ(drawing().setClayer(unfit), Plenk::kInvalidInput);
  }
  EXPECT_EQ(drawing().clayer(), drawing().layerZero());

  const ZynDbObjectId layer = addLayer(L"Current");
  EXPECT_EQ(drawing().setClayer(layer), kOk);
  EXPECT_EQ(open(append(new ZynDbLine)).layerId(), layer);
}

TEST_F(DatabaseTest, AddedEntityTakesTheCurrentSettingsAndEntersOnClose) {
  auto* line = new ZynDbLine;
  line->setLayer(addLayer(L"Own"));
  line->setColorIndex(1);
  ZynDbObjectId id;
  ASSERT_EQ(drawing().addZynDbObject(id, line), kOk);
  EXPECT_TRUE(entitiesOf(drawing().currentSpaceId()).empty());
  line->close();

  EXPECT_EQ(entitiesOf(drawing().currentSpaceId()), std::vector{id});
  EXPECT_EQ(open(id).layerId(), drawing().layerZero());
  EXPECT_EQ(line->colorIndex(), 256);
  EXPECT_EQ(drawing().addZynDbObject(line), Plenk::kAlreadyInDatabase);
  EXPECT_EQ(drawing().addZynDbObject(id, line), Plenk::kNotApplicable);
  EXPECT_EQ(drawing().addZynDbObject(nullptr), Plenk::kNullArgument);
}

TEST_F(DatabaseTest, KeepsAnAddedObjectThatIsNoEntityOutOfTheSpace) {
  auto* record = new ZynDbLinetypeTableRecord;
  ZynDbObjectId id;
  drawing().addZynDbObject(id, record);
  record->close();

  saveAndReadBack();
  EXPECT_TRUE(entitiesOf(drawing().currentSpaceId()).empty());
  EXPECT_EQ(open<ZynDbLinetypeTableRecord>(sameHandle(id)).ownerId(), drawing().currentSpaceId());
}

TEST_F(DatabaseTest, SystemVariablesKeepTheirValuesAndTheSnapModeIsTheHosts) {
  ZynDbAppSystemVariables variables;
  variables.setDragmode(5);
  EXPECT_EQ(variables.setOsmode(37), kOk);
  EXPECT_EQ(variables.dragmode(), 5);
  EXPECT_EQ(ZynDbAppSystemVariables().dragmode(), 2);
  EXPECT_EQ(ZynDbAppSystemVariables().osmode(), 37);
}

}  // namespace
