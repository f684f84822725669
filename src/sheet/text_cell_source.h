#pragma once

#include <functional>
#include <memory>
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
    /// Null when the template was not given the sheet's texts.
    std::shared_ptr<const TakenTexts> taken;
  };

  /// The cells are laid out at `layoutScale`. `taken` tells where the template's texts came from, if that is known.
  TextCellSource(Ref<IKwDbPaperTableRecord> sheet, Ref<IKwSheetTemplate> layout, double layoutScale,
                 bool hasTexts = true, std::shared_ptr<const TakenTexts> taken = nullptr)
      : TemplateSource(std::move(sheet), std::move(layout)),
        layoutScale_(layoutScale),
        hasTexts_(hasTexts),
        taken_(std::move(taken)) {}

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
  /// What a write of cells goes by. The template's texts say what the cells showed, and the texts that it took down
  /// are those to write to. Each cell's own text is changed, and none that shows elsewhere; a text of a block that is
  /// shown in other places too is first made the cell's own.
  struct Writing {
    Writing(const Ref<IKwDbBlockTableRecord>& block, double side, const std::vector<TemplateText>& loaded,
            const TakenTexts* taken);

    Ref<IKwDbBlockTableRecord> block;
    /// As the template took them down.
    PlacedTexts loaded;
    /// Whether the block's texts could be walked; none are otherwise.
    bool isComplete = false;
    std::optional<LabelledTexts> present;
    /// Where each of the loaded ones is now, if that is known.
    std::vector<std::optional<LabelledTexts::Place>> takenPlaces;
  };

  double statedOrShownScale() const;
  ZynGePoint3d basePoint() const;
  std::vector<Cell> titleCells() const;
  /// About the size of a cell of the title block or the parts list, by which texts are sorted into squares.
  double cellSize() const;
  static std::wstring contentsOf(const SheetBox& cell, const PlacedTexts& texts);
  /// `old` is the one of the loaded texts, lying in the cell, that is to get the value; none for an empty cell.
  void writeCell(const SheetBox& cell, const TemplateText* old, const std::wstring& value, Writing& writing) const;
  void addText(const ZynGePoint3d& center, const std::wstring& value, Writing& writing) const;

  std::vector<Column> partsColumns() const;
  /// None when the template has no parts list.
  std::optional<RowLayout> rowLayout() const;
  /// For each row of the parts list that has one of the texts, in order.
  void transferBomRows(const PlacedTexts& texts, const RowTransfer& transferBomRow) const;
  void writeEveryText(const SheetBox& cell, const std::wstring& value, Writing& writing) const;

  const double layoutScale_;
  const bool hasTexts_;
  const std::shared_ptr<const TakenTexts> taken_;
};
