#pragma once

#include <string>
#include <vector>

#include <platform/interfaces/sheet_template.h>
#include <platform/interfaces/tables.h>

#include "src/sheet/sheet_box.h"

// What a template is told of the sheet that it is applied to. The walks go through nested references, and pass over
// what is erased.

/// Null when the class is not there.
Ref<IKwSheetTemplate> createSheetTemplate();

/// The box around the block's entities, texts apart.
Ref<IKwGeExtents> getBlockExtents2d(const Ref<IKwDbBlockTableRecord>& block);

/// Adds the visible texts and the attribute values to the template, trimmed, unless they are empty.
void collectBlockTexts(const Ref<IKwDbBlockTableRecord>& block, IKwSheetTemplate& layout);

struct TemplateText {
  std::wstring contents;
  SheetBox box;
};

/// The texts that have been added, in order. None for a null template.
std::vector<TemplateText> textsOf(IKwSheetTemplate* layout);
