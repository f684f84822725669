#include "src/sheet/labelled_texts.h"

#include <utility>

#include <platform/interfaces/text_style.h>
#include <platform/text/compare.h>

#include "src/entities/graphics.h"
#include "src/sheet/block_path.h"
#include "src/sheet/sheet_objects.h"

namespace {

using Match = std::pair<Ref<IKwDbText>, Ref<IKwGeExtents>>;

std::vector<Match> findMatches(const BlockPath& path, std::wstring_view label) {
  std::vector<Match> matches;
  const auto consider = [&](const Ref<IKwDbText>& text, std::wstring_view contents) {
    if (!text || !zyn::equalsIgnoringCase(zyn::trimmed(contents), label)) return;
    matches.emplace_back(text, fetch(text, &IKwDbText::getBoundingBox));
  };

  for (const auto& entity : liveItems<IKwDbEntity>(path.block)) {
    if (!path.shows(entity)) continue;
    if (const auto text = query<IKwDbText>(entity)) {
      consider(text, fetchText(text, &IKwDbText::getContents).view());
    } else if (const Reference reference = query<IKwDbBlockReference>(entity)) {
      const auto inner = path.into(reference);
      for (const Match& match : inner ? findMatches(*inner, label) : std::vector<Match>()) {
        place(matches.emplace_back(match).second, reference);
      }
      for (const auto& attribute : attributesOf(reference)) consider(query<IKwDbText>(attribute), valueOf(attribute));
    }
  }
  return matches;
}

void copySettings(const Ref<IKwDbText>& from, IKwDbText& to) {
  to.setAlignment(fetchValue(from, &IKwDbText::getAlignment));
  to.setBackgroundFill(fetchValue(from, &IKwDbText::getBackgroundFill));
  to.setLayoutSetting(fetchValue(from, &IKwDbText::getLayoutSetting));
  to.setTextStyle(fetch(from, &IKwDbText::getStyleObject).get());
}

}  // namespace

std::vector<FoundText> findTextsByContent(const Ref<IKwDbBlockTableRecord>& block, std::wstring_view label) {
  std::vector<FoundText> found;
  if (label.empty()) return found;
  for (const auto& [text, box] : findMatches({block}, label)) found.push_back({text, SheetBox::of(box)});
  return found;
}

void setTextNearPoint(const Ref<IKwDbBlockTableRecord>& block, IKwDbText* newText, std::wstring_view label,
                      std::wstring_view value, const ZynGePoint3d& point) {
  const std::vector<FoundText> candidates = findTextsByContent(block, label);
  const FoundText* chosen = nearestTo(point, candidates);
  if (!chosen) return;
  if (newText) {
    copySettings(chosen->text, *newText);
    notifyChange(chosen->text);
  } else {
    chosen->text->setContents(Bstr(value).get());
    updateGraphics(chosen->text);
  }
}
