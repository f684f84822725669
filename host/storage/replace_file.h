#pragma once

#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <span>

namespace zynhost {

class FileSystem;

/// Writes the pieces beside the target, flushes them and renames, so that the target is always wholly the old or wholly
/// the new file, with the old one's permissions, owner and group. A symbolic link is followed. Fails for a target that
/// exists and is no regular file, for a link that leads nowhere, for a file that the process may not write or whose
/// owner has made it read-only, and where the new file cannot be given the old one's owner and group. What saves that
/// were killed left in the folder goes.
bool replaceFile(FileSystem& files, const std::filesystem::path& target,
                 std::initializer_list<std::span<const std::byte>> pieces);

}  // namespace zynhost
