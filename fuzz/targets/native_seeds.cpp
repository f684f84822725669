/*
 * Builds drawings in code and saves them to memory, to serve as the first inputs of the native
 * target. Small fillers each put one kind of content into a given block, and all of them commit
 * their objects through add, whose ids link one object to another. nativeSeeds runs each filler on
 * a drawing of its own, and then all of them on the working drawing. addEveryKind does the latter
 * part alone, for any drawing.
 */
#include "fuzz/native_seeds.h"

#include <functional>
#include <initializer_list>

#include <platform/interfaces/db_object.h>
#include <platform/interfaces/locator.h>
#include <platform/runtime/host_context.h>
#include <zyndb/angular_dimension.h>
#include <zyndb/arc.h>
#include <zyndb/attribute.h>
#include <zyndb/block_reference.h>
#include <zyndb/block_table.h>
#include <zyndb/circle.h>
#include <zyndb/curve_text.h>
#include <zyndb/database.h>
#include <zyndb/ellipse.h>
#include <zyndb/hatch.h>
#include <zyndb/host_services.h>
#include <zyndb/layer_table.h>
#include <zyndb/line.h>
#include <zyndb/linear_dimension.h>
#include <zyndb/polyline.h>
#include <zyndb/radial_dimension.h>
#include <zyndb/spline.h>
#include <zyndb/text.h>
#include <zynhost/application.h>

#include "fuzz/memory_files.h"
#include "fuzz/targets.h"

