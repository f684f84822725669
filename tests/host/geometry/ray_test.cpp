/*
 * Contrasts a ray with a line that runs both ways, in closest points and in splitting.
 */
#include "host/geometry/ray.h"

#include "tests/support/plane_matchers.h"

namespace zynhost::geo {
namespace {

TEST(GeoRay, EndsAtItsBaseUnlessItReachesBothWays) {
  const Ray ray({1, 1}, {0, 5});
  const Ray line({1, 1}, {0, 5}, Ray::Reach::kBothWays);
  // The parameter is a distance, however long the given direction: 41 - 1 = 40.
  EXPECT_DOUBLE_EQ(ray.closest({3, 41}).param, 40);
  EXPECT_DOUBLE_EQ(ray.closest({3, -9}).param, 0);
  EXPECT_DOUBLE_EQ(line.closest({3, -9}).param, -10);
  EXPECT_DOUBLE_EQ(ray.split(3).first->length(), 3);
  EXPECT_TRUE(line.split(-3).first->contains({1, -100}));
  EXPECT_FALSE(line.split(-3).second->contains({1, -100}));
}

}  // namespace
}  // namespace zynhost::geo
