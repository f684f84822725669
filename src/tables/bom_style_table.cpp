/*
 * Lets callers read and change a bill-of-materials style held by the host: text colour, item
 * height, linetype, and the colour and weight of its ruled lines. The public methods are thin
 * calls on the host interface, obtained through reading<Interface> or writing<Interface>. Colours
 * and weights of the six line kinds pass through four local helpers, where a BomLine value tells
 * the host which line is meant. Total sizes, cell counts and captions have getters only.
 */
#include <platform/interfaces/bom_style.h>
#include <platform/interfaces/entity.h>
#include <zyndb/bom_style_table.h>

#include "src/core/line_weights.h"
#include "src/tables/style_color.h"
#include "src/tables/style_table.h"

ZYN_DEFINE_STYLE_TABLE(ZynDbBomStyleTable, Attach::kNo)
ZYN_DEFINE_STYLE_RECORD(ZynDbBomStyleTableRecord, "A7B11825-B974-4383-86ED-7CEA3CDF557C"_guid)
template class ZynDbTableOf<ZynDbBomStyleTableRecord>;

namespace {

using Plenk::ErrorStatus;
using ZynDb::LineWeight;
using Style = ZynDbBomStyleTableRecord;
using Interface = Style::Interface;

ZynCmColor readColor(const Style& style, BomLine line) {
  Ref<IKwColor> color;
  // The status is not looked at here. If the host supplies no object, the Ref stays null and
  // colorOf turns that into the default colour, so a failed read cannot be told from a line that
  // has that colour.
  reading<Interface>(style).call(&Interface::getLineColor, line, color.put());
  return colorOf(color);
}

ErrorStatus writeColor(Style& style, BomLine line, const ZynCmColor& color) {
  const auto target = writing<Interface>(style);
  const auto object = makeColorObject(color);
  // If no colour object can be made, the host is not called, the line keeps its colour and the
  // caller gets kNotAvailable.
  return object ? target.call(&Interface::setLineColor, line, object.get()) : Plenk::kNotAvailable;
}

LineWeight readWeight(const Style& style, BomLine line) {
  float millimetres = 0;
  long mode = 0;
  // The host fills in both outputs, but the mode is not used afterwards. The status has to be
  // checked, because after a failed call the width may still be the initial 0, which would be
  // matched as if it were a real width.
  const bool read = reading<Interface>(style).call(&Interface::getLineWeight, line, &millimetres, &mode) == Plenk::kOk;
  return read ? matchingWeight(millimetres) : ZynDb::kLineWeightNone;
}

ErrorStatus writeWeight(Style& style, BomLine line, LineWeight weight) {
  // The enum value crosses as a width, the reverse of matchingWeight in readWeight. The explicit
  // mode goes with it because the host call takes width and mode together.
  return writing<Interface>(style).call(&Interface::setLineWeight, line, widthOfStandardWeight(weight),
                                        kWeightModeExplicit);
}

}  // namespace

ZynDbBomStyleTableRecord::ZynDbBomStyleTableRecord(IKwZynObject* implementation) {
  bindOrCreate(implementation, MechanicalIndex::kBomStyleRecord, Attach::kNo);
}

double Style::itemHeight() const { return reading<Interface>(*this).value(&Interface::getItemHeight); }

// The status of the host call is dropped, so a caller who needs to know whether the height was
// taken must read it back.
void Style::setItemHeight(double height) { writing<Interface>(*this).call(&Interface::setItemHeight, height); }

ZynCmColor Style::txtColor() const { return colorOf(reading<Interface>(*this).object(&Interface::getTextColor)); }

// Unlike writeColor, this makes no test of the colour object: setObject receives what
// makeColorObject returned, null included.
ErrorStatus Style::setTxtColor(const ZynCmColor& color) {
  return writing<Interface>(*this).setObject(&Interface::setTextColor, makeColorObject(color));
}

ZynDbObjectId Style::linetypeObjectId() const { return reading<Interface>(*this).id(&Interface::getLinetype); }

void Style::setLinetypeObjectId(ZynDbObjectId linetype) {
  writing<Interface>(*this).setId(&Interface::setLinetype, linetype);
}

