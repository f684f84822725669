#include "src/sheet/measuring.h"

#include <string_view>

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

Ref<IKwGeExtents> extentsOf(const BlockPath& path) {
  SheetBox box;
  for (const auto& entity : liveItems<IKwDbEntity>(path.block)) {
    if (query<IKwDbText>(entity)) continue;
    const Reference reference = query<IKwDbBlockReference>(entity);
    if (!reference) {
      box.add(SheetBox::of(fetch(entity, &IKwDbEntity::getGeomExtents)));
    } else if (const auto inner = path.into(reference)) {
      const auto extents = extentsOf(*inner);
      place(extents, reference);
      box.add(SheetBox::of(extents));
    }
  }
  return makeExtentsObject(box);
}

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

Ref<IKwGeExtents> getBlockExtents2d(const Ref<IKwDbBlockTableRecord>& block) { return extentsOf({block}); }

void collectBlockTexts(const Ref<IKwDbBlockTableRecord>& block, IKwSheetTemplate& layout) {
  collectTexts({block}, layout);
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
