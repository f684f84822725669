#include "src/sheet/labelled_texts.h"

#include <utility>

#include <platform/interfaces/text_style.h>
#include <platform/text/compare.h>

#include "src/entities/graphics.h"
#include "src/sheet/block_path.h"
#include "src/sheet/folded_text.h"
#include "src/sheet/sheet_objects.h"

namespace {

void copySettings(const Ref<IKwDbText>& from, IKwDbText& to) {
  to.setAlignment(fetchValue(from, &IKwDbText::getAlignment));
  to.setBackgroundFill(fetchValue(from, &IKwDbText::getBackgroundFill));
  to.setLayoutSetting(fetchValue(from, &IKwDbText::getLayoutSetting));
  to.setTextStyle(fetch(from, &IKwDbText::getStyleObject).get());
}

}  // namespace

LabelledTexts::LabelledTexts(const Ref<IKwDbBlockTableRecord>& block, double side) : side_(side) { walk({block}, {}); }

void LabelledTexts::walk(const BlockPath& path, const std::vector<Reference>& way) {
  for (const auto& entity : liveItems<IKwDbEntity>(path.block)) {
    if (!path.shows(entity)) continue;
    if (const auto text = query<IKwDbText>(entity)) {
      take({.text = text, .way = way});
    } else if (const Reference reference = query<IKwDbBlockReference>(entity)) {
      if (const auto inner = path.into(reference)) {
        std::vector<Reference> deeper{reference};
        deeper.insert(deeper.end(), way.begin(), way.end());
        walk(*inner, deeper);
      }
      for (const auto& attribute : attributesOf(reference)) {
        take({.text = query<IKwDbText>(attribute), .attribute = attribute, .way = way});
      }
    }
  }
}

void LabelledTexts::take(Found found) {
  if (!found.text) return;
  const std::size_t place = found_.size();
  placesOf_[query<IUnknown>(found.text).get()].push_back(place);
  found_.push_back(std::move(found));
  file(place);
}

void LabelledTexts::file(std::size_t place) {
  Found& found = found_[place];
  const std::wstring contents =
      found.attribute ? valueOf(found.attribute) : fetchText(found.text, &IKwDbText::getContents).str();
  found.label = folded(zyn::trimmed(contents));
  if (found.label.empty()) return;
  Saying& saying = byLabel_[found.label];
  saying.places.insert(place);
  if (saying.centers) saying.centers->add({place, centerOf(place)});
}

void LabelledTexts::unfile(std::size_t place) {
  const Found& found = found_[place];
  if (found.label.empty()) return;
  Saying& saying = byLabel_[found.label];
  saying.places.erase(place);
  if (saying.centers) saying.centers->remove({place, centerOf(place)});
}

ZynGePoint3d LabelledTexts::centerOf(std::size_t index) {
  Found& found = found_[index];
  if (!found.box) {
    const auto box = fetch(found.text, &IKwDbText::getBoundingBox);
    for (const Reference& reference : found.way) place(box, reference);
    found.box = SheetBox::of(box);
  }
  return found.box->center();
}

std::optional<std::size_t> LabelledTexts::nearest(std::wstring_view label, const ZynGePoint3d& point) {
  const auto found = byLabel_.find(folded(label));
  if (found == byLabel_.end()) return std::nullopt;
  Saying& saying = found->second;
  if (!saying.centers) {
    std::vector<PointGrid::Point> centers;
    for (const std::size_t place : saying.places) centers.push_back({place, centerOf(place)});
    saying.centers.emplace(centers, side_);
  }
  // Of equally near ones, the first in the walk.
  return saying.centers->nearest(point);
}

void LabelledTexts::setNearPoint(std::wstring_view label, std::wstring_view value, const ZynGePoint3d& point) {
  const std::optional<std::size_t> chosen = nearest(label, point);
  if (!chosen) return;
  const Ref<IKwDbText> text = found_[*chosen].text;
  text->setContents(Bstr(value).get());
  updateGraphics(text);

  // Wherever the walk finds that text, it now says the value, and its box may have grown.
  for (const std::size_t place : placesOf_[query<IUnknown>(text).get()]) {
    unfile(place);
    found_[place].box.reset();
    file(place);
  }
}

void LabelledTexts::copyNearPoint(IKwDbText& newText, std::wstring_view label, const ZynGePoint3d& point) {
  const std::optional<std::size_t> chosen = nearest(label, point);
  if (!chosen) return;
  copySettings(found_[*chosen].text, newText);
  notifyChange(found_[*chosen].text);
}

void LabelledTexts::add(const Ref<IKwDbText>& text) { take({.text = text}); }
