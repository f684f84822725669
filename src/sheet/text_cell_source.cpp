#include "src/sheet/text_cell_source.h"

#include <algorithm>
#include <cstddef>

#include <platform/text/compare.h>

#include "src/core/creation.h"
#include "src/sheet/folded_text.h"
#include "src/sheet/ratio_text.h"
#include "src/sheet/sheet_objects.h"

namespace {

/// Both ways, in millimetres.
constexpr long kUsualTitleOffset = 5;

}  // namespace

TextCellSource::Measured TextCellSource::measure() {
  if (!template_) return {};
  const SheetBox box = SheetBox::of(getBlockExtents2d(blockOf(sheet_)));
  std::shared_ptr<const TakenTexts> taken;
  if (collectBlockTexts(blockOf(sheet_), *template_)) {
    taken = std::make_shared<TakenTexts>(LabelledTexts(blockOf(sheet_), cellSize()).taken());
  }

  long toTheLeft = 0;
  long upwards = 0;
  long unstated = 0;
  template_->getTitleOffset(&toTheLeft, &upwards, &unstated);
  if (unstated) toTheLeft = upwards = kUsualTitleOffset;

  // The title block's place depends on the scale, so the ratio is sought from the sheet's corner.
  template_->setBasePoint(box.right, box.bottom);
  const double found = statedOrShownScale();
  if (sheet_) template_->setSheetSize(box.width() / found, box.height() / found);
  template_->setBasePoint(box.right - found * toTheLeft, box.bottom + found * upwards);
  return {found, std::move(taken)};
}

double TextCellSource::statedOrShownScale() const {
  double stated = 1;
  long isStated = 0;
  template_.call(&IKwSheetTemplate::getScale, &stated, &isStated);
  if (isStated) return stated;

  std::vector<TemplateText> ratios = textsOf(template_.get());
  std::erase_if(ratios, [](const TemplateText& text) { return !looksLikeRatio(text.contents); });
  const TemplateText* nearest = nearestTo(basePoint(), ratios);
  return nearest ? scaleOfRatio(nearest->contents) : 1;
}

ZynGePoint3d TextCellSource::basePoint() const {
  ZynGePoint3d point;
  template_.call(&IKwSheetTemplate::getBasePoint, &point.x, &point.y);
  return point;
}

std::vector<TextCellSource::Cell> TextCellSource::titleCells() const {
  long blockWidth = 0;
  long blockHeight = 0;
  template_.call(&IKwSheetTemplate::getTitleBlockSize, &blockWidth, &blockHeight);
  const ZynGePoint3d origin = basePoint() - ZynGeVector3d(blockWidth * layoutScale_, 0, 0);

  std::vector<Cell> cells;
  for (long i = 0, count = template_.value(&IKwSheetTemplate::getTitleCellCount); i < count; ++i) {
    Bstr name;
    ZynGeVector3d corner;
    ZynGeVector3d size;
    template_->getTitleCell(i, name.put(), &corner.x, &corner.y, &size.x, &size.y);
    const ZynGePoint3d low = origin + corner * layoutScale_;
    const ZynGePoint3d high = origin + (corner + size) * layoutScale_;
    cells.push_back({name.str(), {low.x, low.y, high.x, high.y}});
  }
  return cells;
}

double TextCellSource::cellSize() const {
  std::vector<double> sizes;
  for (const Cell& cell : titleCells()) sizes.push_back(std::min(cell.box.width(), cell.box.height()));
  if (const std::optional<RowLayout> layout = rowLayout()) {
    for (const double width : layout->columnWidths) sizes.push_back(std::min(width, layout->rowHeight));
  }
  std::erase_if(sizes, [](double size) { return !(size > 0); });
  if (sizes.empty()) return 1;
  const auto middle = sizes.begin() + static_cast<std::ptrdiff_t>(sizes.size() / 2);
  std::ranges::nth_element(sizes, middle);
  return *middle;
}

