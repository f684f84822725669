#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include <platform/geometry/color_word.h>
#include <platform/interfaces/bom_style.h>
#include <platform/interfaces/entity.h>

#include "host/tables/layer.h"
#include "host/tables/linetype.h"
#include "host/tables/symbol_styles.h"

namespace zynhost {

/// The style of a parts list. Lengths are millimetres of paper. Colours are an entity's words, with red in the low
/// byte, and "by block" is the parts list's own colour.
class BomStyle final : public SymbolStyle<IKwDbBomStyleTableRecord, TableId::kBomStyles> {
 public:
  struct Column {
    const wchar_t* caption;
    double width;
  };

  struct Line {
    void fields(Archive& archive) { archive(colorWord, width, weightMode); }

    std::uint32_t colorWord = zyn::kColorByBlock;
    float width = kDefaultLineWidth;
    std::uint8_t weightMode = kWeightModeExplicit;
  };

  /// From left to right. No operation changes them.
  static constexpr std::array<Column, 8> kColumns = {{
      {L"No.", 11},
      {L"Code", 32},
      {L"Name", 38},
      {L"Qty", 11},
      {L"Material", 28},
      {L"Unit weight", 19},
      {L"Total weight", 19},
      {L"Remark", 22},
  }};
  /// The column that holds the part numbers.
  static constexpr int kIndexColumn = 0;
  /// Room for captions of two lines.
  static constexpr double kHeaderHeight = 14;
  static double totalWidth();

  BomStyle();
  void fields(Archive& archive) override;

  /// As it was given: it may be negative or not finite.
  double itemHeight() const { return itemHeight_; }
  std::uint32_t textColorWord() const { return textColorWord_; }
  const Line& line(BomLine which) const { return lines_.at(static_cast<std::size_t>(which)); }
  /// Null stands for the parts list's own.
  const Linetype* linetype() const { return linetype_.get(); }

  HRESULT getItemHeight(double* out) override { return answer(itemHeight_, out); }
  HRESULT setItemHeight(double height) override { return change(itemHeight_, height); }
  HRESULT getTextColor(IKwColor** out) override;
  HRESULT setTextColor(IKwColor* color) override { return changeColor(textColorWord_, color); }
  HRESULT getLineColor(BomLine which, IKwColor** out) override;
  HRESULT setLineColor(BomLine which, IKwColor* color) override { return changeColor(lineAt(which).colorWord, color); }
  HRESULT getLineWeight(BomLine which, float* millimetres, long* mode) override;
  HRESULT setLineWeight(BomLine which, float millimetres, long mode) override;
  HRESULT getLinetype(IKwDbLinetypeTableRecord** out) override { return handOut(linetype_, out); }
  HRESULT setLinetype(IKwDbLinetypeTableRecord* linetype) override { return relink(linetype_, linetype); }

  HRESULT getTotalWidth(double* out) override { return answer(totalWidth(), out); }
  HRESULT getTotalHeight(double* out) override { return answer(kHeaderHeight + itemHeight_, out); }
  HRESULT getHeaderCellNum(int* out) override { return getTableCellNum(out); }
  HRESULT getTableCellNum(int* out) override { return answer(static_cast<int>(kColumns.size()), out); }
  HRESULT getTableCell(int column, IKwBomStyleCell** out) override;

 private:
  Line& lineAt(BomLine which) { return lines_.at(static_cast<std::size_t>(which)); }
  HRESULT changeColor(std::uint32_t& word, IKwColor* color);

  double itemHeight_ = 7;
  std::uint32_t textColorWord_ = zyn::kColorByBlock;
  std::array<Line, kBomLineCount> lines_;
  Link<Linetype> linetype_;
};

}  // namespace zynhost
