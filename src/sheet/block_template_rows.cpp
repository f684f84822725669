// The parts list as references of a template's row block.

#include <algorithm>
#include <cmath>

#include <platform/text/compare.h>

#include "src/entities/graphics.h"
#include "src/sheet/block_template_source.h"
#include "src/sheet/sheet_objects.h"

namespace {

/// References whose x differs by no more stand in one column.
constexpr double kSameColumn = 0.1;

std::vector<Reference> collectRowReferences(const Ref<IKwDbBlockTableRecord>& block, const std::wstring& rowBlockName) {
  std::vector<Reference> rows;
  for (const Reference& reference : liveItems<IKwDbBlockReference>(block)) {
    if (blockNameOf(reference) == rowBlockName) rows.push_back(reference);
  }
  return rows;
}

/// By columns from right to left, and each from the bottom up.
std::vector<Reference> sortBlockRefsByPosition(const std::vector<Reference>& references) {
  struct Placed {
    const Reference* reference;
    ZynGePoint3d position;
  };
  const auto precedes = [](const Placed& a, const Placed& b) {
    const double rightwards = a.position.x - b.position.x;
    return std::abs(rightwards) <= kSameColumn ? a.position.y < b.position.y : rightwards > 0;
  };
  std::vector<Placed> waiting;
  waiting.reserve(references.size());
  for (const Reference& reference : references) waiting.push_back({&reference, positionOf(reference)});

  // By selection, since with its tolerance the relation is no order that a sort could rely on.
  std::vector<Reference> sorted;
  while (!waiting.empty()) {
    auto first = waiting.begin();
    for (auto other = first; other != waiting.end(); ++other) {
      if (precedes(*other, *first)) first = other;
    }
    sorted.push_back(*first->reference);
    waiting.erase(first);
  }
  return sorted;
}

void writeRow(const Reference& row, const std::vector<std::wstring>& tags, const ZynBomInfoObject& info, int key) {
  bool changed = false;
  for (int column = 0; column < std::ssize(tags); ++column) {
    const auto attribute = attributeTagged(row, tags[column]);
    const std::wstring value = info.cell(key, column);
    if (!attribute || zyn::equalsIgnoringCase(valueOf(attribute), value)) continue;
    attribute->setValue(Bstr(value).get());
    changed = true;
  }
  if (changed) updateGraphics(row);
}

}  // namespace

BlockTemplateSource::TaggedBlock BlockTemplateSource::rowBlock() const {
  using T = IKwSheetTemplate;
  return taggedBlock({&T::getBomRowBlockName, &T::getBomColumnTagCount, &T::getBomColumnTag});
}

void BlockTemplateSource::readRows(ZynBomInfoObject& info) const {
  const TaggedBlock block = rowBlock();
  if (block.name.empty()) return;
  for (const std::wstring& tag : block.tags) info.appendHeader(info.getColCount(), tag.c_str());
  for (const Reference& row : sortBlockRefsByPosition(collectRowReferences(blockOf(sheet_), block.name))) {
    ZynBomInfoObject::Cells cells;
    if (hasAttributes(row)) {
      for (const std::wstring& tag : block.tags) cells.push_back(valueOf(attributeTagged(row, tag)));
    }
    info.fillRow(cells);
  }
  info.sourceMode = Plenk::kBlockTemplate;
}

Plenk::ErrorStatus BlockTemplateSource::writeRows(const ZynBomInfoObject& info) {
  const TaggedBlock block = rowBlock();
  if (block.name.empty()) return Plenk::kEmptyBlockName;
  if (info.hasAddedRows()) return Plenk::kInvalidInput;
  int key = 0;
  for (const Reference& row : sortBlockRefsByPosition(collectRowReferences(blockOf(sheet_), block.name))) {
    writeRow(row, block.tags, info, key++);
  }
  return Plenk::kOk;
}
