#pragma once

#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <span>

namespace zynhost {

class FileSystem;

/// Writes the pieces beside the target, flushes them and renames, so that the target is always wholly the old or wholly
/// the new file. A symbolic link is followed. Fails for a target that exists and is no regular file, or that the
/// process may not write.
bool replaceFile(FileSystem& files, const std::filesystem::path& target,
                 std::initializer_list<std::span<const std::byte>> pieces);

}  // namespace zynhost