// A line's colour getter, colour setter, weight getter and weight setter must name the same
// BomLine, although their names differ in style. For example, headerInnerVLnColor and
// HdVerLnLineWeight both address kHeaderVertical, and verLnColor and BdVerLnLineWeight both
// address kBodyVertical.
ZynCmColor Style::headerLnColor() const { return readColor(*this, BomLine::kHeaderOuter); }
ZynCmColor Style::headerInnerVLnColor() const { return readColor(*this, BomLine::kHeaderVertical); }
ZynCmColor Style::headerInnerHLnColor() const { return readColor(*this, BomLine::kHeaderHorizontal); }
ZynCmColor Style::bdOuterLnColor() const { return readColor(*this, BomLine::kBodyOuter); }
ZynCmColor Style::verLnColor() const { return readColor(*this, BomLine::kBodyVertical); }
ZynCmColor Style::horLnColor() const { return readColor(*this, BomLine::kBodyHorizontal); }

ErrorStatus Style::setHeaderLnColor(const ZynCmColor& color) { return writeColor(*this, BomLine::kHeaderOuter, color); }
ErrorStatus Style::setHeaderInnerVLnColor(const ZynCmColor& color) {
  return writeColor(*this, BomLine::kHeaderVertical, color);
}
ErrorStatus Style::setHeaderInnerHLnColor(const ZynCmColor& color) {
  return writeColor(*this, BomLine::kHeaderHorizontal, color);
}
ErrorStatus Style::setBdOuterLnColor(const ZynCmColor& color) { return writeColor(*this, BomLine::kBodyOuter, color); }
ErrorStatus Style::setVerLnColor(const ZynCmColor& color) { return writeColor(*this, BomLine::kBodyVertical, color); }
ErrorStatus Style::setHorLnColor(const ZynCmColor& color) { return writeColor(*this, BomLine::kBodyHorizontal, color); }

// The weight getters give kLineWeightNone when the host call fails.
LineWeight Style::HdOuterLnLineWeight() const { return readWeight(*this, BomLine::kHeaderOuter); }
LineWeight Style::HdVerLnLineWeight() const { return readWeight(*this, BomLine::kHeaderVertical); }
LineWeight Style::HdHorLnLineWeight() const { return readWeight(*this, BomLine::kHeaderHorizontal); }
LineWeight Style::BdOuterLnLineWeight() const { return readWeight(*this, BomLine::kBodyOuter); }
LineWeight Style::BdVerLnLineWeight() const { return readWeight(*this, BomLine::kBodyVertical); }
LineWeight Style::BdHorLnLineWeight() const { return readWeight(*this, BomLine::kBodyHorizontal); }

ErrorStatus Style::setHdOuterLnLineWeight(LineWeight weight) {
  return writeWeight(*this, BomLine::kHeaderOuter, weight);
}
ErrorStatus Style::setHdVerLnLineWeight(LineWeight weight) {
  return writeWeight(*this, BomLine::kHeaderVertical, weight);
}
ErrorStatus Style::setHdHorLnLineWeight(LineWeight weight) {
  return writeWeight(*this, BomLine::kHeaderHorizontal, weight);
}
ErrorStatus Style::setBdOuterLnLineWeight(LineWeight weight) { return writeWeight(*this, BomLine::kBodyOuter, weight); }
ErrorStatus Style::setBdVerLnLineWeight(LineWeight weight) {
  return writeWeight(*this, BomLine::kBodyVertical, weight);
}
ErrorStatus Style::setBdHorLnLineWeight(LineWeight weight) {
  return writeWeight(*this, BomLine::kBodyHorizontal, weight);
}

double Style::totalWidth() const { return reading<Interface>(*this).value(&Interface::getTotalWidth); }

double Style::totalHeight() const { return reading<Interface>(*this).value(&Interface::getTotalHeight); }

int Style::headerCellNum() const { return reading<Interface>(*this).value(&Interface::getHeaderCellNum); }

int Style::tableCellNum() const { return reading<Interface>(*this).value(&Interface::getTableCellNum); }

wchar_t* Style::GetTableCellCaptionAt(int index) const {
  Ref<IKwBomStyleCell> cell;
  // The index goes to the host unchecked. If the host gives no cell, the Ref stays null and
  // fetchText is called with it.
  reading<Interface>(*this).call(&Interface::getTableCell, index, cell.put());
  // detach releases the text from its holder, so the caller owns the returned pointer.
  return fetchText(cell, &IKwBomStyleCell::getCaption).detach();
}
