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

/// The box around the block's entities, texts apart. Each block within is measured once.
Ref<IKwGeExtents> getBlockExtents2d(const Ref<IKwDbBlockTableRecord>& block);

/// A few blocks that each hold the next several times can repeat more entities than a walk through them could meet in
/// any time, so a walk that meets each of them where it stands is not made beyond this many, as a reference whose
/// blocks repeat more is not drawn.
inline constexpr double kMostRepeated = 10'000'000;

/// Whether the visible entities and the attributes that a walk through the block and the references in it meets, at
/// any depth, are more than `kMostRepeated`. It looks at each block about once.
bool repeatsTooMuch(const Ref<IKwDbBlockTableRecord>& block);

/// Adds the visible texts and the attribute values to the template, trimmed, unless they are empty. Adds none, and
/// answers false, when the block repeats too much.
bool collectBlockTexts(const Ref<IKwDbBlockTableRecord>& block, IKwSheetTemplate& layout);

struct TemplateText {
  std::wstring contents;
  SheetBox box;
};

/// The texts that have been added, in order. None for a null template.
std::vector<TemplateText> textsOf(IKwSheetTemplate* layout);
