#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "src/sheet/measuring.h"
#include "src/sheet/row_walk.h"
#include "src/sheet/template_source.h"

/// The plain texts that lie in the cells of a template, as they were when it was loaded.
class TextCellSource final : public TemplateSource {
 public:
  /// The cells are laid out at `layoutScale`.
  TextCellSource(Ref<IKwDbPaperTableRecord> sheet, Ref<IKwSheetTemplate> layout, double layoutScale)
      : TemplateSource(std::move(sheet), std::move(layout)), layoutScale_(layoutScale) {}

  /// Gives the template, which has just been loaded, the sheet's texts, its size and the title block's base point.
  /// Answers the scale that it found.
  double measure();

  std::optional<double> scale() const override { return statedOrShownScale(); }
  void readValues(ZynFTPInfoObject& info) const override;
  Plenk::ErrorStatus writeValues(const ZynFTPInfoObject& info) override;
  void readRows(ZynBomInfoObject& info) const override;
  Plenk::ErrorStatus writeRows(const ZynBomInfoObject& info) override;

 private:
  struct Cell {
    std::wstring name;
    SheetBox box;
  };
  struct Column {
    std::wstring name;
    double width;
  };
  using Texts = std::vector<TemplateText>;
  using RowTransfer = std::function<void(const RowCells& cells, const ZynBomInfoObject::Cells& values)>;

  double statedOrShownScale() const;
  ZynGePoint3d basePoint() const;
  std::vector<Cell> titleCells() const;
  /// The first whose centre lies in the cell, or null.
  static const TemplateText* textIn(const SheetBox& cell, const Texts& texts);
  static std::wstring contentsOf(const SheetBox& cell, const Texts& texts);
  /// The template's texts say which cells have been changed, but these are the ones to write to. Else a second write
  /// would add its texts again, and take other cells' texts for those that the first has replaced.
  Texts presentTexts() const;
  void writeCell(const SheetBox& cell, const std::wstring& value, const Texts& texts);
  void addText(const ZynGePoint3d& center, const std::wstring& value, const Texts& texts);

  std::vector<Column> partsColumns() const;
  /// None when the template has no parts list.
  std::optional<RowLayout> rowLayout() const;
  /// For each row of the parts list that has a text, in order.
  void transferBomRows(const RowTransfer& transferBomRow) const;
  void writeEveryText(const SheetBox& cell, const std::wstring& value, const Texts& texts);

  const double layoutScale_;
};