std::wstring TextCellSource::contentsOf(const SheetBox& cell, const PlacedTexts& texts) {
  const TemplateText* text = texts.firstIn(cell);
  return text ? text->contents : L"";
}

void TextCellSource::readValues(ZynFTPInfoObject& info) const {
  if (info.kind != InfoKind::kTitle || !hasTexts_) return;
  const PlacedTexts texts(textsOf(template_.get()), cellSize());
  for (const Cell& cell : titleCells()) {
    info.append(cell.name, contentsOf(cell.box, texts));
    info.sourceMode = Plenk::kTextCellTemplate;
  }
}

Plenk::ErrorStatus TextCellSource::writeValues(const ZynFTPInfoObject& info) {
  if (info.kind != InfoKind::kTitle) return Plenk::kOk;
  if (!sheet_) return Plenk::kNoSheetData;
  if (!hasTexts_) return Plenk::kNotApplicable;
  Writing writing(blockOf(sheet_), cellSize(), textsOf(template_.get()), taken_.get());
  if (!writing.isComplete) return Plenk::kNotApplicable;
  const auto values = info.valuesByName();
  for (const Cell& cell : titleCells()) {
    const auto value = values.find(folded(cell.name));
    if (value == values.end()) continue;
    const TemplateText* old = writing.loaded.firstIn(cell.box);
    if (!zyn::equalsIgnoringCase(old ? old->contents : L"", *value->second)) {
      writeCell(cell.box, old, *value->second, writing);
    }
  }
  return Plenk::kOk;
}

TextCellSource::Writing::Writing(const Ref<IKwDbBlockTableRecord>& block, double side,
                                 const std::vector<TemplateText>& loaded, const TakenTexts* taken)
    : block(block), loaded(loaded, side), isComplete(!repeatsTooMuch(block)) {
  if (!isComplete) return;
  present.emplace(block, side);
  if (taken) takenPlaces = present->markTaken(*taken);
}

void TextCellSource::writeCell(const SheetBox& cell, const TemplateText* old, const std::wstring& value,
                               Writing& writing) const {
  LabelledTexts& present = *writing.present;
  // The cell's own text is the one that the template took down, or else one that has come since, as the text that an
  // earlier write has added.
  std::optional<LabelledTexts::Place> own;
  if (old && writing.loaded.indexOf(*old) < writing.takenPlaces.size()) {
    own = writing.takenPlaces[writing.loaded.indexOf(*old)];
  }
  if (own) {
    // Gone with a reference that an earlier write took apart, into pieces that hold no text in its place.
    own = present.current(*own);
    if (!own) return;
  } else {
    own = present.firstComeSinceIn(cell);
  }

  if (!own) {
    if (!value.empty()) addText(cell.center(), value, writing);
    return;
  }
  // Where the nearest text of the old value is the cell's own, and shows nowhere else, that rule holds.
  if (old && present.nearestByContent(old->contents, old->box.center()) == own && present.isShownOnce(*own)) {
    present.setTextNearPoint(nullptr, old->contents, value, old->box.center(), &cell);
    return;
  }
  if (present.labelOf(*own) == folded(value)) return;
  own = present.ownCopyOf(*own);
  if (own) present.setText(*own, value, &cell);
}

void TextCellSource::addText(const ZynGePoint3d& center, const std::wstring& value, Writing& writing) const {
  const auto entities = query<IKwDbContainer>(writing.block);
  const auto text = createTextImpl();
  if (!entities || !text) return;

  if (const TemplateText* neighbour = writing.loaded.nearestTo(center)) {
    writing.present->setTextNearPoint(text.get(), neighbour->contents, L"", neighbour->box.center());
  }
  text->setAlignment(kAlignMiddleCenter);
  text->setTextHeight(fetchValue(text, &IKwDbText::getTextHeight) * layoutScale_);
  text->setContents(Bstr(value).get());
  text->setPosition(makePointObject(center).get());
  entities->append(query<IKwDbObject>(text).get(), 0);
  writing.present->add(text);
}
