/*
 * Checks behaviour that curves share through their entity base: refusing a matrix, highlighting,
 * drawing, and answering for a picked marker. Entities appended to the drawing are reached through
 * open(), while those on the stack are used without belonging to it. Drawing is observed in two
 * places, a context that counts its calls and the host's picture, where colour index 1 shows up as
 * #ff0000.
 */
#include <gmock/gmock.h>

#include <platform/component/implements.h>
#include <platform/interfaces/collections.h>
#include <platform/interfaces/drawable.h>
#include <platform/runtime/host_context.h>
#include <zyndb/layer_table.h>

#include "tests/entities/curve_samples.h"

namespace {

using namespace curve_samples;
using ::testing::HasSubstr;
using ::testing::Not;

// Draws nothing and counts what it is shown, so a test can tell whether an entity went to this
// context or to the picture.
class CountingContext : public Component<IKwDrawContext> {
 public:
  int shown = 0;

  HRESULT getRegenKind(long* out) override {
    *out = kRegenPlain;
    return S_OK;
  }
  HRESULT show(IKwDrawable*) override {
    ++shown;
    return S_OK;
  }
};

// Hands the given draw context on inside a ZynGiContext, which is how worldDraw receives it.
class WorldDraw : public ZynGiWorldDraw {
 public:
  explicit WorldDraw(IKwDrawContext* target) { context_.drawContext = target; }

  const ZynGiContext* context() override { return &context_; }

 private:
  ZynGiContext context_;
};

using EntityGeometryTest = DrawingTest;

TEST_F(EntityGeometryTest, RefusesAMatrixThatItCannotFollow) {
  ZynGeMatrix3d tilt;
  // Adds x to z, so a shape in the xy plane would be tilted out of it.
  tilt(2, 0) = 1;
  ZynDbCircle circle({0, 0, 0}, kUp, 1);
  ZynDbArc arc({0, 0, 0}, 1, 0, 2 * pi);
  // Two half circles, each with bulge 1, make the unit circle again, so all three shapes share one
  // expected box.
  ZynDbPolyline ring = polylineThrough({{-1, 0, 1}, {1, 0, 1}}, true);
  for (ZynDbEntity* round : std::initializer_list<ZynDbEntity*>{&circle, &arc, &ring}) {
    for (const ZynGeMatrix3d& matrix : {scalingBy(2, 1), scalingBy(std::nan(""), 1), tilt}) {
      // Starts out non-null, so the null expected below shows that the refused call cleared it.
      ZynDbEntity* copy = round;
      EXPECT_EQ(round->getTransformedCopy(matrix, copy), Plenk::kNotApplicable);
      EXPECT_EQ(copy, nullptr);
      EXPECT_EQ(round->transformBy(matrix), Plenk::kNotApplicable);
      EXPECT_TRUE(hasExtents(*round, {-1, -1, 0}, {1, 1, 0}));
    }
  }
  // The half axes are 2 and 1. Stretching y by 5 makes the shorter one 5, so it becomes the
  // longer; an ellipse can follow this where a circle can't.
  ZynDbEllipse ellipse({0, 0, 0}, kUp, {2, 0, 0}, 0.5);
  EXPECT_EQ(ellipse.transformBy(scalingBy(1, 5)), kOk);
  EXPECT_TRUE(hasExtents(ellipse, {-2, -5, 0}, {2, 5, 0}));
}

TEST_F(EntityGeometryTest, APieceIsHighlightedAsItsEntity) {
  CZynContextData& context = *CZynGlobalData::GetZynContext(GetCurrentThreadId());
  const auto sizes = [&] {
    return std::pair(fetchValue(context.GetHighlightSet(), &IKwDbObjColl::getCount),
                     fetchValue(context.GetUnhighlightSet(), &IKwDbObjColl::getCount));
  };
  const auto& polyline = open(append(new ZynDbPolyline(polylineThrough({{0, 0}, {1, 0}, {1, 1}}))));
  // A line outside the drawing accepts the call, but neither set grows.
  EXPECT_EQ(ZynDbLine().highlight(), kOk);
  EXPECT_EQ(sizes(), std::pair(0, 0));
  // The second segment enters the set as its polyline does. Unhighlighting the whole polyline
  // therefore empties the first set, which it would not do had the piece been entered separately.
  EXPECT_EQ(polyline.subentPtr({1, 1})->highlight(), kOk);
  EXPECT_EQ(sizes(), std::pair(1, 0));
  EXPECT_EQ(polyline.unhighlight(), kOk);
  EXPECT_EQ(sizes(), std::pair(0, 1));
}

TEST_F(EntityGeometryTest, DrawsIntoTheContextItIsGivenOrElseThePicture) {
  ZynDbCircle circle({0, 0, 0}, kUp, 1);
  circle.setColorIndex(1);
  const auto context = makeComponent<CountingContext>();
  WorldDraw pass(context.get());
  circle.Draw(context.get());
  EXPECT_TRUE(circle.worldDraw(&pass));
  // One call came from Draw and one from worldDraw.
  EXPECT_EQ(context->shown, 2);
  EXPECT_THAT(host.picture(), Not(HasSubstr("#ff0000")));
  circle.Draw(nullptr);
  EXPECT_THAT(host.picture(), HasSubstr("#ff0000"));
}

TEST_F(EntityGeometryTest, IsNotDrawnWhileInvisibleOrFrozen) {
  auto& layer = open<ZynDbLayerTableRecord>(addLayer(L"Holes"), kOpenForWrite);
  auto& circle = open(append(new ZynDbCircle({0, 0, 0}, kUp, 1)), kOpenForWrite);
  circle.setColorIndex(1);
  circle.setLayer(layer.objectId());
  layer.setIsFrozen(true);
  EXPECT_THAT(picture(), Not(HasSubstr("#ff0000")));
  // Thawed again before the circle is hidden, so the last check has invisibility as its sole
  // cause.
  layer.setIsFrozen(false);
  EXPECT_THAT(picture(), HasSubstr("#ff0000"));
  circle.setVisibility(ZynDb::kEntityInvisible);
  EXPECT_THAT(picture(), Not(HasSubstr("#ff0000")));
}

TEST_F(EntityGeometryTest, APickedMarkerGivesOnePath) {
  const ZynDbObjectId id = append(new ZynDbLine);
  int count = 0;
  ZynDbFullSubentPath* made = nullptr;
  EXPECT_EQ(open(id).getSubentPathsAtGsMarker(5, 42, {}, {}, count, made, 0, nullptr), kOk);
  // The array passes to the caller, and the array form of unique_ptr frees it with delete[].
  const std::unique_ptr<ZynDbFullSubentPath[]> paths(made);
  ASSERT_EQ(count, 1);
  EXPECT_EQ(paths[0].objectIds()[0], id);
  // The marker comes back as the index of the piece.
  EXPECT_EQ(paths[0].subentId().index(), 42);
}

}  // namespace
