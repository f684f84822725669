/*
 * Checks that an id mapping holds one entry per key, that a copy of it is independent, and that
 * its destination drawing is set once.
 */
#include <zyndb/id_mapping.h>

#include "tests/support/drawing_test.h"

namespace {

using IdMappingTest = DrawingTest;

TEST_F(IdMappingTest, KeepsEachKeyOnceAndOneDestination) {
  ZynDbIdMapping mapping;
  const ZynDbObjectId key = drawing().layerZero();
  mapping.assign({key, drawing().celtype(), true});
  mapping.assign({key, {}, false});
  ZynDbIdMapping copy(mapping);
  EXPECT_TRUE(mapping.del(key));
  EXPECT_FALSE(mapping.del(key));
  EXPECT_TRUE(copy.del(key));

  ZynDbDatabase other;
  ZynDbDatabase* destination = nullptr;
  EXPECT_EQ(mapping.destDb(destination), Plenk::kNullObjectId);
  EXPECT_EQ(mapping.setDestDb(&other), kOk);
  EXPECT_EQ(mapping.setDestDb(&other), kOk);
  // Naming the same destination twice is accepted, but another one is refused and the first stays.
  EXPECT_EQ(mapping.setDestDb(&drawing()), Plenk::kWrongDatabase);
  EXPECT_EQ(mapping.destDb(destination), kOk);
  EXPECT_EQ(destination, &other);
}

}  // namespace
