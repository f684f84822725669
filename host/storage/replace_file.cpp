#include "host/storage/replace_file.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include <zynhost/file_system.h>

namespace zynhost {
namespace {

constexpr std::string_view kTemporaryStart = ".zyndb-";
constexpr std::string_view kTemporaryEnd = ".tmp";

std::filesystem::path temporaryName() {
  std::random_device random;
  const std::uint64_t number = std::uint64_t{random()} << 32 | random();
  return std::string(kTemporaryStart) + std::to_string(number) + std::string(kTemporaryEnd);
}

bool isTemporaryName(std::string_view name) {
  if (name.size() <= kTemporaryStart.size() + kTemporaryEnd.size() || !name.starts_with(kTemporaryStart) ||
      !name.ends_with(kTemporaryEnd)) {
    return false;
  }
  const auto number = name.substr(kTemporaryStart.size(), name.size() - kTemporaryStart.size() - kTemporaryEnd.size());
  return std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
}

/// What saves that were killed left in the folder; the files of saves still going on are held, and stay.
void removeLeftovers(FileSystem& files, FileSystem::Folder folder) {
  for (const auto& name : files.namesIn(folder)) {
    if (isTemporaryName(name.native())) files.removeUnheld(folder, name);
  }
}

bool writeInFolder(FileSystem& files, FileSystem::Folder folder, const std::filesystem::path& name,
                   std::initializer_list<std::span<const std::byte>> pieces) {
  const std::filesystem::path temporary = temporaryName();
  const auto file = files.create(folder, temporary, name);
  if (!file) return false;
  const bool written =
      std::all_of(pieces.begin(), pieces.end(), [&](auto piece) { return files.write(*file, piece); }) &&
      files.flush(*file);
  // The file stays open, and so held, until it has taken the target's place, so that no other save removes it.
  const bool replaced = written && files.name(folder, *file, temporary) && files.rename(folder, temporary, name);
  if (!replaced) files.remove(folder, temporary, *file);
  // Once it is flushed and in place, the file is whole whatever closing it answers.
  files.close(*file);
  return replaced;
}

}  // namespace

bool replaceFile(FileSystem& files, const std::filesystem::path& target,
                 std::initializer_list<std::span<const std::byte>> pieces) {
  if (!target.has_filename()) return false;
  // A link is followed. One that leads nowhere is refused and kept: where it leads may be a folder that is missing
  // for the moment, such as one of a disk that is not there.
  std::optional<std::filesystem::path> real = target;
  std::filesystem::file_type type = files.typeOf(target);
  if (type == std::filesystem::file_type::symlink) {
    real = files.canonical(target);
    if (!real) return false;
    type = files.typeOf(*real);
  }
  // A target whose kind cannot be told is refused with the other kinds that are no regular file.
  const bool exists = type != std::filesystem::file_type::not_found;
  if (exists && type != std::filesystem::file_type::regular) return false;
  // The rename needs leave to write the folder only, and would replace a file that its owner has made read-only.
  if (exists && !files.mayWrite(*real)) return false;

  // A plain name stays as it was given, relative or not, and the folder's path is read once.
  const auto folder = files.openFolder(real->parent_path());
  if (!folder) return false;
  removeLeftovers(files, *folder);
  const bool replaced = writeInFolder(files, *folder, real->filename(), pieces);
  files.close(*folder);
  return replaced;
}

}  // namespace zynhost
