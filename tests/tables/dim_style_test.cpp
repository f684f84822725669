/*
 * Checks dimension styles in four ways: through a saved file, on values they cannot keep, in
 * formatting lengths, and on entering another drawing. The file test expands one macro list of
 * variables twice, first to set and then to compare. Samples computes the value from a running
 * number both times, so no expected values are stored and both passes must start from the same
 * number.
 */
#include <limits>

#include <platform/interfaces/dim_style.h>
#include <zyndb/dim_style_table.h>
#include <zyndb/host_services.h>
#include <zyndb/text_style_table.h>

#include "tests/support/drawing_test.h"

namespace {

using DimStyleTest = DrawingTest;

/// The n-th of a row of values of each form, all different where the form has enough of them.
struct Samples {
  // Starts below zero, at -20 for n = 0, so that negative values are covered as well.
  static int Integer(int n) { return n - 20; }
  static wchar_t Character(int n) { return 0xFF00 + n; }
  static double Real(int n) { return n + 0.25; }
  static double Factor(int n) { return n + 0.5; }
  static bool Switch(int n) { return n % 2 != 0; }
  static bool NumericSwitch(int n) { return n % 2 != 0; }
  // Cycles through 4, 8 and 12: n = 0 gives 4, n = 1 gives 8, n = 2 gives 12 and n = 3 gives 4
  // again.
  static int Zeros(int n) { return 4 + n % 3 * 4; }
  static ZynCmColor Color(int n) {
    ZynCmColor color;
    color.setRGB(n, 100, 200);
    return color;
  }
  // Ignores n and asks for the current text style at the time of the call. The comparison after
  // reading back therefore uses the id valid then, not the one from before saving.
  static ZynDbObjectId Lettering(int) { return zyndbHostApplicationServices()->workingDatabase()->textstyle(); }
};

auto comparable(const auto& value) { return value; }
// Colours are compared by their packed value; overload resolution prefers this function to the
// template for them.
auto comparable(const ZynCmColor& color) { return color.color(); }

TEST_F(DimStyleTest, KeepsEveryVariableThroughAFile) {
  // Twice, so that every switch is seen both ways.
  for (const int first : {0, 1}) {
    auto* made = new ZynDbDimStyleTableRecord;
    // Made current before the variables are set, because Lettering hands out the current text
    // style.
    drawing().setTextstyle(addRecord<ZynDbTextStyleTable>(drawing().textStyleTableId(), new ZynDbTextStyleTableRecord));
    int n = first;
#define SET(getter, setter, Form, id) EXPECT_EQ(made->setter(Samples::Form(n++)), kOk) << #setter;
    ZYN_SETTABLE_DIM_VARIABLES(SET)
    EXPECT_EQ(drawing().setDimstyle(addRecord<ZynDbDimStyleTable>(drawing().dimStyleTableId(), made)), kOk);

    saveAndReadBack();
    const auto& style = open<ZynDbDimStyleTableRecord>(drawing().dimstyle());
    // Must restart from the same number as the setting pass, or the expected values would be
    // shifted against the variables.
    n = first;
#define CHECK(getter, setter, Form, id) \
  EXPECT_EQ(comparable(style.getter()), comparable(Samples::Form(n++))) << #getter;
    ZYN_SETTABLE_DIM_VARIABLES(CHECK)
    EXPECT_FALSE(style.dimalt());
  }
}

TEST_F(DimStyleTest, NarrowsOrRefusesWhatItCannotKeep) {
  ZynDbDimStyleTableRecord style;
  // Only 16 signed bits are kept: 65535 - 65536 = -1.
  style.setDimadec(65535);
  EXPECT_EQ(style.dimadec(), -1);
  for (const int code : {0, 5}) {
    // Sets another value first, so that the 8 must come from the call under test and is not left
    // over from the round before.
    style.setDimzin(12);
    style.setDimzin(code);
    EXPECT_EQ(style.dimzin(), 8);
  }
  // Neither a layer's id nor a null id is taken, and the style keeps the text style it had.
  EXPECT_EQ(style.setDimtxsty(drawing().layerZero()), Plenk::kNotAvailable);
  EXPECT_EQ(style.setDimtxsty({}), Plenk::kNotAvailable);
  EXPECT_EQ(style.dimtxsty(), drawing().textstyle());
}

TEST_F(DimStyleTest, FormatsALengthByItsVariables) {
  constexpr KwZeroSuppression kNone{VARIANT_FALSE, VARIANT_FALSE};
  constexpr KwZeroSuppression kLeading{VARIANT_TRUE, VARIANT_FALSE};
  constexpr KwZeroSuppression kTrailing{VARIANT_FALSE, VARIANT_TRUE};
  constexpr KwZeroSuppression kBoth{VARIANT_TRUE, VARIANT_TRUE};
  // A row gives only what differs from the defaults, by position. With factor 2 and step 0.25,
  // 10.2 becomes 20.4 and rounds to 20.5. Halves round away from zero, so -2.5 gives -3, and a
  // result of zero loses its minus sign. Decimals of -4 act like 0 and 30000 stops at eight
  // places. A separator of 0 gives a point, and an infinite step does not round.
  const struct {
    double length;
    const wchar_t* text;
    int decimals = 2;
    KwZeroSuppression zeros = {VARIANT_FALSE, VARIANT_TRUE};
    wchar_t separator = L'.';
    double factor = 1;
    double step = 0;
  } cases[] = {
      {100, L"100"},
      {100, L"100", 0},
      {100, L"100.00", 2, kNone},
      {0.5, L".50", 2, kLeading},
      {-0.5, L"-,5", 2, kBoth, L','},
      {0.5, L"0.5", 2, kTrailing, 0},
      {0, L"0", 2, kBoth},
      {-0.001, L"0.00", 2, kNone},
      {1.005, L"1.01"},
      {-2.5, L"-3", 0},
      {9.999, L"10"},
      {1.6, L"2", -4},
      {1.0 / 3, L"0.33333333", 30000},
      {10.2, L"20.5", 2, kTrailing, L'.', 2, 0.25},
      {10.2, L"10.2", 2, kTrailing, L'.', 1, std::numeric_limits<double>::infinity()},
      {123456789012.25, L"123456789012.25", 8},
  };
  ZynDbDimStyleTableRecord style;
  // This interface belongs to the same implementation as the style, so what is set through either
  // counts when formatting.
  const auto inHost = query<IKwDbDimStyleTableRecord>(style.implementation());
  for (const auto& each : cases) {
    // All the settings are written for each row, so nothing carries over from the row before.
    style.setDimaltd(each.decimals);
    style.setDimdsep(each.separator);
    style.setDimlfac(each.factor);
    style.setDimrnd(each.step);
    inHost->setDimzin(each.zeros);
    BSTR text = nullptr;
    inHost->formatNumber(each.length, &text);
    EXPECT_EQ(take(text), each.text);
  }
}

// Covers both a style added to the other drawing and the one that drawing began with. The opened
// objects are compared by address, which shows that the id leads to that drawing's own text style.
TEST_F(DimStyleTest, TakesTheTextStyleOfTheDrawingThatItEnters) {
  ZynDbDatabase other(/*buildDefaultContents=*/true, /*aside=*/true);
  const ZynDbObjectId added = addRecord<ZynDbDimStyleTable>(other.dimStyleTableId(), new ZynDbDimStyleTableRecord);
  for (const ZynDbObjectId id : {added, other.dimstyle()}) {
    const ZynDbObjectId textStyle = open<ZynDbDimStyleTableRecord>(id).dimtxsty();
    EXPECT_EQ(&open<ZynDbObject>(textStyle), &open<ZynDbObject>(other.textstyle()));
  }
}

}  // namespace
