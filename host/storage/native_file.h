#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

#include "host/objects/database.h"

// The native file, little-endian:
//
//   header     the magic bytes, the format's version (32 bits), and the CRC-32 of all that follows (32 bits)
//   kinds      the names of the kinds of object
//   directory  for each object: its kind's place in that list (16 bits), its handle (32 bits), whether it is alive
//   fields     those of the drawing's contents, then those of each object in the directory's order
//
// A link is its target's handle, or 0. A part is one byte that tells whether it is there, and a container's items are
// their count: they are the next objects of the directory that nothing holds yet, so no file can hold one in a circle.

namespace zynhost {

class FileSystem;

struct FileHeader {
  static constexpr std::array<char, 8> kMagic = {'Z', 'y', 'n', 'D', 'b', '\r', '\n', '\x1A'};
  static constexpr std::uint32_t kVersion = 1;

  std::array<char, 8> magic = kMagic;
  std::uint32_t version = kVersion;
  std::uint32_t checksum = 0;
};

struct DirectoryEntry {
  void fields(Archive& archive) { archive(kind, handle, alive); }

  KindIndex kind = 0;
  std::int32_t handle = 0;
  bool alive = true;
};

/// A drawing that has been read and checked, and that no database has yet.
struct FiledDrawing {
  DrawingContents contents;
  std::int32_t greatestHandle = 0;
};

/// Erased items are left out, unless something refers to them.
bool saveNativeFile(FileSystem& files, const std::filesystem::path& path, Database& drawing);

/// Nothing for a file that is missing, damaged or of another version.
std::optional<FiledDrawing> readNativeFile(FileSystem& files, const std::filesystem::path& path);

std::uint32_t checksumOf(std::span<const std::byte> bytes, std::uint32_t soFar = 0);

}  // namespace zynhost
