#include <string>

#include <zyndb/result_buffer.h>

#include "tests/support/drawing_test.h"

namespace {

using PrintTest = DrawingTest;

TEST_F(PrintTest, TextGoesToTheApplicationsPrinterOrElseToStandardOutput) {
  std::wstring printed;
  host.setPrinter([&](const std::wstring& text) { printed += text; });
  EXPECT_EQ(zynutPrintf(L"%s: %d%%", L"Größe", 40), kResultNormal);
  EXPECT_EQ(thrownBy([] { zynutPrintf(nullptr); }), E_INVALIDARG);
  EXPECT_EQ(thrownBy([] { zynutPrintf(L"a%n", nullptr); }), E_FAIL);

  host.setPrinter(nullptr);
  ::testing::internal::CaptureStdout();
  zynutPrintf(L"⌀%.1f\n", 2.5);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "⌀2.5\n");
  EXPECT_EQ(printed, L"Größe: 40%");
}

TEST(Print, WithoutAHostNothingHappens) { EXPECT_EQ(zynutPrintf(L"lost"), kResultNormal); }

}  // namespace
