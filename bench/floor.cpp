/*
 * Times plain memory and file work, as a measure for the library's own. The functions build their
 * lines with fill() and hand only the work itself to secondsEach, so preparing the input stays
 * outside the clock; in appendToFloor the filling is the work. Saving and reading go through a
 * ScratchFile, whose name carries the process id and a thread number to keep concurrent runs
 * apart.
 */
#include "bench/floor.h"

#include <unistd.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/harness.h"

namespace {

struct FloorLine {
  double start[3];
  double end[3];
};

using Floor = std::vector<std::unique_ptr<FloorLine>>;

void fill(Floor& lines) {
  for (int i = 0; i < kLineCount; ++i)
    lines.push_back(std::make_unique<FloorLine>(FloorLine{{1.0 * i}, {1.0 * i, 10}}));
}

Floor filled() {
  Floor lines;
  fill(lines);
  return lines;
}

void save(const Floor& lines, const ScratchFile& scratch) {
  std::FILE* file = std::fopen(scratch.path.c_str(), "wb");
  if (!file) throw std::runtime_error("no scratch file");
  for (const auto& line : lines) std::fwrite(line.get(), sizeof(FloorLine), 1, file);
  // fflush hands stdio's buffer to the system, and the fsync after it waits for the device; in the
  // other order the buffered tail would miss the sync.
  std::fflush(file);
  ::fsync(::fileno(file));
  std::fclose(file);
}

}  // namespace

ScratchFile::ScratchFile(int thread, const std::filesystem::path& folder)
    : path(folder / ("zyndb-bench-" + std::to_string(::getpid()) + "-" + std::to_string(thread))) {}

ScratchFile::~ScratchFile() { ::unlink(path.c_str()); }

std::filesystem::path folderInMemory() {
  const std::filesystem::path shared = "/dev/shm";
  std::error_code error;
  return std::filesystem::is_directory(shared, error) && ::access(shared.c_str(), W_OK) == 0
             ? shared
             : std::filesystem::temp_directory_path();
}

const Yardstick& floorAppend() {
  // A local static is built at the first call, so compare can take it as a default while static
  // arrays in other files are still being initialised.
  static const Yardstick yardstick{"F", appendToFloor};
  return yardstick;
}

double appendToFloor() {
  Floor lines;
  return secondsEach(kLineCount, [&] { fill(lines); });
}

double walkFloor() {
  const Floor lines = filled();
  return secondsEach(kLineCount, [&] {
    for (const auto& line : lines) benchmark::DoNotOptimize(line->start[0] + line->end[1]);
  });
}

double editFloor() {
  const Floor lines = filled();
  return secondsEach(kLineCount, [&] {
    for (const auto& line : lines) line->end[1] = 20;
    benchmark::ClobberMemory();
  });
}

double saveFloor() {
  const Floor lines = filled();
  const ScratchFile scratch;
  return secondsEach(kLineCount, [&] { save(lines, scratch); });
}

double readFloor() {
  const ScratchFile scratch;
  // A child builds and writes the lines, so this process's heap stays free of them. save returns
  // nothing, so the comma supplies the number that a Work must return.
  onColdHeap([&] { return save(filled(), scratch), 0; });
  Floor lines;
  return secondsEach(kLineCount, [&] {
    std::FILE* file = std::fopen(scratch.path.c_str(), "rb");
    for (FloorLine line; std::fread(&line, sizeof line, 1, file) == 1;)
      lines.push_back(std::make_unique<FloorLine>(line));
    std::fclose(file);
  });
}
