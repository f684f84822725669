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
//   header     the magic bytes, the format's version (32 bits), and the CRC-32 of the file without it (32 bits)
//   kinds      the names of the kinds of object
//   directory  for each object: its kind's place in that list (16 bits), its handle (32 bits), whether it is alive
//   fields     those of the drawing's contents, then those of each object in the directory's order
//
// A link is its target's handle, or 0. A part is one byte that tells whether it is there, and a container's items are
// their count: they are the next objects of the directory that nothing holds yet, so no file can hold one in a circle.
//
// The versions, each of which can still be read:
//
//   1  the first
//   2  the fields of the drawing's contents and of each object are a record, behind their length
//   3  a curved text holds its reference point
//   4  the checksum covers the magic bytes and the version too, where it covered only what follows the header
//
// Each record holds its fields exactly: a file whose record ends before its fields do, or holds more, is refused.
// A new field is read from the version that added it on (`Archive::since`); an object of an older file keeps the
// value that it was made with. tests/host/storage/formats keeps a drawing as each version wrote it.

namespace zynhost {

class FileSystem;

struct FileHeader {
  static constexpr std::array<char, 8> kMagic = {'Z', 'y', 'n', 'D', 'b', '\r', '\n', '\x1A'};
  static constexpr std::uint32_t kVersion = kFieldVersion;
  static constexpr std::uint32_t kFirstVersion = 1;
  static constexpr std::uint32_t kRecordsSince = 2;
  static constexpr std::uint32_t kWholeFileCheckedSince = 4;

  /// What the checksum covers of the header, before all that follows it.
  std::span<const std::byte> checked() const {
    return std::as_bytes(std::span(this, 1))
        .first(version >= kWholeFileCheckedSince ? offsetof(FileHeader, checksum) : 0);
  }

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

/// Erased items are left out, unless something refers to them. An older version leaves out the fields that came after
/// it, as the build of that version would have written the drawing.
bool saveNativeFile(FileSystem& files, const std::filesystem::path& path, Database& drawing,
                    std::uint32_t version = FileHeader::kVersion);

/// Nothing for a file that is missing, damaged or of a later version than this build's.
std::optional<FiledDrawing> readNativeFile(FileSystem& files, const std::filesystem::path& path);

std::uint32_t checksumOf(std::span<const std::byte> bytes, std::uint32_t soFar = 0);

}  // namespace zynhost