namespace fuzz {
namespace {

constexpr ZynGeVector3d kUp{0, 0, 1};
/// Of the colours that are neither by block nor by layer.
constexpr int kColourIndexes = 254;

/// Commits a new object to a block, or else beside it to the block's drawing.
ZynDbObjectId add(ZynDbObject* object, ZynDbObjectId block) {
  // The owner and the state are set while the object is still open. The id that comes back is how
  // other objects refer to this one, as hatch loops and block references do.
  const auto core = query<IKwDbObject>(object->implementation());
  core->setOwnerById(block);
  core->setStateBits(kObjFlagNewUncommitted);
  object->close();
  return object->objectId();
}

ZynDbObjectId addBlock(const wchar_t* name, ZynDbDatabase& drawing) {
  auto* block = new ZynDbBlockTableRecord;
  block->setName(name);
  return add(block, drawing.blockTableId());
}

ZynDbObjectId addLayer(const wchar_t* name, ZynDbDatabase& drawing) {
  auto* layer = new ZynDbLayerTableRecord;
  layer->setName(name);
  return add(layer, drawing.layerTableId());
}

template <class T>
ZynArray<T> arrayOf(std::initializer_list<T> elements) {
  ZynArray<T> array;
  for (const T& element : elements) array.append(element);
  return array;
}

ZynDbPolyline* newPolyline() {
  auto* polyline = new ZynDbPolyline;
  polyline->addVertexAt(0, {0, 0});
  polyline->addVertexAt(1, {20, 0}, 0.5, 1, 2);
  polyline->addVertexAt(2, {20, 15});
  polyline->setClosed(1);
  return polyline;
}

ZynDbSpline* newSpline() { return new ZynDbSpline(arrayOf<ZynGePoint3d>({{}, {5, 8, 0}, {12, 6, 0}, {20, 0, 0}})); }

void addCurves(ZynDbDatabase& drawing, ZynDbObjectId block) {
  drawing.loadLineTypeFile(L"Chain", L"linetypes.lin");
  add(new ZynDbLine({1, 2, 0}, {30, 4, 0}), block);
  add(new ZynDbArc({5, 5, 0}, 4, 1, 4), block);
  add(new ZynDbEllipse({9, 9, 0}, kUp, {6, 2, 0}, 0.5, 1, 5), block);
  add(newPolyline(), block);
  add(newSpline(), block);
}

void addHatches(ZynDbDatabase&, ZynDbObjectId block) {
  // The circle, of radius 2 around (14, 4), lies within the triangle of the polyline's corners, so
  // this loop has one curve inside another. Both hatches below use the same curves, which are
  // committed first because appendLoop takes their ids.
  const auto outline = arrayOf({add(newPolyline(), block), add(new ZynDbCircle({14, 4, 0}, kUp, 2), block)});
  const auto arch = arrayOf({add(newSpline(), block)});
  for (const int solid : {0, 1}) {
    auto* hatch = new ZynDbHatch(nullptr, solid);
    hatch->appendLoop(0, outline);
    hatch->appendLoop(0, arch);
    hatch->setPattern(ZynDbHatch::kStandardPattern, L"ALTERNATE");
    hatch->evaluateHatch();
    add(hatch, block);
  }
}

// Makes the point through the platform's factory: the locator leads to the factory, the factory
// creates the point by class index, and the point's id goes to the text. A refusal throws, so that
// no seed goes without the point unnoticed.
void setNewReferencePoint(ZynDbCurveText& text) {
  Ref<IUnknown> locator;
  Ref<IUnknown> point;
  CKwGlobalData::GetQFAB(locator.put());
  query<IKwComponentFactoryLocator>(locator)->CreateByIndex(static_cast<int>(ClassIndex::kRefPoint), 0, point.put());
  expect(text.setReferencedPoint(fetchValue(query<IKwDbObject>(point), &IKwDbObject::getObjectIdValue)) == Plenk::kOk,
         "a curved text takes a reference point");
}

void addTexts(ZynDbDatabase&, ZynDbObjectId block) {
  add(new ZynDbText({1, 1, 0}, L"%c20 \\Q15;\\W0.7;图", {}, 5, 0.3), block);
  auto* paragraph = new ZynDbMText;
  paragraph->setContents(L"two lines^/of wrapped words");
  paragraph->setWidth(20);
  add(paragraph, block);
  auto* curved = new ZynDbCurveText;
  curved->setContents(L"around");
  // The text refers to the arc by its id, so the arc is committed first.
  curved->setReferencedCurve(add(new ZynDbArc({}, 20, 0, 3), block));
  setNewReferencePoint(*curved);
  add(curved, block);
}

void addDimensions(ZynDbDatabase&, ZynDbObjectId block) {
  add(new ZynDbAlignedDimension({}, {30, 10, 0}, {10, 20, 0}), block);
  add(new ZynDb3PointAngularDimension({}, {20, 0, 0}, {10, 20, 0}, {25, 15, 0}), block);
  add(new ZynDbRadialDimension({}, {8, 6, 0}, 5, L"own text"), block);
}

void addNestedBlocks(ZynDbDatabase& drawing, ZynDbObjectId block) {
  const ZynDbObjectId inner = addBlock(L"Inner", drawing);
  add(new ZynDbCircle({}, kUp, 3), inner);
  add(new ZynDbAttributeDefinition({}, L"text", L"TAG", L"prompt"), inner);
  // The two blocks show each other: the first pass puts a reference to Inner into block, and the
  // second a reference to block into Inner. Code that follows references has to cope with this
  // cycle.
  for (const auto& [shown, owner] : {std::pair{inner, block}, {block, inner}}) {
    auto* reference = new ZynDbBlockReference;
    reference->setBlockTableRecord(shown);
    reference->setScaleFactors({2, 1, 1});
    add(reference, owner);
  }
}

/// One object of each registered class that can be made, in a block of their own, each with properties of its own.
void addEveryClass(ZynDbDatabase& drawing, ZynDbObjectId) {
  const ZynDbObjectId block = addBlock(L"Every class", drawing);
  const ZynDbObjectId layer = addLayer(L"Kontur 轮廓", drawing);
  int made = 0;
  for (const ZynClass* kind = ZynClass::g_pDesc; kind; kind = kind->next()) {
    // A class without a factory cannot be made, and for one not derived from ZynDbObject the cast
    // below would be wrong.
    if (!kind->factory() || !kind->isDerivedFrom(ZynDbObject::desc())) continue;
    auto* object = static_cast<ZynDbObject*>(kind->factory()(nullptr));
    // An object that does not offer IKwDbObject cannot go through add, which relies on it, so it
    // is deleted here.
    if (!query<IKwDbObject>(object->implementation())) {
      delete object;
      continue;
    }
    if (auto* entity = ZynDbEntity::cast(object)) {
      ++made;
      // Runs from 1 to 254 and round again: the first entity gets 2, the 253rd gets 254 and the
      // 254th gets 1.
      entity->setColorIndex(static_cast<unsigned short>(made % kColourIndexes + 1));
      entity->setLinetypeScale(1 + made / 16.0);
      if (made % 2) entity->setLayer(layer);
    }
    add(object, block);
  }
}

}  // namespace

void addEveryKind(ZynDbDatabase& drawing) {
  // The fillers share one signature, even where they ignore a parameter, so that their addresses
  // fit in one list.
  for (const auto& fill : {&addCurves, &addHatches, &addTexts, &addDimensions, &addNestedBlocks, &addEveryClass}) {
    fill(drawing, drawing.currentSpaceId());
  }
}

std::map<std::string, std::string> nativeSeeds() {
  MemoryFiles files;
  zynhost::Application host;
  host.setFileSystem(files);

  std::map<std::string, std::string> seeds;
  const auto keep = [&](const std::string& name, ZynDbDatabase& drawing) {
    expect(drawing.saveAs(L"seed") == Plenk::kOk, "a seed can be saved");
    // Takes a copy, because the next seed is saved under the same name.
    seeds[name] = files.contents[L"seed"];
  };
  // Without the default contents, so that most mutations hit what the seed is about.
  const auto keepAlone = [&](const std::string& name, const std::function<void(ZynDbDatabase&, ZynDbObjectId)>& fill) {
    ZynDbDatabase drawing;
    fill(drawing, addBlock(L"Block", drawing));
    keep(name, drawing);
  };

  for (const ZynClass* kind = ZynClass::g_pDesc; kind; kind = kind->next()) {
    if (!kind->factory() || !kind->isDerivedFrom(ZynDbObject::desc())) continue;
    auto* object = static_cast<ZynDbObject*>(kind->factory()(nullptr));
    if (query<IKwDbObject>(object->implementation())) {
      // keepAlone runs this before it returns, so the captured references are still alive.
      keepAlone(kind->name(), [&](ZynDbDatabase&, ZynDbObjectId block) { add(object, block); });
    } else {
      delete object;
    }
  }

  ZynDbDatabase& whole = *zyndbHostApplicationServices()->workingDatabase();
  // Kept before addEveryKind fills the same drawing, so that this seed holds only what a new
  // drawing has.
  keep("new", whole);
  // addEveryClass is not among these, as the loop above has already made a seed for each class.
  for (const auto& [name, fill] : {std::pair{"curves", &addCurves},
                                   {"hatches", &addHatches},
                                   {"texts", &addTexts},
                                   {"dimensions", &addDimensions},
                                   {"blocks", &addNestedBlocks}}) {
    keepAlone(name, fill);
  }
  addEveryKind(whole);
  keep("whole", whole);
  return seeds;
}

}  // namespace fuzz
