#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "src/sheet/labelled_texts.h"
#include "src/sheet/measuring.h"
#include "src/sheet/placed_texts.h"
#include "src/sheet/row_walk.h"
#include "src/sheet/template_source.h"

/// The plain texts that lie in the cells of a template, as they were when it was loaded. Of a sheet that repeated too
/// much for its texts to be taken down, the values read as none, and a write answers `kNotApplicable`; so does a write
/// to a sheet that has come to repeat too much since.
class TextCellSource final : public TemplateSource {
 public:
  struct Measured {
    double scale = 1;
    /// Whether the template was given the sheet's texts.
    bool hasTexts = true;
  };

  /// The cells are laid out at `layoutScale`.
  TextCellSource(Ref<IKwDbPaperTableRecord> sheet, Ref<IKwSheetTemplate> layout, double layoutScale,
                 bool hasTexts = true)
      : TemplateSource(std::move(sheet), std::move(layout)), layoutScale_(layoutScale), hasTexts_(hasTexts) {}

  /// Gives the template, which has just been loaded, the sheet's texts, its size and the title block's base point.
  Measured measure();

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
  using RowTransfer = std::function<void(const RowCells& cells, const ZynBomInfoObject::Cells& values)>;
  /// What a write of cells goes by. The template's texts say which cells have been changed, but the present ones are
  /// those to write to. Else a second write would add its texts again, and take other cells' texts for those that the
  /// first has replaced.
  struct Writing {
    Writing(const Ref<IKwDbBlockTableRecord>& block, double side);

    /// Found when first needed.
    LabelledTexts& labelled();

    Ref<IKwDbBlockTableRecord> block;
    double side;
    /// Whether the block's texts could be taken down.
    bool isComplete = false;
    PlacedTexts present;
    std::optional<LabelledTexts> labelledTexts;
  };

  double statedOrShownScale() const;
  ZynGePoint3d basePoint() const;
  std::vector<Cell> titleCells() const;
  /// About the size of a cell of the title block or the parts list, by which texts are sorted into squares.
  double cellSize() const;
  static std::wstring contentsOf(const SheetBox& cell, const PlacedTexts& texts);
  void writeCell(const SheetBox& cell, const std::wstring& value, Writing& writing) const;
  static void replaceText(const TemplateText& old, const std::wstring& value, Writing& writing);
  void addText(const ZynGePoint3d& center, const std::wstring& value, Writing& writing) const;

  std::vector<Column> partsColumns() const;
  /// None when the template has no parts list.
  std::optional<RowLayout> rowLayout() const;
  /// For each row of the parts list that has a text, in order.
  void transferBomRows(const RowTransfer& transferBomRow) const;
  void writeEveryText(const SheetBox& cell, const std::wstring& value, Writing& writing) const;

  const double layoutScale_;
  const bool hasTexts_;
};
