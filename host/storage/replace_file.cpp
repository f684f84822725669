#include "host/storage/replace_file.h"

#include <algorithm>
#include <random>
#include <string>
#include <system_error>

#include <zynhost/file_system.h>

namespace zynhost {

bool replaceFile(FileSystem& files, const std::filesystem::path& target,
                 std::initializer_list<std::span<const std::byte>> pieces) {
  std::error_code error;
  const bool exists = std::filesystem::exists(target, error);
  if (!target.has_filename() || (exists && !std::filesystem::is_regular_file(target, error))) return false;
  const std::filesystem::path real = exists ? std::filesystem::canonical(target, error) : target;
  if (error) return false;

  const auto temporary = real.parent_path() / (".zyndb-" + std::to_string(std::random_device()()) + ".tmp");
  const auto file = files.create(temporary, real);
  if (!file) return false;

  const bool written =
      std::all_of(pieces.begin(), pieces.end(), [&](auto piece) { return files.write(*file, piece); }) &&
      files.flush(*file);
  if (files.close(*file) && written && files.rename(temporary, real)) return true;
  files.remove(temporary);
  return false;
}

}  // namespace zynhost
