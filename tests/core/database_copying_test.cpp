#include <platform/interfaces/block_reference.h>
#include <platform/interfaces/database.h>
#include <platform/interfaces/sheet.h>
#include <zyndb/layer_table.h>
#include <zyndb/line.h>
#include <zyndb/linetype_table.h>

#include "tests/support/bare_component.h"
#include "tests/support/drawing_test.h"

namespace {

class DatabaseCopyingTest : public DrawingTest {
 protected:
  static ZynDbObjectId addLine(double length, ZynDbObjectId layer, ZynDbObjectId block = {}) {
    const ZynDbObjectId id = append(new ZynDbLine({0, 0, 0}, {length, 0, 0}), block);
    open(id, kOpenForWrite).setLayer(layer);
    return id;
  }
  std::unique_ptr<ZynDbDatabase> source = std::make_unique<ZynDbDatabase>(true, /*aside=*/true);
};

TEST_F(DatabaseCopyingTest, InsertedBlocksOutliveTheirSource) {
  const ZynDbObjectId bolt = addBlock(L"Bolt", *source);
  addLine(1, addLayer(L"Thread", *source), bolt);
  addLine(2, addLayer(L"Outline", *source), source->currentSpaceId());
  ZynDbObjectId whole, one;
  ASSERT_EQ(drawing().insert(one, L"bolt", L"Screw", source.get()), kOk);
  ASSERT_EQ(drawing().insert(whole, L"Whole", source.get()), kOk);
  source.reset();
  ASSERT_EQ(entitiesOf(one).size(), 1U);
  ASSERT_EQ(entitiesOf(whole).size(), 1U);
  EXPECT_EQ(take(open(entitiesOf(one)[0]).layer()), L"Thread");
  EXPECT_EQ(take(open(entitiesOf(whole)[0]).layer()), L"Outline");
}

}  // namespace
