#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <platform/export.h>

namespace zynhost {

/// Every call that the host makes on files. These are the operating system's; a subclass can make one fail.
class ZYN_API FileSystem {
 public:
  using Path = std::filesystem::path;
  using File = int;

  static FileSystem& real();

  virtual ~FileSystem() = default;

  /// The whole of a regular file.
  virtual std::optional<std::string> read(const Path& path);
  /// The whole of a regular file whose first `size` bytes `check` accepts. They are read and shown to it before the
  /// rest, so a file that it refuses costs no more than they do. Nothing for a shorter file, or one that is refused.
  virtual std::optional<std::string> readChecked(const Path& path, std::size_t size,
                                                 const std::function<bool(std::string_view start)>& check);

  /// What the path names once symbolic links are followed: `file_type::not_found` for nothing there, and
  /// `file_type::none` where that cannot be told.
  virtual std::filesystem::file_type typeOf(const Path& path);
  /// The absolute path with every symbolic link, "." and ".." resolved; nothing where it cannot be.
  virtual std::optional<Path> canonical(const Path& path);
  /// Whether this process, by its effective user and groups, may write the file.
  virtual bool mayWrite(const Path& path);

  /// A file that does not exist yet, with the permissions of `model` where that does.
  virtual std::optional<File> create(const Path& path, const Path& model);
  virtual bool write(File file, std::span<const std::byte> bytes);
  /// To the disk, not just to the operating system.
  virtual bool flush(File file);
  /// The file is closed whatever the answer.
  virtual bool close(File file);
  /// Replaces `to` in one step.
  virtual bool rename(const Path& from, const Path& to);
  virtual void remove(const Path& path);
};

}  // namespace zynhost
