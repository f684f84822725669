// The attribute definitions of a sheet's title block.

#include <string>

#include <zyndb/attribute.h>
#include <zyndb/paper_table_record.h>

#include "src/core/access.h"
#include "src/core/lookup.h"
#include "src/entities/graphics.h"
#include "src/sheet/references.h"
#include "src/sheet/sheet_objects.h"

namespace {

using Definition = IKwDbAttributeDefinition;

auto definitionsOf(const Reference& reference) {
  return listItems<Definition>(fetch(blockOf(reference), &IKwDbBlockTableRecord::getAttributeDefinitions));
}

}  // namespace

void ZynDbPaperTableRecord::getTitleAttributeDefineByName(const wchar_t* tag, ZynDbAttributeDefinition* definition) {
  if (!definition) return;
  for (const auto& found : definitionsOf(titleOf(getCurrentPaperInfo()))) {
    if (!isNamed(tagOf(found), tag)) continue;
    definition->setTag(tagOf(found).c_str());
    definition->setPrompt(fetchText(found, &Definition::getPrompt).get());
    definition->setLockPositionInBlock(fetchValue(found, &Definition::getLockPosition) == VARIANT_TRUE);
    return;
  }
}

void ZynDbPaperTableRecord::setTitleAttributeDefineByName(const wchar_t* tag, ZynDbAttributeDefinition& definition) {
  if (checkChange(*this) != Plenk::kOk) return;
  const Reference title = titleOf(getCurrentPaperInfo());
  if (!blockOf(title) || !hasAttributes(title)) return;

  const auto given = reading<Definition>(definition);
  const Bstr newTag = given.text(&Definition::getTag);
  const Bstr prompt = given.text(&Definition::getPrompt);
  const VARIANT_BOOL locked = toVariantBool(definition.lockPositionInBlock());
  const auto retag = [&](IKwDbTaggedText& text) {
    if (!isNamed(tagOf(&text), tag)) return false;
    text.setTag(newTag.get());
    text.setLockPosition(locked);
    return true;
  };

  for (const auto& own : definitionsOf(title)) {
    if (retag(*own)) own->setPrompt(prompt.get());
  }
  for (const auto& attribute : attributesOf(title)) retag(*attribute);
  updateGraphics(title);
}
