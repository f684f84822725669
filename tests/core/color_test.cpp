/*
 * Checks how a color packs its method into the top byte and red, green and blue into the bytes
 * below, and how setters and indexes change that value.
 */
#include <gtest/gtest.h>

#include <zyndb/color.h>

namespace {

TEST(Color, SetRgbTakesBlueFirstAndOnlySingleChannelsSetTheMethod) {
  ZynCmColor color;
  EXPECT_EQ(color.color(), 0x00FFFFFFU);
  color.setRGB(0x10, 0x20, 0x30);
  // The first argument lands in the lowest byte, which is blue: 0x10, 0x20, 0x30 become 0x302010.
  EXPECT_EQ(color.color(), 0x00302010U);
  EXPECT_EQ(color.colorMethod(), ZynCmEntityColor::kMethodNone);

  color.setRed(1);
  color.setGreen(2);
  color.setBlue(3);
  EXPECT_EQ(color.color(), 0x10010203U);
  EXPECT_EQ(ZynCmEntityColor(color.colorMethod(), color.red(), color.green(), color.blue()).color(), 0xC2010203U);
}

TEST(Color, MethodsAddUpAndTheStrongestCounts) {
  ZynCmColor color;
  for (const auto method : {ZynCmEntityColor::kMethodForeground, ZynCmEntityColor::kMethodByColor,
                            ZynCmEntityColor::kMethodByBlock, ZynCmEntityColor::kMethodByLayer}) {
    color.setColorMethod(method);
    EXPECT_EQ(color.colorMethod(), method);
  }
  // Each method has left its bit in the top byte, which is now 0xF0, and `kMethodNone` clears none
  // of them.
  color.setColorMethod(ZynCmEntityColor::kMethodNone);
  EXPECT_EQ(color.color(), 0xF0FFFFFFU);
}

TEST(Color, AnIndexGivesTheColorOfThatName) {
  ZynCmColor color;
  color.setColorIndex(256);
  EXPECT_TRUE(color.isByLayer());
  // An index replaces the by-layer state as well, so the top byte is 0 again.
  color.setColorIndex(1);
  EXPECT_EQ(color.color(), 0x00FF0000U);
  EXPECT_EQ(color.red(), 255);
  EXPECT_EQ(color.colorIndex(), 1);
}

}  // namespace
