#pragma once

#include <filesystem>

// The floor: the same work on a vector of six-double structs on the heap. Each answers seconds for one line.

inline constexpr int kLineCount = 200'000;

double appendToFloor();
double walkFloor();
double editFloor();
double saveFloor();
double readFloor();

/// A file for this process, or for one of its threads, which is removed when this goes.
class ScratchFile {
 public:
  explicit ScratchFile(int thread = 0);
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;
  ~ScratchFile();

  const std::filesystem::path path;
};
