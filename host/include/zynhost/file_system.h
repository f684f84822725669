#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <platform/export.h>

namespace zynhost {

/// Every call that the host makes on files. These are the operating system's; a subclass can make one fail.
class ZYN_API FileSystem {
 public:
  using Path = std::filesystem::path;
  using File = int;
  /// A folder held open, in which the calls below name files by their names alone: a file that has been saved once
  /// saves again however long the path of its folder.
  using Folder = int;

  static FileSystem& real();

  virtual ~FileSystem() = default;

  /// The whole of a regular file.
  virtual std::optional<std::string> read(const Path& path);
  /// The whole of a regular file whose first `size` bytes `check` accepts. They are read and shown to it before the
  /// rest, so a file that it refuses costs no more than they do. Nothing for a shorter file, or one that is refused.
  virtual std::optional<std::string> readChecked(const Path& path, std::size_t size,
                                                 const std::function<bool(std::string_view start)>& check);

  /// What the path names itself: `file_type::symlink` for a symbolic link, `file_type::not_found` for nothing there,
  /// and `file_type::none` where that cannot be told.
  virtual std::filesystem::file_type typeOf(const Path& path);
  /// The absolute path with every symbolic link, "." and ".." resolved; nothing where it cannot be, as for a link that
  /// leads nowhere.
  virtual std::optional<Path> canonical(const Path& path);
  /// Whether the file's owner has left it writable, and this process, by its effective user and groups, may write it.
  virtual bool mayWrite(const Path& path);

  /// The folder, "." for an empty path. It is closed by `close`.
  virtual std::optional<Folder> openFolder(const Path& path);
  /// The names in the folder; none where they cannot be read.
  virtual std::vector<Path> namesIn(Folder folder);
  /// Removes a regular file of the folder unless a live process holds it, as one holds each file that `create` makes
  /// until it closes it.
  virtual void removeUnheld(Folder folder, const Path& name);

  /// A new file in the folder, held by this process until it is closed: without a name where the file system allows,
  /// or else named `name`. It takes the permissions, owner and group of the file `model` of the folder where that
  /// exists; nothing where it cannot be given them.
  virtual std::optional<File> create(Folder folder, const Path& name, const Path& model);
  virtual bool write(File file, std::span<const std::byte> bytes);
  /// To the disk, not just to the operating system.
  virtual bool flush(File file);
  /// Gives a file that `create` made the name that it was made for, where it has none.
  virtual bool name(Folder folder, File file, const Path& name);
  /// Replaces `to` in one step, so that the new name survives a power cut where the folder can be flushed.
  virtual bool rename(Folder folder, const Path& from, const Path& to);
  /// Removes the name where it is the file's.
  virtual void remove(Folder folder, const Path& name, File file);
  /// The file or folder is closed whatever the answer.
  virtual bool close(File file);
};

}  // namespace zynhost
