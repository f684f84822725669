#include "src/sheet/measuring.h"

#include <string_view>
#include <unordered_map>

#include <platform/component/class_factory.h>
#include <platform/interfaces/text.h>
#include <platform/text/compare.h>

#include "src/core/creation.h"
#include "src/sheet/block_path.h"

namespace {

Ref<IKwGeExtents> makeExtentsObject(const SheetBox& box) {
  auto extents = createGeomObject3();
  if (extents) extents->setMaxPoint(box.right, box.top, 0);
  if (extents) extents->setMinPoint(box.left, box.bottom, 0);
  return extents;
}

/// What is worked out for each block on a walk through nested references, once for every block whose walk went
/// through all the references in it, since it is then the same wherever the block stands.
template <class Result>
class ByBlock {
 public:
  struct Answer {
    Result result{};
    /// Whether a reference was passed over, as one that leads back into a block on the way or too deep.
    bool isCut = false;
  };

  /// `work` answers an `Answer` for the path, and may ask this for blocks within.
  template <class Work>
  Answer of(const BlockPath& path, Work work) {
    const IUnknown* key = query<IUnknown>(path.block).get();
    if (const auto known = known_.find(key); known != known_.end()) return {known->second};
    Answer answer = work(path);
    if (!answer.isCut) known_.emplace(key, answer.result);
    return answer;
  }

 private:
  std::unordered_map<const IUnknown*, Result> known_;
};

ByBlock<SheetBox>::Answer boxOf(const BlockPath& path, ByBlock<SheetBox>& blocks) {
  ByBlock<SheetBox>::Answer answer;
  for (const auto& entity : liveItems<IKwDbEntity>(path.block)) {
    if (query<IKwDbText>(entity)) continue;
    const Reference reference = query<IKwDbBlockReference>(entity);
    if (!reference) {
      answer.result.add(SheetBox::of(fetch(entity, &IKwDbEntity::getGeomExtents)));
      continue;
    }
    const auto inner = path.into(reference);
    if (!inner) {
      answer.isCut = true;
      continue;
    }
    const auto within = blocks.of(*inner, [&](const BlockPath& deeper) { return boxOf(deeper, blocks); });
    answer.isCut = answer.isCut || within.isCut;
    const auto extents = makeExtentsObject(within.result);
    place(extents, reference);
    answer.result.add(SheetBox::of(extents));
  }
  return answer;
}

/// Counts what a walk meets, and stops once it has met or looked at more than `kMostRepeated`.
class Survey {
 public:
  bool isBeyond(const Ref<IKwDbBlockTableRecord>& block) { return countOf({block}).result > kMostRepeated; }

 private:
  ByBlock<double>::Answer countOf(const BlockPath& path) {
    ByBlock<double>::Answer answer;
    for (const auto& entity : liveItems<IKwDbEntity>(path.block)) {
      // Blocks that hold each other in a circle are looked at anew on each way into it.
      if (++looked_ > kMostRepeated || answer.result > kMostRepeated) return {kMostRepeated + 1};
      if (!path.shows(entity)) continue;
      ++answer.result;
      const Reference reference = query<IKwDbBlockReference>(entity);
      if (!reference) continue;
      for ([[maybe_unused]] const auto& attribute : attributesOf(reference)) ++answer.result;
      const auto inner = path.into(reference);
      if (!inner) {
        answer.isCut = true;
        continue;
      }
      const auto within = blocks_.of(*inner, [&](const BlockPath& deeper) { return countOf(deeper); });
      answer.isCut = answer.isCut || within.isCut;
      answer.result += within.result;
    }
    return answer;
  }

  ByBlock<double> blocks_;
  double looked_ = 0;
};

void addText(IKwSheetTemplate& layout, std::wstring_view contents, const Ref<IKwDbEntity>& text) {
  contents = zyn::trimmed(contents);
  if (!contents.empty()) layout.addText(Bstr(contents).get(), fetch(text, &IKwDbEntity::getGeomExtents).get());
}

void collectTexts(const BlockPath& path, IKwSheetTemplate& layout);

/// A template of its own takes the texts of the reference's block to where the reference shows them.
void collectPlacedTexts(const BlockPath& inner, const Reference& reference, IKwSheetTemplate& layout) {
  const auto placed = createSheetTemplate();
  if (!placed) return;
  placed->setTextTransform(1, fetch(reference, &IKwDbBlockReference::getBlockTransform).get());
  collectTexts(inner, *placed);
  for (const TemplateText& text : textsOf(placed.get())) {
    layout.addText(Bstr(text.contents).get(), makeExtentsObject(text.box).get());
  }
}

void collectTexts(const BlockPath& path, IKwSheetTemplate& layout) {
  for (const auto& entity : liveItems<IKwDbEntity>(path.block)) {
    if (!path.shows(entity)) continue;
    if (const auto text = query<IKwDbText>(entity)) {
      addText(layout, fetchText(text, &IKwDbText::getContents).view(), entity);
    } else if (const Reference reference = query<IKwDbBlockReference>(entity)) {
      if (const auto inner = path.into(reference)) collectPlacedTexts(*inner, reference, layout);
      for (const auto& attribute : attributesOf(reference)) {
        addText(layout, valueOf(attribute), query<IKwDbEntity>(attribute));
      }
    }
  }
}

}  // namespace

Ref<IKwSheetTemplate> createSheetTemplate() {
  Ref<IKwSheetTemplate> layout;
  createInstance(sheetTemplateClassId(), layout.put());
  return layout;
}

Ref<IKwGeExtents> getBlockExtents2d(const Ref<IKwDbBlockTableRecord>& block) {
  ByBlock<SheetBox> blocks;
  return makeExtentsObject(boxOf({block}, blocks).result);
}

bool repeatsTooMuch(const Ref<IKwDbBlockTableRecord>& block) { return Survey().isBeyond(block); }

bool collectBlockTexts(const Ref<IKwDbBlockTableRecord>& block, IKwSheetTemplate& layout) {
  if (repeatsTooMuch(block)) return false;
  collectTexts({block}, layout);
  return true;
}

std::vector<TemplateText> textsOf(IKwSheetTemplate* layout) {
  std::vector<TemplateText> texts;
  const auto box = createGeomObject3();
  for (long i = 0, count = fetchValue(layout, &IKwSheetTemplate::getTextCount); i < count; ++i) {
    Bstr contents;
    if (succeeded(layout->getText(i, contents.put(), box.get()))) texts.push_back({contents.str(), SheetBox::of(box)});
  }
  return texts;
}
