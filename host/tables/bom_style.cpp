/*
 * Implements the parts list style: fixed columns, and lines whose colour, width and weight mode
 * can be changed. Setters build a new value and pass it to `change`, while colours cross the
 * interface as objects and are kept as words.
 */
#include "host/tables/bom_style.h"

#include <string>
#include <utility>

#include "host/tables/style_color.h"

namespace zynhost {
namespace {

class CaptionCell final : public Component<IKwBomStyleCell> {
 public:
  explicit CaptionCell(const wchar_t* caption) : caption_(caption) {}

  HRESULT getCaption(BSTR* out) override { return answer(caption_, out); }

 private:
  std::wstring caption_;
};

}  // namespace

double BomStyle::totalWidth() {
  double width = 0;
  // With the present columns this gives 11 + 32 + 38 + 11 + 28 + 19 + 19 + 22 = 180.
  for (const Column& column : kColumns) width += column.width;
  return width;
}

BomStyle::BomStyle() {
  // Only the lines between the rows are thin.
  for (Line& each : lines_) each.width = kSecondDefaultLineWidth;
  // Has to follow the loop, which would overwrite it.
  lineAt(BomLine::kBodyHorizontal).width = kDefaultLineWidth;
}

void BomStyle::fields(Archive& archive) {
  SymbolStyle::fields(archive);
  archive(itemHeight_, textColorWord_, lines_, linetype_);
}

HRESULT BomStyle::getTextColor(IKwColor** out) { return handOut(colorOfEntityWord(textColorWord_), out); }

HRESULT BomStyle::getLineColor(BomLine which, IKwColor** out) {
  return handOut(colorOfEntityWord(line(which).colorWord), out);
}

HRESULT BomStyle::changeColor(std::uint32_t& word, IKwColor* color) {
  return color ? change(word, entityWordOf(color)) : E_INVALIDARG;
}

HRESULT BomStyle::getLineWeight(BomLine which, float* millimetres, long* mode) {
  *millimetres = line(which).width;
  return answer(line(which).weightMode, mode);
}

HRESULT BomStyle::setLineWeight(BomLine which, float millimetres, long mode) {
  // The whole line is replaced in one change, so its present colour is carried over.
  return change(lineAt(which), {line(which).colorWord, millimetres, static_cast<std::uint8_t>(mode)});
}

HRESULT BomStyle::getTableCell(int column, IKwBomStyleCell** out) {
  *out = nullptr;
  // Compares by value although the signs of the types differ: 7 is the last valid column, 8 is
  // refused.
  if (column < 0 || std::cmp_greater_equal(column, kColumns.size())) return E_INVALIDARG;
  return handOut(makeComponent<CaptionCell>(kColumns[column].caption), out);
}

}  // namespace zynhost
