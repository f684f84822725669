/*
 * Replays kept files and seed drawings through the fuzz targets as ordinary tests. Text files must
 * be accepted by the target for their folder, and each drawing must pass the native target without
 * throwing.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include <zynhost/file_system.h>

#include "fuzz/native_seeds.h"
#include "fuzz/targets.h"

namespace {

TEST(KeptInputs, TextFilesAtTheirLimitsAreUsed) {
  for (const auto& [folder, target] : {std::pair{"pattern", &fuzz::patternFile},
                                       {"linetype", &fuzz::linetypeFile},
                                       {"template", &fuzz::templateFile}}) {
    for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(ZYNDB_KEPT_INPUTS) / folder)) {
      EXPECT_TRUE(target(zynhost::FileSystem::real().read(file).value())) << file;
    }
  }
}

TEST(KeptInputs, EveryClassSurvivesCopyingSavingAndReading) {
  auto seeds = fuzz::nativeSeeds();
  // Guards against a seed collection that lacks even the line class.
  ASSERT_TRUE(seeds.contains("ZynDbLine"));
  for (const auto& file : std::filesystem::directory_iterator(ZYNDB_FORMAT_DRAWINGS)) {
    // The prefix keeps these names apart from the class names, so no seed is overwritten in the
    // map.
    seeds["format " + file.path().filename().string()] = zynhost::FileSystem::real().read(file).value();
  }
  for (const auto& [name, bytes] : seeds) {
    SCOPED_TRACE(name);
    // An exception is recorded as a failure of this seed, and the loop goes on.
    EXPECT_NO_THROW(EXPECT_TRUE(fuzz::nativeFile(bytes)));
  }
}

}  // namespace
