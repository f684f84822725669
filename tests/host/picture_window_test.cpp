/*
 * Checks the picture of a drawing through a set window.
 */
#include <gmock/gmock.h>

#include <zyndb/line.h>

#include "tests/support/drawing_test.h"

namespace {

using PictureWindowTest = DrawingTest;
using ::testing::AllOf;
using ::testing::HasSubstr;

TEST_F(PictureWindowTest, AWindowOfA3ShowsTheDrawingAtItsTrueSize) {
  append(new ZynDbLine({0, 0, 0}, {30, 40, 0}));
  // The window's lower left corner is (-10, -20), so the origin lands at x = 10, y = 297 - 20 =
  // 277.
  host.setPictureWindow(-10, -20, 420, 297);
  EXPECT_THAT(picture(), AllOf(HasSubstr(R"(width="420mm" height="297mm")"), HasSubstr("M10 277L40 237")));
}

}  // namespace
