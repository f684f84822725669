// The parts list as texts in the cells of a template.

#include <algorithm>
#include <cmath>

#include <platform/text/compare.h>

#include "src/sheet/sheet_objects.h"
#include "src/sheet/text_cell_source.h"

namespace {

/// A template whose table is narrower has no parts list.
constexpr double kLeastTableWidth = 1e-6;

}  // namespace

std::vector<TextCellSource::Column> TextCellSource::partsColumns() const {
  std::vector<Column> columns;
  for (long i = 0, count = template_.value(&IKwSheetTemplate::getBomColumnCount); i < count; ++i) {
    Bstr name;
    double width = 0;
    template_->getBomColumn(i, name.put(), &width);
    columns.push_back({name.str(), width});
  }
  return columns;
}

std::optional<RowLayout> TextCellSource::rowLayout() const {
  const std::vector<Column> columns = partsColumns();
  const double tableWidth = template_.value(&IKwSheetTemplate::getBomTableWidth);
  if (columns.empty() || std::abs(tableWidth) < kLeastTableWidth) return std::nullopt;

  long titleWidth = 0;
  long titleHeight = 0;
  double headerHeight = 0;
  double rowHeight = 0;
  template_->getTitleBlockSize(&titleWidth, &titleHeight);
  template_->getBomRowHeights(&headerHeight, &rowHeight);
  RowLayout layout{.basePoint = basePoint(),
                   .titleWidth = static_cast<double>(titleWidth) * layoutScale_,
                   .titleHeight = static_cast<double>(titleHeight) * layoutScale_,
                   .tableWidth = tableWidth * layoutScale_,
                   .headerHeight = headerHeight * layoutScale_,
                   .rowHeight = rowHeight * layoutScale_,
                   .repeatsHeader = template_.value(&IKwSheetTemplate::getBomFlag) != 0};
  for (const Column& column : columns) layout.columnWidths.push_back(column.width * layoutScale_);
  return layout;
}

void TextCellSource::transferBomRows(const PlacedTexts& texts, const RowTransfer& transferBomRow) const {
  const std::optional<RowLayout> layout = rowLayout();
  if (!layout) return;
  walkRows(*layout, blockOf(sheet_), [&](const RowCells& cells) {
    ZynBomInfoObject::Cells values;
    for (const SheetBox& cell : cells) values.push_back(contentsOf(cell, texts));
    const bool isPresent = !std::ranges::all_of(values, [](const std::wstring& value) { return value.empty(); });
    if (isPresent) transferBomRow(cells, values);
    return isPresent;
  });
}

void TextCellSource::readRows(ZynBomInfoObject& info) const {
  if (!hasTexts_) return;
  for (const Column& column : partsColumns()) info.appendHeader(info.getColCount(), column.name.c_str());
  const PlacedTexts texts(textsOf(template_.get()), cellSize());
  transferBomRows(texts, [&](const RowCells&, const ZynBomInfoObject::Cells& values) { info.fillRow(values); });
}

Plenk::ErrorStatus TextCellSource::writeRows(const ZynBomInfoObject& info) {
  if (info.hasAddedRows()) return Plenk::kInvalidInput;
  if (!hasTexts_) return Plenk::kNotApplicable;
  Writing writing(blockOf(sheet_), cellSize(), textsOf(template_.get()), taken_.get());
  if (!writing.isComplete) return Plenk::kNotApplicable;

  // The rows that are left close up: each place takes the next of them, and the places above the last are emptied.
  std::vector<const ZynBomInfoObject::Cells*> left;
  for (const auto& [key, cells] : info.rows()) left.push_back(&cells);
  std::size_t place = 0;
  transferBomRows(writing.loaded, [&](const RowCells& cells, const ZynBomInfoObject::Cells& values) {
    const ZynBomInfoObject::Cells* row = place < left.size() ? left[place] : nullptr;
    for (std::size_t column = 0; column < cells.size(); ++column) {
      const std::wstring value = row && column < row->size() ? (*row)[column] : L"";
      if (!zyn::equalsIgnoringCase(values[column], value)) writeEveryText(cells[column], value, writing);
    }
    ++place;
  });
  return Plenk::kOk;
}

void TextCellSource::writeEveryText(const SheetBox& cell, const std::wstring& value, Writing& writing) const {
  const std::vector<const TemplateText*> inside = writing.loaded.allIn(cell);
  if (inside.empty()) return writeCell(cell, nullptr, value, writing);
  for (const TemplateText* old : inside) {
    if (!zyn::equalsIgnoringCase(old->contents, value)) writeCell(cell, old, value, writing);
  }
}
