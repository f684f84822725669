#include <zyndb/geometric_tolerance.h>

#include "src/core/creation.h"
#include "src/dimensions/symbol_style.h"
#include "src/dimensions/text_copies.h"

namespace {

using GeoTol = IKwDbDimGeoTol;
using Row = IKwGeoTolItem;

constexpr unsigned kMostRows = 3;

Ref<Row> buildGeoTolItem(const _TAG_ZYNGEOTOLITEM& record) {
  const Access<Row> row(createGeoTolItem(), Plenk::kNotAvailable);
  row.call(&Row::setField1, record.characteristic);
  row.setText(&Row::setField8, record.firstRemark);
  row.setText(&Row::setField9, record.secondRemark);
  row.setText(&Row::setField10, record.thirdRemark);
  row.setText(&Row::setField4, record.thirdTolerance);
  row.setText(&Row::setField7, record.tertiaryDatum);
  row.setText(&Row::setField3, record.secondTolerance);
  row.setText(&Row::setField6, record.secondaryDatum);
  row.setText(&Row::setField2, record.tolerance);
  row.setText(&Row::setField5, record.primaryDatum);
  return row.get();
}

}  // namespace

ZYN_DEFINE_CLASS(ZynDbDimGeoTol, ZynDbEntity, "9B79570D-4D57-4286-8105-AB9CE81C7F6C"_guid)

ZynDbDimGeoTol::ZynDbDimGeoTol(IKwZynObject* implementation) { bindOrCreate(implementation, ClassIndex::kGeoTol); }

ZynDbDimGeoTol::ZynDbDimGeoTol(const _TAG_ZYNGEOTOLITEM& firstRow, const ZynGePoint3d& start,
                               const ZynArray<ZynGePoint3d>& leaderPoints, short direction, ZynDbObjectId style)
    : ZynDbDimGeoTol() {
  constructPointing(unchecked<GeoTol>(*this), style, currentGeoTolStyle, {start, leaderPoints, direction},
                    &GeoTol::setRows, createGeoTolItemList, [&] { return buildGeoTolItem(firstRow); });
}

Plenk::ErrorStatus ZynDbDimGeoTol::addGeoTolItem(const _TAG_ZYNGEOTOLITEM& row) {
  const auto rows = writing<GeoTol>(*this).object(&GeoTol::getRows);
  if (!rows || fetchValue(rows, &IKwGeoTolItemList::getCount) >= kMostRows) return Plenk::kNotAvailable;
  return succeeded(rows->append(buildGeoTolItem(row).get(), 0)) ? Plenk::kOk : Plenk::kNotAvailable;
}

wchar_t* ZynDbDimGeoTol::topNote() const {
  return newTextUnlessEmpty(reading<GeoTol>(*this).text(&GeoTol::getTopNote).view());
}

Plenk::ErrorStatus ZynDbDimGeoTol::setTopNote(const wchar_t* text) {
  return writing<GeoTol>(*this).setText(&GeoTol::setTopNote, text);
}

wchar_t* ZynDbDimGeoTol::bottomNote() const {
  return newTextUnlessEmpty(reading<GeoTol>(*this).text(&GeoTol::getBottomNote).view());
}

Plenk::ErrorStatus ZynDbDimGeoTol::setBottomNote(const wchar_t* text) {
  return writing<GeoTol>(*this).setText(&GeoTol::setBottomNote, text);
}

bool ZynDbDimGeoTol::allRoundSymbol() const { return reading<GeoTol>(*this).flag(&GeoTol::getAllRoundSymbol, true); }

Plenk::ErrorStatus ZynDbDimGeoTol::setAllRoundSymbol(bool on) {
  return writing<GeoTol>(*this).setFlag(&GeoTol::setAllRoundSymbol, on);
}

short ZynDbDimGeoTol::direction() const { return reading<GeoTol>(*this).value(&GeoTol::getDirection); }

Plenk::ErrorStatus ZynDbDimGeoTol::setDirection(short direction) {
  return writing<GeoTol>(*this).call(&GeoTol::setDirection, direction);
}
