/*
 * Tests block references in a live drawing: how they are placed, exploded, drawn and saved, and
 * how they carry attributes. The fixture's helpers build blocks and references, which the tests
 * append to the drawing and then judge by extents, attribute texts or the drawn picture. Two
 * comparisons recur: the picture before and after a step that must not be visible, and the
 * contents before and after a round trip through a file. After saveAndReadBack, objects are looked
 * up through sameHandle, since the ids at hand belong to the drawing that was saved.
 */
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include <platform/interfaces/attributes.h>
#include <platform/interfaces/block_reference.h>
#include <platform/interfaces/tables.h>
#include <zyndb/attribute.h>
#include <zyndb/block_reference.h>
#include <zyndb/circle.h>
#include <zyndb/curve_text.h>
#include <zyndb/hatch.h>
#include <zyndb/layer_table.h>
#include <zyndb/line.h>
#include <zyndb/text.h>
#include <zyndb/transactions.h>

#include "tests/support/drawing_test.h"
#include "tests/support/shapes.h"

namespace {

using std::numbers::pi;

// An entity with this colour index takes its colour from the block reference that shows it.
constexpr unsigned short kByBlock = 0;
constexpr unsigned short kRed = 1;

class BlockReferenceTest : public DrawingTest {
 protected:
  // Returns an object that is not yet in the drawing, so the caller must append it or hold it in a
  // smart pointer. Append attributes after this call: the setters below move attributes that are
  // already attached.
  static ZynDbBlockReference* newReference(ZynDbObjectId block, const ZynGePoint3d& position = {},
                                           const ZynGeScale3d& scale = {}, double rotation = 0) {
    auto* reference = new ZynDbBlockReference;
    EXPECT_EQ(reference->setBlockTableRecord(block), kOk);
    reference->setPosition(position);
    reference->setScaleFactors(scale);
    reference->setRotation(rotation);
    return reference;
  }

  /// Holds a line from the origin to (2, 1).
  static ZynDbObjectId addLineBlock(const std::wstring& name) {
    const ZynDbObjectId block = addBlock(name.c_str());
    append(new ZynDbLine({0, 0, 0}, {2, 1, 0}), block);
    return block;
  }

  // Lists the attributes in their stored order as TAG=text, with the bare word "erased" for an
  // erased one. Along the way it checks that each attribute names the reference as its owner.
  static Texts valuesOf(const ZynDbBlockReference& reference) {
    Texts values;
    // The caller owns the iterator. It can be null, which gives an empty list. The _RealTime
    // variant also works on a reference that is not open for write, where attributeIterator throws
    // kWriteDenied.
    for (std::unique_ptr<ZynDbObjectIterator> at(reference.attributeIterator_RealTime()); at && !at->done();
         at->step()) {
      const ZynDbAttribute& attribute = *ZynDbAttribute::cast(at->entity());
      EXPECT_EQ(at->objectId(), attribute.objectId());
      EXPECT_EQ(attribute.ownerId(), reference.objectId());
      values.push_back(attribute.isErased() ? L"erased" : take(attribute.tag()) + L'=' + take(attribute.textString()));
    }
    return values;
  }

