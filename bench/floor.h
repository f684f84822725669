#pragma once

#include <filesystem>

// The floor: the same work on a vector of six-double structs on the heap. Each answers seconds for one line.

inline constexpr int kLineCount = 200'000;

double appendToFloor();
double walkFloor();
double editFloor();
double saveFloor();
double readFloor();

/// A file for this process, or for one of its threads, which is removed when this goes. Unless another folder is given,
/// it lies in the folder for temporary files, which is on a disk as a rule.
class ScratchFile {
 public:
  explicit ScratchFile(int thread = 0, const std::filesystem::path& folder = std::filesystem::temp_directory_path());
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;
  ~ScratchFile();

  const std::filesystem::path path;
};

/// A folder whose files lie in memory where the system has one, and the folder for temporary files otherwise.
std::filesystem::path folderInMemory();
