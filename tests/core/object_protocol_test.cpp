// What a wrapper asks of its implementation, where the bundled host would not show it.

#include <cstdint>

#include <platform/interfaces/drawable.h>
#include <zyndb/line.h>

#include "tests/support/drawing_test.h"
#include "tests/support/recording_component.h"

namespace {

// The wrapper stands on a recording component, whose state bits the tests set directly and whose
// takeCalls() returns what was called since it was last asked. object has to be declared first, as
// wrapper is built from it.
class ObjectProtocolTest : public DrawingTest {
 protected:
  const Ref<RecordingComponent> object = makeComponent<RecordingComponent>();
  ZynDbLine wrapper{object.get()};
};

TEST_F(ObjectProtocolTest, OnlyTheFirstChangeTakesASnapshotAndOnlyTheFirstAfterACommitNotifies) {
  object->state = kObjFlagInDatabase | kObjFlagOpenWrite;
  // With either argument zero, the call neither takes a snapshot nor notifies.
  wrapper.assertWriteEnabled(1, 0);
  wrapper.assertWriteEnabled(0, 1);
  wrapper.erase();
  EXPECT_EQ(object->takeCalls(), "");

  wrapper.assertWriteEnabled();
  wrapper.assertWriteEnabled();
  // Cloning notifies too.
  EXPECT_EQ(object->takeCalls(), "copied notified modified notified ");

  // Clears the modified bit, as a commit would. The snapshot is still held, so the next change
  // notifies but copies nothing, even through a new wrapper of the same object.
  object->state &= ~kObjFlagModified;
  ZynDbLine(wrapper).assertWriteEnabled();
  EXPECT_EQ(object->takeCalls(), "modified notified ");
}

TEST_F(ObjectProtocolTest, ACloseThatCommitsLetsTheSnapshotGoAndTheNextOpeningTakesItsOwn) {
  object->state = kObjFlagInDatabase | kObjFlagOpenWrite;
  wrapper.assertWriteEnabled();
  // Counted while the object still holds its snapshot, so that the close can be seen to give up
  // one reference.
  const std::uint32_t held = referencesTo(*object->copy());
  EXPECT_EQ(wrapper.close(), kOk);
  EXPECT_EQ(referencesTo(*object->copy()), held - 1);

  object->state = kObjFlagInDatabase | kObjFlagOpenWrite;
  wrapper.assertWriteEnabled();
  EXPECT_EQ(object->takeCalls(), "copied notified modified notified copied notified modified notified ");
}

TEST_F(ObjectProtocolTest, AnObjectThatTheHostHoldsIsCheckedButGetsNoSnapshot) {
  wrapper.assertWriteEnabled();
  EXPECT_EQ(object->takeCalls(), "");

  object->state = kObjFlagHostHeld;
  EXPECT_EQ(thrownBy([&] { wrapper.assertReadEnabled(); }), kReadDenied);
  EXPECT_EQ(thrownBy([&] { wrapper.assertWriteEnabled(); }), kWriteDenied);
  EXPECT_EQ(thrownBy([&] { wrapper.assertNotifyEnabled(); }), S_OK);
  wrapper.upgradeOpen();
  wrapper.assertWriteEnabled();
  EXPECT_EQ(object->takeCalls(), "modified notified ");
}

TEST_F(ObjectProtocolTest, TheFirstCloseGivesUpTheMakersReferenceUnlessTheHostHoldsTheObject) {
  const auto referencesGainedByClose = [](std::uint32_t state) {
    ZynDbLine line;
    drawing().addZynDbObject(&line);
    query<IKwDbObject>(line.implementation())->setStateBits(state);
    const std::uint32_t before = referencesTo(*line.implementation());
    line.close();
    return referencesTo(*line.implementation()) - before;
  };
  // The drawing takes one.
  EXPECT_EQ(referencesGainedByClose(0), 0U);
  // The drawing takes its reference here too, but the maker's is not given up, so the count ends
  // one higher.
  EXPECT_EQ(referencesGainedByClose(kObjFlagHostHeld), 1U);
}

TEST_F(ObjectProtocolTest, EachRegenKindHasItsWayOfDrawing) {
  struct Regen final : Component<IKwDrawContext> {
    // Each call hands out the next number, so the loop below goes through kinds 0 to 6 by drawing
    // seven times.
    HRESULT getRegenKind(long* out) override {
      *out = kind++;
      return S_OK;
    }
    HRESULT show(IKwDrawable*) override { return E_NOTIMPL; }

    long kind = 0;
  };
  struct Draw final : ZynGiWorldDraw {
    const ZynGiContext* context() override { return &record; }
    ZynGiContext record;
  };
  Draw draw;
  // The qualified name calls the base class's version, whatever ZynDbLine overrides. Without a
  // draw context it returns 1 and asks nothing of the object: the seven calls recorded below all
  // come from the loop.
  EXPECT_EQ(wrapper.ZynDbObject::worldDraw(&draw), 1);
  const auto regen = makeComponent<Regen>();
  draw.record.drawContext = regen.get();
  for (int kind = 0; kind <= 6; ++kind) wrapper.ZynDbObject::worldDraw(&draw);
  EXPECT_EQ(object->takeCalls(), "plain detailed detailed printing preview picking plain ");
}

}  // namespace
