#include "host/storage/replace_file.h"

#include <algorithm>
#include <optional>
#include <random>
#include <string>

#include <zynhost/file_system.h>

namespace zynhost {

bool replaceFile(FileSystem& files, const std::filesystem::path& target,
                 std::initializer_list<std::span<const std::byte>> pieces) {
  if (!target.has_filename()) return false;
  // A target whose kind cannot be told is refused with the other kinds that are no regular file.
  const std::filesystem::file_type type = files.typeOf(target);
  const bool exists = type != std::filesystem::file_type::not_found;
  if (exists && type != std::filesystem::file_type::regular) return false;
  const std::optional<std::filesystem::path> real = exists ? files.canonical(target) : target;
  if (!real) return false;
  // The rename needs leave to write the folder only, and would replace a file that its owner has made read-only.
  if (exists && !files.mayWrite(*real)) return false;

  const auto temporary = real->parent_path() / (".zyndb-" + std::to_string(std::random_device()()) + ".tmp");
  const auto file = files.create(temporary, *real);
  if (!file) return false;

  const bool written =
      std::all_of(pieces.begin(), pieces.end(), [&](auto piece) { return files.write(*file, piece); }) &&
      files.flush(*file);
  if (files.close(*file) && written && files.rename(temporary, *real)) return true;
  files.remove(temporary);
  return false;
}

}  // namespace zynhost
