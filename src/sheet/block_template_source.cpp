#include "src/sheet/block_template_source.h"

#include "src/sheet/measuring.h"
#include "src/sheet/sheet_objects.h"

void BlockTemplateSource::measure() {
  if (!sheet_) return;
  const SheetBox box = SheetBox::of(getBlockExtents2d(blockOf(sheet_)));
  template_.call(&IKwSheetTemplate::setSheetSize, box.width(), box.height());
}

BlockTemplateSource::TaggedBlock BlockTemplateSource::taggedBlock(const BlockQueries& queries) const {
  TaggedBlock block{template_.text(queries.name).str(), {}};
  for (long i = 0, count = template_.value(queries.tagCount); i < count; ++i) {
    Bstr tag;
    template_.call(queries.tag, tag.put(), i);
    block.tags.push_back(tag.str());
  }
  return block;
}

BlockTemplateSource::TaggedBlock BlockTemplateSource::taggedBlock(InfoKind kind) const {
  using T = IKwSheetTemplate;
  constexpr BlockQueries kFrame{&T::getFrameBlockName, &T::getFrameTagCount, &T::getFrameTag};
  constexpr BlockQueries kTitle{&T::getTitleBlockName, &T::getTitleTagCount, &T::getTitleTag};
  return taggedBlock(kind == InfoKind::kFrame ? kFrame : kTitle);
}

Reference BlockTemplateSource::firstReferenceOf(const TaggedBlock& block) const {
  if (block.name.empty()) return nullptr;
  for (const Reference& reference : liveItems<IKwDbBlockReference>(blockOf(sheet_))) {
    if (blockNameOf(reference) == block.name) return reference;
  }
  return nullptr;
}

void BlockTemplateSource::readValues(ZynFTPInfoObject& info) const {
  const TaggedBlock block = taggedBlock(info.kind);
  const Reference reference = firstReferenceOf(block);
  if (!hasAttributes(reference) || block.tags.empty()) return;
  for (const std::wstring& tag : block.tags) info.append(tag, valueOf(attributeTagged(reference, tag)));
  info.sourceMode = Plenk::kBlockTemplate;
}

Plenk::ErrorStatus BlockTemplateSource::writeValues(const ZynFTPInfoObject& info) {
  if (!sheet_) return Plenk::kNoSheetData;
  const TaggedBlock block = taggedBlock(info.kind);
  if (block.name.empty()) return Plenk::kEmptyBlockName;
  const Reference reference = firstReferenceOf(block);
  if (!hasAttributes(reference)) return Plenk::kNoAttributes;
  info.writeTo(reference);
  return Plenk::kOk;
}