  // Explodes the references that stand directly in the current space; other entities fail the cast
  // and stay. A nested reference can come out as a reference of its own, so two levels of nesting
  // take two calls.
  void explodeAll() {
    for (const ZynDbObjectId id : entitiesOf(drawing().currentSpaceId())) {
      if (auto* reference = ZynDbBlockReference::cast(&open(id, kOpenForWrite))) {
        EXPECT_EQ(reference->explodeToOwnerSpace(), kOk);
      }
    }
  }
};

TEST_F(BlockReferenceTest, PlacesNestedBlocksByOriginScaleRotationAndPosition) {
  const ZynDbObjectId inner = addLineBlock(L"Inner");
  open<ZynDbBlockTableRecord>(inner, kOpenForWrite).setOrigin({1, 0, 0});
  // The definition lies far outside the extents expected below, so it would stretch them if it
  // counted.
  append(new ZynDbAttributeDefinition({500, 500, 0}, L"not shown", L"TAG", L""), inner);
  const ZynDbObjectId outer = addBlock(L"Outer");
  // The origin is subtracted first, then come scale, rotation and position. The line's ends (0, 0)
  // and (2, 1) become (-1, 0) and (1, 1), scaled (-2, 0) and (2, 3), turned (0, -2) and (-3, 2),
  // and moved (10, -2) and (7, 2).
  const ZynDbObjectId nested = append(newReference(inner, {10, 0, 0}, {2, 3, 1}, pi / 2), outer);
  EXPECT_TRUE(hasExtents(open(nested), {7, -2, 0}, {10, 2, 0}));

  // The negative factor mirrors x from 7..10 to -10..-7, which the position moves to 90..93. In y,
  // -2..2 grows to -20..20 and lands on 180..220.
  const std::unique_ptr<ZynDbBlockReference> reference(newReference(outer, {100, 200, 0}, {-1, 10, 1}));
  EXPECT_TRUE(hasExtents(*reference, {90, 180, 0}, {93, 220, 0}));
  // The id names a reference and not a block, so it is refused and the former block stays set.
  EXPECT_EQ(reference->setBlockTableRecord(nested), Plenk::kNotApplicable);
  EXPECT_EQ(reference->blockTableRecord(), outer);

  // The block still lists the definition that its extents leave out.
  const auto definitions = fetch(query<IKwDbBlockTableRecord>(open<ZynDbBlockTableRecord>(inner).implementation()),
                                 &IKwDbBlockTableRecord::getAttributeDefinitions);
  EXPECT_EQ(fetchValue(definitions, &IKwDbObjColl::getCount), 1);
}

TEST_F(BlockReferenceTest, TakesItsAttributesAlongAndRefusesAShear) {
  // Declared before the reference, so that this stack object outlives the reference that points to
  // it.
  ZynDbAttribute attribute({10, 0, 0}, L"12", L"TAG");
  attribute.setHeight(4);
  const std::unique_ptr<ZynDbBlockReference> reference(newReference(addLineBlock(L"Part")));
  reference->appendAttribute(&attribute);

  // Each setter moves the attribute too. Its position goes from (10, 0) to (0, 10), then to (100,
  // 10), and with the x factor 2 to (100, 20). The height grows by the y factor from 4 to 12,
  // which after the quarter turn spans x from 88 to 100.
  reference->setRotation(pi / 2);
  reference->setPosition({100, 0, 0});
  reference->setScaleFactors({2, 3, 4});
  EXPECT_TRUE(hasExtents(attribute, {88, 20, 0}, {100, 32, 0}));

  // After a quarter turn the block's axes still lie along x and y, so an uneven scaling only
  // changes the factors. The attribute's box becomes (-100, 40) to (-88, 64), and the line adds
  // the corner at y = 0.
  EXPECT_EQ(reference->transformBy(scalingBy(-1, 2)), kOk);
  EXPECT_TRUE(hasExtents(*reference, {-100, 0, 0}, {-88, 64, 0}));
  // At 45 degrees the directions (1, 1) and (-1, 1) become (1, 2) and (-1, 2), which are no longer
  // perpendicular. Scale factors and a rotation cannot express that, so the transform is refused.
  reference->setRotation(pi / 4);
  EXPECT_EQ(reference->transformBy(scalingBy(1, 2)), Plenk::kNotApplicable);
}

TEST_F(BlockReferenceTest, ItsAttributesAreReachedInADrawingInACloneAndFromAFile) {
  auto* reference = new ZynDbMInsertBlock;
  reference->setPosition({1, 2, 3});
  reference->setScaleFactors({4, 5, 6});
  reference->setRotation(7);
  const ZynDbObjectId id = append(reference);
  // attributeIterator and the changes below need the reference open for write.
  open(id, kOpenForWrite);
  EXPECT_EQ(reference->attributeIterator(), nullptr);
  EXPECT_FALSE(
      fetch(query<IKwDbBlockReference>(reference->implementation()), &IKwDbBlockReference::getAttributeCollection));

  ZynDbObjectId first;
  // A null attribute is refused, and the id passed in stays null.
  EXPECT_EQ(reference->appendAttribute(first, nullptr), Plenk::kNotAvailable);
  EXPECT_TRUE(first.isNull());
  auto* hidden = new ZynDbAttribute({}, L"Steel", L"MATERIAL");
  hidden->setVisibility(ZynDb::kEntityInvisible);
  hidden->setLockPositionInBlock(true);
  EXPECT_EQ(reference->appendAttribute(first, hidden), kOk);
  // Appending has made the invisible attribute visible.
  EXPECT_EQ(open(first).visibility(), ZynDb::kEntityVisible);
  EXPECT_EQ(hidden->ownerId(), id);
  // Has neither text nor tag. Once erased, it still keeps its place between the other two in the
  // list.
  auto* erased = new ZynDbAttribute({}, nullptr, nullptr);
  reference->appendAttribute(erased);
  reference->appendAttribute(new ZynDbAttribute({}, L"1:2", L"比例"));
  erased->erase();
  // The new text shows up in the reference, which therefore holds this very object and not a copy.
  hidden->setTextString(L"Brass");
  reference->close();

  const Texts expected{L"MATERIAL=Brass", L"erased", L"比例=1:2"};
  EXPECT_EQ(valuesOf(open<ZynDbBlockReference>(id)), expected);
  EXPECT_EQ(thrownBy([&] { reference->attributeIterator(); }), kWriteDenied);
  // The clone brings attributes of its own: valuesOf checks that they name the clone as their
  // owner.
  EXPECT_EQ(valuesOf(*std::unique_ptr<ZynDbBlockReference>(ZynDbBlockReference::cast(reference->clone()))), expected);

  saveAndReadBack();
  const auto& read = open<ZynDbMInsertBlock>(sameHandle(id));
  EXPECT_EQ(valuesOf(read), expected);
  EXPECT_TRUE(open<ZynDbAttribute>(sameHandle(first)).lockPositionInBlock());
  EXPECT_EQ(read.position(), ZynGePoint3d(1, 2, 3));
  EXPECT_EQ(read.scaleFactors(), ZynGeScale3d(4, 5, 6));
  // The angle exceeds a full turn of about 6.28, yet it comes back as 7 and not reduced to 0.72.
  EXPECT_EQ(read.rotation(), 7);
}

TEST_F(BlockReferenceTest, TheIdOfAnAppendedAttributeNamesTheOneThatTheReferenceHolds) {
  const ZynDbObjectId block = addLineBlock(L"Part");
  const ZynDbObjectId other = append(newReference(block));
  const ZynDbObjectId target = append(newReference(block));
  auto* ofOther = new ZynDbAttribute({}, L"old", L"A");
  open<ZynDbBlockReference>(other, kOpenForWrite).appendAttribute(ofOther);
  auto* inModelSpace = new ZynDbAttribute({}, L"old", L"B");
  append(inModelSpace);
  auto* ofTarget = new ZynDbAttribute({}, L"old", L"C");
  open<ZynDbBlockReference>(target, kOpenForWrite).appendAttribute(ofTarget);

  // The attributes come from another reference, from the drawing's space and from the target
  // itself.
  for (ZynDbAttribute* attribute : {ofOther, inModelSpace, ofTarget}) {
    ZynDbObjectId id;
    ASSERT_EQ(open<ZynDbBlockReference>(target, kOpenForWrite).appendAttribute(id, attribute), kOk);
    // The one that the target already holds keeps its id. The two that live elsewhere are copied,
    // and the returned id names the copy, so later edits must go through that id.
    EXPECT_EQ(id == attribute->objectId(), attribute == ofTarget);
    EXPECT_EQ(open(id).ownerId(), target);
    open<ZynDbAttribute>(id, kOpenForWrite).setTextString(L"new");
  }
  // C comes first because it was there from the start; appending it again neither moves nor
  // doubles it. The sources of A and B keep their old text.
  EXPECT_EQ(valuesOf(open<ZynDbBlockReference>(target)), (Texts{L"C=new", L"A=new", L"B=new"}));
  EXPECT_EQ(valuesOf(open<ZynDbBlockReference>(other)), Texts{L"A=old"});
  EXPECT_EQ(take(open<ZynDbAttribute>(inModelSpace->objectId()).textString()), L"old");
}

TEST_F(BlockReferenceTest, AnAbortedTransactionPutsTheAttributesAndTheReferenceBack) {
  ZynDbBlockReference* reference = newReference(addLineBlock(L"Part"));
  reference->appendAttribute(new ZynDbAttribute({5, 5, 0}, L"A", L"TAG"));
  const ZynDbObjectId id = append(reference);
  const std::string before = picture();

  // The transaction covers a changed property, an added attribute and an explosion, which erases
  // the reference and adds its pieces. The abort has to take back all three.
  zynTransactionManagerPtr()->startTransaction();
  open<ZynDbBlockReference>(id, kOpenForWrite).setRotation(1);
  // This object lives on the stack, so the reference must let go of it on abort. The null owner at
  // the end shows that it did.
  ZynDbAttribute added({}, L"B", L"TAG");
  reference->appendAttribute(&added);
  reference->explodeToOwnerSpace();
  zynTransactionManagerPtr()->abortTransaction();

  EXPECT_EQ(picture(), before);
  EXPECT_TRUE(added.ownerId().isNull());
}

TEST_F(BlockReferenceTest, AnObjectIteratorOverABlockSkipsTheErasedAndWithholdsResidentItems) {
  // Points the iterator at the entities of a block instead of the attributes of a reference.
  struct BlockIterator : ZynDbObjectIterator {
    explicit BlockIterator(const ZynDbObject& block) : ZynDbObjectIterator(block.implementation(), 1, true) {}
  };
  const ZynDbObjectId block = addLineBlock(L"Part");
  open(append(new ZynDbLine, block), kOpenForWrite).erase();

  BlockIterator skipping(open<ZynDbBlockTableRecord>(block));
  BlockIterator copy = skipping;
  // The iterator is not at its end, yet it hands out neither the line nor its id.
  EXPECT_EQ(skipping.entity(), nullptr);
  EXPECT_TRUE(skipping.objectId().isNull());
  // With both flags true, the step passes over the erased line and ends the iteration. The copy
  // keeps a place of its own, and a step with both flags false does not end it.
  skipping.step(true, true);
  copy.step(false, false);
  EXPECT_TRUE(skipping.done());
  EXPECT_FALSE(copy.done());
}

TEST_F(BlockReferenceTest, DefinitionsAndLooseAttributesAreOpenedLikeAnyEntity) {
  auto& loose = open<ZynDbAttribute>(append(new ZynDbAttribute));
  // The _RealTime setter accepts an object opened in the default mode, where the plain setter
  // throws.
  EXPECT_EQ(loose.setTextString_RealTime(L"5"), kOk);
  EXPECT_EQ(thrownBy([&] { loose.setTextString(L"6"); }), kWriteDenied);

  // The constructor takes the text before the tag, and the prompt last.
  const ZynDbObjectId id = append(new ZynDbAttributeDefinition({1, 2, 3}, L"Steel", L"MATERIAL", L"Made of?"));
  saveAndReadBack();
  const auto& read = open<ZynDbAttributeDefinition>(sameHandle(id));
  EXPECT_EQ((Texts{take(read.textString()), take(read.tag()), take(read.prompt())}),
            (Texts{L"Steel", L"MATERIAL", L"Made of?"}));
  EXPECT_EQ(read.position(), ZynGePoint3d(1, 2, 3));
}

TEST_F(BlockReferenceTest, ExplodesIntoItsOwnerWhetherOrNotItHasBeenClosed) {
  const ZynDbObjectId part = addLineBlock(L"Part");
  // The explosion must work both for a reference closed after its append and for one still open
  // from it.
  for (const bool closed : {true, false}) {
    const ZynDbObjectId owner = addBlock(closed ? L"Closed" : L"Open");
    ZynDbBlockReference* reference = newReference(part, {10, 0, 0});
    ZynDbObjectId id;
    open<ZynDbBlockTableRecord>(owner, kOpenForWrite).appendZynDbEntity(id, reference);
    if (closed) reference->close();
    EXPECT_EQ(open<ZynDbBlockReference>(id, kOpenForWrite).explodeToOwnerSpace(), kOk);
    EXPECT_TRUE(reference->isErased());
    reference->close();

    // The exploded reference is erased and no longer listed, which leaves the line. Its end (2, 1)
    // has moved by 10 to (12, 1).
    const auto pieces = entitiesOf(owner);
    ASSERT_EQ(pieces.size(), 1U);
    EXPECT_TRUE(isNear(open<ZynDbLine>(pieces[0]).endPoint(), {12, 1, 0}));
  }
}

TEST_F(BlockReferenceTest, ItsPiecesLookAsItDid) {
  const ZynDbObjectId inner = addLineBlock(L"Inner");
  append(new ZynDbCircle({0, 0, 0}, {0, 0, 1}, 3), inner);
  // This line takes its colour from the reference and not from its own layer. Once exploded, there
  // is no reference left to ask, so the piece itself has to carry the colour.
  auto* onOwnLayer = new ZynDbLine({0, 0, 0}, {0, 5, 0});
  onOwnLayer->setLayer(addLayer(L"Own"));
  onOwnLayer->setColorIndex(kByBlock);
  append(onOwnLayer, inner);

  const ZynDbObjectId outer = addBlock(L"Outer");
  // Turned by 0.5 and then scaled by 2 and 0.5 in the outer reference, this one ends up sheared.
  // No block reference can express that, so it cannot come out as one with new factors.
  ZynDbBlockReference* sheared = newReference(inner, {40, 0, 0}, {}, 0.5);
  sheared->appendAttribute(new ZynDbAttribute({40, 5, 0}, L"B", L"TAG"));
  append(sheared, outer);
  ZynDbBlockReference* upright = newReference(inner, {20, 0, 0});
  // An attribute is placed in the coordinates of the block that holds the reference, so the offset
  // of 20 is repeated here.
  upright->appendAttribute(new ZynDbAttribute({20, 5, 0}, L"A", L"TAG"));
  append(upright, outer);

  ZynCmColor red;
  red.setColorIndex(kRed);
  const ZynDbObjectId layer = addLayer(L"Red");
  open<ZynDbLayerTableRecord>(layer, kOpenForWrite).setColor(red);
  ZynDbBlockReference* reference = newReference(outer, {5, 5, 0}, {2, 0.5, 1}, 0.25);
  reference->setLayer(layer);
  append(reference);

  const std::string before = picture();
  explodeAll();
  EXPECT_EQ(picture(), before);
  explodeAll();
  // Both references to the inner block have come down to two lines, a circle and an attribute: 2 *
  // 4 = 8.
  EXPECT_EQ(entitiesOf(drawing().currentSpaceId()).size(), 8U);
  EXPECT_EQ(picture(), before);
}

TEST_F(BlockReferenceTest, BlocksThatAllContainEachOtherAreShownOnceForEachWayIn) {
  constexpr int kCount = 30;
  std::vector<ZynDbObjectId> blocks;
  for (int i = 0; i < kCount; ++i) {
    blocks.push_back(addBlock(std::to_wstring(i).c_str()));
    append(new ZynDbText({}, L"x"), blocks.back());
  }
  // Each block also holds itself, so following the references without a limit would never end.
  for (const ZynDbObjectId holder : blocks) {
    for (const ZynDbObjectId held : blocks) append(newReference(held), holder);
  }
  const ZynDbObjectId twice = addBlock(L"Twice");
  append(newReference(blocks[0]), twice);
  append(newReference(blocks[7]), twice);
  append(newReference(twice));

  const std::string svg = picture();
  int texts = 0;
  for (auto at = svg.find("aria-label=\"x\""); at != std::string::npos; at = svg.find("aria-label=\"x\"", at + 1))
    ++texts;
  // Blocks 0 and 7 are the two ways in. From each of them the 30 texts appear once, which makes
  // 60.
  EXPECT_EQ(texts, 2 * kCount);
}

TEST_F(BlockReferenceTest, AVeryDeepChainIsShownToItsEnd) {
  constexpr int kDepth = 10000;
  ZynDbObjectId block = addLineBlock(L"End");
  // Each level adds one unit in x, so the line from 0 to 2 ends up at 10000 to 10002. Handling one
  // level per nested call would need 10000 calls on the stack.
  for (int i = 0; i < kDepth; ++i) {
    const ZynDbObjectId outer = addBlock(std::to_wstring(i).c_str());
    append(newReference(block, {1, 0, 0}), outer);
    block = outer;
  }
  EXPECT_TRUE(hasExtents(open(append(newReference(block))), {kDepth, 0, 0}, {kDepth + 2, 1, 0}));
}

TEST_F(BlockReferenceTest, BlocksThatDoubleBeyondAnyMemoryHaveExtentsButAreNotDrawn) {
  constexpr int kDepth = 60;
  ZynDbObjectId block = addLineBlock(L"End");
  for (int i = 0; i < kDepth; ++i) {
    const ZynDbObjectId outer = addBlock(std::to_wstring(i).c_str());
    // Two references per level make 2^60 lines at the top, too many to visit one by one. The
    // extents need no such visit: x reaches 2 + 60 = 62, and the quarter turn lays that along y.
    for (const double x : {0.0, 1.0}) append(newReference(block, {x, 0, 0}), outer);
    block = outer;
  }
  auto& reference = open<ZynDbBlockReference>(append(newReference(block, {}, {}, pi / 2)));
  EXPECT_TRUE(hasExtents(reference, {-1, 0, 0}, {0, kDepth + 2, 0}));
  // Drawing would need every copy, so it is refused with a status.
  EXPECT_EQ(reference.draw(), Plenk::kNotApplicable);
}

TEST_F(BlockReferenceTest, ItsExtentsAreTightAtAnyAngleAndOnALayerThatIsOff) {
  const ZynDbObjectId disc = addBlock(L"Disc");
  append(new ZynDbCircle({}, {0, 0, 1}, 1), disc);
  const ZynDbObjectId pair = addBlock(L"Pair");
  for (const double x : {0.0, 10.0}) append(newReference(disc, {x, 0, 0}), pair);
  const ZynDbObjectId layer = addLayer(L"Off");
  open<ZynDbLayerTableRecord>(layer, kOpenForWrite).setIsOff(true);

  // The angle has cosine 0.8 and sine 0.6, so the second disc's centre moves from (10, 0) to (8,
  // 6) and its edge reaches (9, 7). Turning the pair's bounding box instead would give 9.4 and
  // 7.4.
  ZynDbBlockReference* reference = newReference(pair, {}, {}, std::atan2(3, 4));
  reference->setLayer(layer);
  EXPECT_TRUE(hasExtents(open(append(reference)), {-1, -1, 0}, {9, 7, 0}));
  // The layer that is off hides the drawing but leaves the extents as they are.
  EXPECT_EQ(picture().find("<path"), std::string::npos);
}

TEST_F(BlockReferenceTest, ItsSubentitiesFollowItsBlock) {
  const ZynDbObjectId block = addLineBlock(L"Part");
  const ZynDbObjectId edited = append(new ZynDbLine, block);
  const ZynDbEntity& reference = open(append(newReference(block, {10, 0, 0})));
  // Fetched before the block changes and used after the later calls, so the pointer must stay
  // valid and keep the line's former shape.
  const ZynDbEntity* untouched = reference.subentPtr({1, 0});

  open<ZynDbLine>(edited, kOpenForWrite).setEndPoint({0, 5, 0});
  append(new ZynDbCircle, block);
  // The second number counts the block's entities from 0 in the order of their append: the edited
  // line is 1, the new circle 2.
  EXPECT_TRUE(hasExtents(*reference.subentPtr({1, 1}), {10, 0, 0}, {10, 5, 0}));
  EXPECT_TRUE(ZynDbCircle::cast(reference.subentPtr({1, 2})));
  EXPECT_TRUE(hasExtents(*untouched, {10, 0, 0}, {12, 1, 0}));
}

TEST_F(BlockReferenceTest, APlateWithHatchNotesAndBlocksLooksTheSameFromItsFile) {
  const ZynGePoint3d corners[] = {{0, 0, 0}, {120, 0, 0}, {120, 70, 0}, {0, 70, 0}};
  ZynArray<ZynDbObjectId> outline;
  // The remainder leads the last line back to the first corner and closes the outline.
  for (int i = 0; i < 4; ++i) outline.append(append(new ZynDbLine(corners[i], corners[(i + 1) % 4])));
  ZynArray<ZynDbObjectId> hole;
  hole.append(append(new ZynDbCircle({60, 35, 0}, {0, 0, 1}, 24)));
  auto* section = new ZynDbHatch;
  section->appendLoop(0, outline);
  section->appendLoop(0, hole);
  section->setPattern(ZynDbHatch::kStandardPattern, L"SECTION");
  EXPECT_EQ(section->evaluateHatch(), kOk);
  append(section);

  auto* aroundHole = new ZynDbCurveText;
  aroundHole->setContents(L"%c48 H7 通孔 THROUGH");
  aroundHole->setReferencedCurve(hole[0]);
  aroundHole->setStartPara(0.5);
  aroundHole->setEndPara(0);
  aroundHole->setConvexDir(1);
  aroundHole->setOffsetDist(1.5);
  append(aroundHole);

  auto* notes = new ZynDbMText;
  notes->setContents(
      L"技术要求^/1. 未注倒角 C1，去除毛刺飞边，表面不得有划伤。^/2. Flatness %p0.05, draft < 2%d & no burrs on any "
      L"edge.");
  notes->setLocation({0, -8, 0});
  notes->setTxtMode(ZynDb::kTextAtLeft, ZynDb::kTextAtTop);
  notes->setWidth(80);
  append(notes);

  const ZynDbObjectId bolt = addBlock(L"Bolt");
  append(new ZynDbCircle({}, {0, 0, 1}, 4), bolt);
  append(new ZynDbLine({-6, 0, 0}, {6, 0, 0}), bolt);
  append(new ZynDbAttributeDefinition({-4, 5, 0}, L"M?", L"SIZE", L"Thread"), bolt);
  const ZynDbObjectId pair = addBlock(L"Pair");
  for (const double x : {0.0, 16.0}) {
    ZynDbBlockReference* reference = newReference(bolt, {x, 0, 0});
    // The attribute repeats the place of the definition at (-4, 5), shifted by the reference's own
    // x: 16 - 4 = 12 for the second bolt.
    reference->appendAttribute(new ZynDbAttribute({x - 4, 5, 0}, x == 0 ? L"M8" : L"螺栓", L"SIZE"));
    append(reference, pair);
  }
  append(newReference(pair, {135, 58, 0}));
  append(newReference(pair, {140, 18, 0}, ZynGeScale3d(1.5), pi / 6));
  append(newReference(pair, {150, -20, 0}, {-2, 1, 1}));

  const std::string before = picture();
  // The closing quote makes the search match a whole label. The text on the circle is found by a
  // single character of its contents, because it is labelled character by character.
  for (const std::string shown : {"技术要求", "M8", "螺栓", "通"}) {
    EXPECT_NE(before.find("aria-label=\"" + shown + '"'), std::string::npos) << shown;
  }
  saveAndReadBack();
  EXPECT_EQ(picture(), before);
}

}  // namespace
