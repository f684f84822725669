/*
 * Checks the readers of hatch pattern and linetype files, which take the bytes of a file and a
 * name and give the definition or nothing. Names match without regard to case. The last test runs
 * both readers on the shipped support files.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/graphics/linetype_file.h"
#include "host/graphics/pattern_file.h"
#include "tests/support/plane_matchers.h"

namespace zynhost::gfx {
namespace {

using geo::At;
using testing::ElementsAre;

std::string shipped(const char* name) {
  std::ifstream file(std::filesystem::path(ZYNDB_SUPPORT_SOURCES) / name);
  // A file that cannot be opened reads as empty, so the test that uses it fails.
  return {std::istreambuf_iterator<char>(file), {}};
}

TEST(PatternFile, ReadsTheFirstPatternOfANameInAnyCase) {
  // The byte order mark, comments, blank lines, spaces and both kinds of line end must not disturb
  // the reading. The later pattern of the same name is ignored, and the angle turns from degrees
  // into radians.
  const auto pattern = readPattern(
      "\xEF\xBB\xBF; comment\r\n*Other\r\n0,0,0,0,1\r\n\r\n* Maß , one, two\r\n"
      "90, 1,2, .5,-4, 3,-1.5e0,0 ; comment\r\n0,0,0,0,1\r\n*MAß\r\n1,1,1,1,1",
      L"mAß");

  ASSERT_TRUE(pattern);
  ASSERT_EQ(pattern->size(), 2U);
  EXPECT_DOUBLE_EQ(pattern->front().angle, geo::kPi / 2);
  EXPECT_THAT(pattern->front().origin, At(1, 2));
  EXPECT_THAT(pattern->front().step, At(0.5, -4));
  EXPECT_THAT(pattern->front().dashes, ElementsAre(3, -1.5, 0));
}

TEST(PatternFile, GivesNothingForAMissingNameOrAMalformedFile) {
  // A bad line spoils the file even when it stands under another name, as the last two do.
  for (const char* bytes : {"", "*Q\n0,0,0,0,1", "*P", "0,0,0,0,1\n*P\n0,0,0,0,1", "*P\n0,0,0,1", "*P\n0,0,0,1,0",
                            "*P\n0,0,,0,1", "*P\n0,0,0,0,1x", "*P\nnan,0,0,0,1", "*P\n0,1e300,0,0,1",
                            "*P\n0,0,0,0,1,0,0", "*P\n0,0,0,0,1\n*\n0,0,0,0,1", "*P\n0,0,0,0,1\n*Q\n\xFF"}) {
    EXPECT_FALSE(readPattern(bytes, L"P")) << bytes;
  }
}

TEST(LinetypeFile, ReadsALinetypeBesideOneThatHoldsText) {
  constexpr char kFile[] = "*Gas\nA,5,-2,[\"GAS\",Standard],-2\n*Chain, long, short\n a , 12, -3, 0, -3\n";
  const auto linetype = readLinetype(kFile, L"CHAIN");

  ASSERT_TRUE(linetype);
  EXPECT_EQ(linetype->name, L"Chain");
  EXPECT_EQ(linetype->description, L"long, short");
  EXPECT_THAT(linetype->dashes, ElementsAre(12, -3, 0, -3));
  // The linetype with text is itself refused, though it does not keep its neighbour from being
  // read.
  EXPECT_FALSE(readLinetype(kFile, L"Gas"));
}

TEST(LinetypeFile, GivesNothingForAMalformedFile) {
  for (const char* bytes : {"*L\nA", "*L\nA,", "*L\n1,-1", "*L\nAB,1,-1", "*L\nA,0", "*L\nA,1,-1\nA,1,-1",
                            "*L\nA,1e39,-1", "*L\nA,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1"}) {
    EXPECT_FALSE(readLinetype(bytes, L"L")) << bytes;
  }
}

TEST(SupportFiles, AreWellFormed) {
  EXPECT_TRUE(readPattern(shipped("hatch.pat"), L"SECTION"));
  EXPECT_TRUE(readLinetype(shipped("linetypes.lin"), L"Chain"));
}

}  // namespace
}  // namespace zynhost::gfx
