/*
 * Checks conversion between encodings, comparison, trimming, the reading and printing of numbers,
 * paths, and printf-like formatting. The wide literals rely on a wchar_t that holds a whole code
 * point. The tests are independent of each other, apart from the global locale, which one of them
 * replaces and has to put back before it ends.
 */
#include <cstdarg>
#include <limits>
#include <locale>

#include <gtest/gtest.h>

#include <platform/text/compare.h>
#include <platform/text/format.h>
#include <platform/text/numbers.h>
#include <platform/text/paths.h>
#include <platform/text/unicode.h>

namespace zyn {
namespace {

// Turns the variable arguments into the list that formatWide takes. The compiler does not check
// them against a wide format, so a call has to pass the types that its format names.
std::optional<std::wstring> print(const wchar_t* format, ...) {
  std::va_list arguments;
  va_start(arguments, format);
  std::optional<std::wstring> text = formatWide(format, arguments);
  va_end(arguments);
  return text;
}

TEST(Unicode, EveryLengthOfEncodingGoesBothWays) {
  const std::wstring text = L"aé图\uFFFF\U00020BB7";
  const std::string bytes = "a\xC3\xA9\xE5\x9B\xBE\xEF\xBF\xBF\xF0\xA0\xAE\xB7";
  // U+20BB7 less 0x10000 is 0x10BB7; its upper bits 0x42 and its lower ten bits 0x3B7 give the
  // pair 0xD842, 0xDFB7.
  const std::u16string units = {u'a', 0xE9, 0x56FE, 0xFFFF, 0xD842, 0xDFB7};
  EXPECT_EQ(toUtf8(text), bytes);
  EXPECT_EQ(fromUtf8(bytes), text);
  EXPECT_EQ(toUtf16(text), units);
  EXPECT_EQ(fromUtf16(units), text);
}

TEST(Unicode, WhatIsMalformedBecomesTheReplacementCharacter) {
  // The slash shows where decoding goes on: a whole malformed sequence, even one of four bytes,
  // becomes a single replacement character, and what follows it survives.
  for (const char* bytes : {"\x80/", "\xC0\xAF/", "\xE5\x9B/", "\xED\xA0\x80/", "\xF4\x90\x80\x80/", "\xFF/"}) {
    EXPECT_EQ(fromUtf8(bytes), L"\uFFFD/") << bytes;
  }
  EXPECT_EQ(fromUtf16(std::u16string{0xD842, u'x', 0xDFB7, 0xD842}), L"\uFFFDx\uFFFD\uFFFD");
  EXPECT_EQ(toUtf16(std::wstring{-1, 0x110000}), u"\uFFFD\uFFFD");
}

TEST(TextComparison, IgnoresCaseBeyondAscii) {
  EXPECT_TRUE(equalsIgnoringCase(L"Maß ÄÖÜ ŁŹ ΟΔΟΣ СЛОЙЁ Ａ\U00010400", L"mAß äöü łź οδος слойё ａ\U00010428"));
  // The first two pairs differ by 0x20 and the third by 1, just as real case pairs do, yet they
  // are not the same letter.
  for (const auto& [a, b] : {std::pair{L"@", L"`"}, {L"×", L"÷"}, {L"ā", L"Ă"}, {L"a", L"ä"}, {L"ab", L"abc"}}) {
    EXPECT_FALSE(equalsIgnoringCase(a, b)) << toUtf8(a);
  }
}

TEST(TextComparison, TrimsWideSpacesToo) {
  EXPECT_EQ(trimmed(L"\u3000\t a b \r\n"), L"a b");
  EXPECT_EQ(trimmedLeft(L" a "), L"a ");
  EXPECT_EQ(trimmed(L"  "), L"");
}

TEST(Numbers, ArePrintedWithAPointInAnyLocale) {
  struct Comma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
  };
  const std::locale before = std::locale::global(std::locale(std::locale::classic(), new Comma));
  EXPECT_EQ(formatFixed(-2.346, 2), L"-2.35");
  EXPECT_EQ(formatFixed(12.0, 0), L"12");
  EXPECT_EQ(formatGeneral(0.75), L"0.75");
  EXPECT_EQ(formatGeneral(1e6), L"1e+006");
  EXPECT_EQ(formatGeneral(-1.234567e-120), L"-1.23457e-120");
  std::locale::global(before);
}

TEST(Numbers, LenientReadingTakesWhatLeadsAndStrictReadingTakesAllOrNothing) {
  // Reading an integer stops at the point or the exponent, so "-.5e1" gives 0 and "1e999" gives 1.
  // As a real the latter is out of range and gives 0.
  const struct {
    const wchar_t* text;
    double real;
    long integer;
    bool isNumber;
  } cases[] = {{L" +2.5 ", 2.5, 2, true}, {L"-.5e1", -5, 0, true}, {L"12mm", 12, 12, false}, {L"1,5", 1, 1, false},
               {L"0x10", 0, 0, false},    {L"3e", 3, 3, false},    {L"+-1", 0, 0, false},    {L"nan", 0, 0, false},
               {L"", 0, 0, false},        {L"1e999", 0, 1, false}};
  for (const auto& each : cases) {
    SCOPED_TRACE(toUtf8(each.text));
    EXPECT_EQ(leadingReal(each.text), each.real);
    EXPECT_EQ(leadingInteger(each.text), each.integer);
    EXPECT_EQ(parseReal(each.text), each.isNumber ? std::optional(each.real) : std::nullopt);
  }
  EXPECT_EQ(leadingInteger(L"-99999999999999999999"), std::numeric_limits<long>::min());
}

TEST(Paths, ABackslashSeparatesOnlyWhereTheLibraryPutIt) {
  EXPECT_EQ(toPath(L"/图/a\\b")->filename().native(), "a\\b");
  EXPECT_EQ(fromPath(*toBuiltPath(L"/图\\hatch.pat")), L"/图/hatch.pat");
}

TEST(WideFormat, TakesWideTextsAndEveryKindOfNumber) {
  EXPECT_EQ(print(L"%s|%-4.2s|%c|%hs|%3S|%s", L"图纸", L"abc", L'Ø', "é", "x", nullptr), L"图纸|ab  |Ø|é|  x|(null)");
  // %hd keeps the low 16 bits of 0x1FFFF, which are 0xFFFF and so -1.
  EXPECT_EQ(print(L"%d %u %05d %#x %hd %ld %I64d%%", -1, -1, 42, 255, 0x1FFFF, 1L << 40, -5LL),
            L"-1 4294967295 00042 0xff -1 1099511627776 -5%");
  // A width of -6 taken from the arguments means 6 with the padding on the right.
  EXPECT_EQ(print(L"%+08.2f|%*.*f|%.1E|% g|%Lf", 3.14159, -6, 1, -0.26, 1500.0, 2.0, 0.5L),
            L"+0003.14|-0.3  |1.5E+003| 2|0.500000");
}

TEST(WideFormat, RefusesWhatIsMalformedOrWritesToMemory) {
  int written = 0;
  for (const wchar_t* format : {L"a%n", L"%ln", L"%", L"%y", L"%1$d", L"%99999999999d"}) {
    EXPECT_EQ(print(format, &written), std::nullopt) << toUtf8(format);
  }
}

}  // namespace
}  // namespace zyn
