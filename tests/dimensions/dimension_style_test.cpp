// A dimension's style, overrides and tolerance, and the text that they make.

#include <limits>
#include <numbers>
#include <tuple>
#include <utility>

#include <zyndb/angular_dimension.h>
#include <zyndb/dim_tolerance.h>
#include <zyndb/host_services.h>
#include <zyndb/linear_dimension.h>
#include <zyndb/paper_table.h>
#include <zyndb/paper_table_record.h>
#include <zyndb/text_style_table.h>
#include <zyndb/transactions.h>

#include "tests/dimensions/dimension_test.h"

namespace {

using Style = ZynDbDimStyleTableRecord;

ZynDbAlignedDimension tenLong(ZynDbObjectId style = {}) { return {{}, {10, 0, 0}, {0, 8, 0}, nullptr, style}; }

// The buffer starts out full of 'x', so that a missing zero at the end shows up as extra letters
// in the result.
std::wstring formatted(const ZynDbDimension& dimension, double value) {
  std::vector<wchar_t> buffer(ZynDbDimension::kFormatBufferSize, L'x');
  EXPECT_EQ(dimension.formatMeasurement(buffer.data(), value), kOk);
  return buffer.data();
}

// The dimension hands out an object that the caller frees. The result is null if there is no
// tolerance or if it is of another kind than T.
template <class T>
std::unique_ptr<T> toleranceOf(const ZynDbDimension& dimension) {
  return std::unique_ptr<T>(dynamic_cast<T*>(dimension.dimensionTolerance()));
}

TEST_F(DimensionTest, OverridesLieOnTopOfAStyleThatDoesNotChange) {
  const ZynDbObjectId style = addStyle(L"Own", [](Style& record) { record.setDimasz(2); });
  auto dimension = tenLong(style);
  EXPECT_EQ(dimension.setDimasz(5), kOk);
  // Text height has no override of its own: the call is refused and the 3.5 of the style stays.
  EXPECT_EQ(dimension.setDimtxt(9), Plenk::kNotImplemented);
  // Changed after the dimension was made, and still seen by it below, since what is not overridden
  // is read from the style.
  open<Style>(style, kOpenForWrite).setDimgap(4);
  EXPECT_EQ(dimension.dimasz(), 5);
  EXPECT_EQ(dimension.dimtxt(), 3.5);
  EXPECT_EQ(dimension.dimgap(), 4);

  Style* data = nullptr;
  ASSERT_EQ(dimension.getDimstyleData(data), kOk);
  const std::unique_ptr<Style> owned(data);
  // The record is a copy of the bare style, without the override of 5, and belongs to the caller.
  EXPECT_EQ(data->dimasz(), 2);
  data->setDimtxt(7);
  // The record replaces the overrides as a whole. The arrow size of 5 gives way to its 2, and its
  // text height of 7 counts for this dimension alone, while the style keeps 3.5.
  EXPECT_EQ(dimension.setDimstyleData(data), kOk);
  EXPECT_EQ(dimension.dimasz(), 2);
  EXPECT_EQ(dimension.dimtxt(), 7);
  EXPECT_EQ(dimension.dimensionStyle(), style);
  EXPECT_EQ(open<Style>(style).dimtxt(), 3.5);

  dimension.setDimasz(6);
  // A layer is no dimension style, yet the call succeeds and leaves the dimension without any.
  EXPECT_EQ(dimension.setDimensionStyle(addLayer(L"No style")), kOk);
  EXPECT_TRUE(dimension.dimensionStyle().isNull());
  EXPECT_EQ(dimension.getDimstyleData(data), Plenk::kNotAvailable);
  // The override of 6 outlives the style, but the text height of 7 that came with the record does
  // not, and 3.5 is back.
  EXPECT_EQ(dimension.dimasz(), 6);
  EXPECT_EQ(dimension.dimtxt(), 3.5);
}

TEST_F(DimensionTest, TheStyleFormatsTheValueWithinAnUpperLength) {
  auto length = tenLong(addStyle(L"Coarse", [](Style& style) {
    style.setDimdsep(L',');
    style.setDimrnd(0.25);
    style.setDimzin(4);
  }));
  length.setDimlfac(0.1);
  length.setDimaltd(3);
  length.setDimensionPrefix(L"t=");
  length.setDimensionPostfix(L" cm");
  // 7 * 0.1 = 0.7 is rounded to the nearest quarter, 0.75, and written with three decimals, a
  // comma and no leading zero. Zeros at the end stay.
  EXPECT_EQ(formatted(length, 7), L"t=,750 cm");
  EXPECT_EQ(takeArray(length.dimensionText()), L"t=1,000 cm");
  // A factor that is not a number counts as 1, so the length of 10 appears unscaled.
  length.setDimlfac(std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(takeArray(length.dimensionText()), L"t=10,000 cm");
  length.setDimensionPostfix(std::wstring(1000, L'm').c_str());
  // A text that is too long is cut, with one place kept for the zero at the end.
  EXPECT_EQ(formatted(length, 7).size(), ZynDbDimension::kFormatBufferSize - 1);

  constexpr double kDegree = std::numbers::pi / 180;
  ZynDb3PointAngularDimension angle;
  angle.setDimlfac(2);
  angle.setDimadec(1);
  // The length factor of 2 leaves an angle alone: 30.26 is only rounded to one decimal.
  EXPECT_EQ(formatted(angle, 30.26 * kDegree), L"30.3%d");
  angle.setDimaunit(1);
  // 0.26 of a degree is 15.6 minutes, and 0.6 of a minute is 36 seconds.
  EXPECT_EQ(formatted(angle, 30.26 * kDegree), L"30%d15'36\"");
  // This is 29 degrees, 59 minutes and 59.964 seconds. Rounding gives 60 seconds, which have to
  // carry into the minutes and then the degrees; minutes and seconds of zero are left out.
  EXPECT_EQ(formatted(angle, 29.99999 * kDegree), L"30%d");
}

TEST_F(DimensionTest, EachKindOfToleranceShowsInTheText) {
  auto dimension = tenLong();
  EXPECT_EQ(dimension.dimensionTolerance(), nullptr);
  const auto shown = [&](const CKwDbDimensionTolerance& tolerance) {
    EXPECT_EQ(dimension.setDimensionTolerance(&tolerance), kOk);
    return takeArray(dimension.dimensionText());
  };
  EXPECT_EQ(shown(CKwDbDimDeviationTolerance(10, 0.02, -0.01, 1)), L"10 +0.02/-0.01");
  const auto texts = piecesOf<ZynDbText>(dimension);
  ASSERT_EQ(texts.size(), 3U);
  // The pieces are the value, the upper and the lower deviation. The bottom of the upper one has
  // to clear the top of the lower one.
  EXPECT_GT(texts[1]->position().y, texts[2]->position().y + texts[2]->height());

  // Deviations of equal size and opposite sign fold into a single plus-minus sign.
  EXPECT_EQ(shown(CKwDbDimDeviationTolerance(10, 0.1, -0.1, 1)), L"10%p0.1");
  EXPECT_EQ(shown(CKwDbDimSymbolTolerance(10, L"H7", 0.015, 0, 1)), L"10H7(+0.015/0)");
  EXPECT_EQ(shown(CKwDbDimSymbolTolerance(10, L"H7", 0, 0, 1)), L"10H7");
  EXPECT_EQ(shown(CKwDbDimAssemblyTolerance(10, 0, L"H7", L"g6", 0)), L"10H7/g6");
  // Zero degrees can't carry a sign, so the minus sits on the minutes, and the text has to move it
  // to the front of the whole angle.
  EXPECT_EQ(shown(CKwDbDimAngleTol(1, 0, 0, 0, -30, 15)), L"10 +1%d/-0%d30'15\"");
}

TEST_F(DimensionTest, AToleranceComesBackAsItsOwnValue) {
  auto dimension = tenLong();
  CKwDbDimDeviationTolerance deviation(1, 2, 3, 4);
  deviation.setOutFormat(5);
  deviation.setUserTolerance(5);
  dimension.setDimensionTolerance(&deviation);
  const auto d = toleranceOf<CKwDbDimDeviationTolerance>(dimension);
  EXPECT_EQ(std::tuple(d->baseValue(), d->upTolerance(), d->downTolerance(), d->outFormat(), d->isUserTolerance()),
            std::tuple(1, 2, 3, 5, 1));

  const CKwDbDimAngleTol angle(1, 2, 3, 4, 5, 6);
  dimension.setDimensionTolerance(&angle);
  const auto a = toleranceOf<CKwDbDimAngleTol>(dimension);
  EXPECT_EQ(std::tuple(a->upDegree(), a->upMinute(), a->upSecond(), a->downDegree(), a->downMinute(), a->downSecond()),
            std::tuple(1, 2, 3, 4, 5, 6));

  CKwDbDimAssemblyTolerance fit(1, 2, L"H7", nullptr, 3);
  // Taken before `fit` changes its hole symbol, so the "H7" read back below shows that a copy has
  // its own string.
  const CKwDbDimAssemblyTolerance copy = fit;
  fit.setHoleSymbol(L"H8");
  EXPECT_EQ(fit.setHoleSymbol(nullptr), Plenk::kInvalidInput);
  dimension.setDimensionTolerance(&copy);
  const auto f = toleranceOf<CKwDbDimAssemblyTolerance>(dimension);
  EXPECT_EQ(std::tuple(f->baseValue(), f->norm(), f->assemblyType()), std::tuple(1, 2, 3));
  EXPECT_EQ(takeArray(f->holeSymbol()) + takeArray(f->axisSymbol()), L"H7(null)");

  // Claims the type numbers 0 to 4 in turn without being one of the real classes. The number alone
  // must not be believed, since a cast that relies on it would read members that are not there.
  struct Impostor : CKwDbDimensionTolerance {
    int kind = 0;
    int toleranceType() const override { return kind; }
  } impostor;
  for (; impostor.kind <= 4; ++impostor.kind) EXPECT_EQ(dimension.setDimensionTolerance(&impostor), 335);
  EXPECT_EQ(dimension.setDimensionTolerance(nullptr), Plenk::kInvalidInput);
  // The fit set before the refused calls is still in place.
  EXPECT_NE(toleranceOf<CKwDbDimAssemblyTolerance>(dimension), nullptr);
}

TEST_F(DimensionTest, AllThatADimensionHasSurvivesAnAbortACopyAndAFile) {
  auto* lettering = new ZynDbTextStyleTableRecord;
  lettering->setName(L"Lettering");
  const ZynDbObjectId textStyle = addRecord<ZynDbTextStyleTable>(drawing().textStyleTableId(), lettering);
  const ZynDbObjectId style = addStyle(L"Own", [](Style&) {});
  ZynCmColor color;
  color.setColor(0x10123456);

  auto* made = new ZynDbRotatedDimension(0.1, {1, 2, 3}, {40, 5, 6}, {7, 18, 9}, L"text", style);
  // Takes over the values of "Other", such as its text height of 5, but the dimension still
  // belongs to "Own", as the names checked below show.
  made->setDimstyleData(addStyle(L"Other", [](Style& record) { record.setDimtxt(5); }));
  made->setOblique(1.2);
  made->setDimensionPrefix(L"prefix");
  made->setDimensionPostfix(L"postfix");
  made->setDimensionNoteText(L"note");
  made->setTextRotation(0.3);
  made->setDimtmove(1);
  made->useSetTextPosition();
  made->setTextPosition({20, 50, 0});
  made->setTxtFrame(true);
  made->setDimtxsty(textStyle);
  made->setDimclre(color);
  made->setPaperScale(2);
  const CKwDbDimSymbolTolerance tolerance(39, L"H7", 0.02, -0.01, 2);
  made->setDimensionTolerance(&tolerance);
  const ZynDbObjectId id = append(made);
  const std::string original = picture();

  const auto check = [&](ZynDbObjectId which) {
    const auto& dimension = open<ZynDbRotatedDimension>(which);
    EXPECT_EQ(picture(), original);
    EXPECT_EQ(dimension.xLine1Point(), ZynGePoint3d(1, 2, 3));
    EXPECT_EQ(dimension.oblique(), 1.2);
    EXPECT_EQ(dimension.dimclre().color(), color.color());
    EXPECT_EQ(toleranceOf<CKwDbDimSymbolTolerance>(dimension)->baseValue(), 39);
    // Ids differ from drawing to drawing, so the records are compared by name. The database is
    // checked too, because a reference that still led into the source drawing would find the right
    // name there.
    for (const auto& [record, name] :
         {std::pair(dimension.dimensionStyle(), L"Own"), {dimension.dimtxsty(), L"Lettering"}}) {
      EXPECT_EQ(nameOf(open<ZynDbSymbolTableRecord>(record)), name);
      EXPECT_TRUE(open<ZynDbObject>(record).database()->isEqualTo(&drawing()));
    }
  };

  zynTransactionManagerPtr()->startTransaction();
  auto& changed = open<ZynDbRotatedDimension>(id, kOpenForWrite);
  changed.setDimclre({});
  changed.setDimstyleData(style);
  changed.setDimensionPrefix(L"");
  changed.useDefaultTextPosition();
  changed.setXLine1Point({});
  changed.close();
  zynTransactionManagerPtr()->abortTransaction();
  check(id);

  saveAndReadBack();
  check(sameHandle(id));

  ZynDbDatabase* copy = nullptr;
  ASSERT_EQ(drawing().ZynCopy({sameHandle(id)}, copy), kOk);
  zyndbHostApplicationServices()->setWorkingDatabase(copy);
  // The copy was made of this one entity, so it is found as the first in its space and not by an
  // id of the source.
  check(entitiesOf(copy->currentSpaceId()).at(0));
}

TEST_F(DimensionTest, OneThatIsAddedTakesTheSheetsScaleAndTheCurrentStyleUnlessItHasBeenToldOtherwise) {
  ZynDbPaperTable* sheets = nullptr;
  ASSERT_EQ(drawing().getPaperTable(sheets, kOpenForWrite), kOk);
  ZynDbPaperTableRecord& sheet = *sheets->CurrentPaper();
  sheet.setPaperScale(2);
  const auto textHeight = [](ZynDbObjectId id) { return piecesOf<ZynDbText>(open(id)).at(0)->height(); };

  // Told neither scale nor style, it takes both when it is added: 3.5 * 2 = 7.
  const ZynDbObjectId empty = append(new ZynDbAlignedDimension);
  EXPECT_EQ(textHeight(empty), 7);
  EXPECT_EQ(open<ZynDbDimension>(empty).dimensionStyle(), drawing().dimstyle());

  auto* told = new ZynDbRotatedDimension;
  told->setPaperScale(1);
  // Setting a null style counts as a choice, so adding the dimension does not fill in the current
  // one. The same goes for the scale of 1.
  told->setDimensionStyle({});
  EXPECT_EQ(textHeight(append(told)), 3.5);
  EXPECT_TRUE(open<ZynDbDimension>(told->objectId()).dimensionStyle().isNull());

  // Inside a block the scale of the sheet does not apply.
  EXPECT_EQ(textHeight(append(new ZynDbAlignedDimension, addBlock(L"Detail"))), 3.5);
  sheet.setIsUpdateDimAndTxtByScale(0);
  EXPECT_EQ(textHeight(append(new ZynDbAlignedDimension)), 3.5);
}

}  // namespace
