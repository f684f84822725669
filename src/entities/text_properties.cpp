#include "src/entities/text_properties.h"

#include <algorithm>
#include <array>
#include <iterator>

#include <platform/interfaces/text.h>
#include <platform/interfaces/text_style.h>
#include <zyndb/database.h>

#include "src/core/host.h"

namespace text_properties {
namespace {

long alignmentCode(ZynDb::TextHorzMode horizontal, ZynDb::TextVertMode vertical) {
  constexpr std::array kColumns = {ZynDb::kTextAtLeft, ZynDb::kTextAtCenter, ZynDb::kTextAtRight};
  constexpr std::array kRows = {ZynDb::kTextAtTop, ZynDb::kTextAtMiddle, ZynDb::kTextAtBottom};
  const auto column = std::ranges::find(kColumns, horizontal);
  const auto row = std::ranges::find(kRows, vertical);
  if (column == kColumns.end() || row == kRows.end()) return kAlignBottomRight;
  return (row - kRows.begin()) * std::ssize(kColumns) + (column - kColumns.begin());
}

ZynDbObjectId currentStyle() {
  const ZynDbDatabase* working = workingDatabaseWrapper();
  return working ? working->textstyle() : ZynDbObjectId();
}

}  // namespace

Plenk::ErrorStatus setStyle(ZynDbEntity& text, ZynDbObjectId style) {
  return writing<IKwDbText>(text, Plenk::kNotApplicable)
      .setId(&IKwDbText::setTextStyle, style.isNull() ? currentStyle() : style);
}

Plenk::ErrorStatus setModes(ZynDbEntity& text, ZynDb::TextHorzMode horizontal, ZynDb::TextVertMode vertical) {
  return writing<IKwDbText>(text, Plenk::kNotImplemented)
      .call(&IKwDbText::setAlignment, alignmentCode(horizontal, vertical));
}

}  // namespace text_properties
