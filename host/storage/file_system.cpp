#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <new>
#include <string>
#include <system_error>
#include <vector>

#include <platform/runtime/large_memory.h>
#include <zynhost/file_system.h>

namespace zynhost {
namespace {

constexpr mode_t kNewFileMode = 0666;
constexpr mode_t kPermissionBits = 0777;

/// Repeats a read or a write until all bytes are through.
template <class Byte, class Call>
bool transferAll(int file, Byte* data, std::size_t size, Call call) {
  while (size > 0) {
    const ssize_t done = call(file, data, size);
    if (done < 0 && errno == EINTR) continue;
    if (done <= 0) return false;
    data += done;
    size -= static_cast<std::size_t>(done);
  }
  return true;
}

/// The first `checked` bytes are read, and shown to `check` where there is one, before the rest.
std::optional<std::string> readRegularFile(int file, std::size_t checked,
                                           const std::function<bool(std::string_view)>& check) {
  struct stat status {};
  if (::fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  const auto size = static_cast<std::size_t>(status.st_size);
  if (size < checked) return std::nullopt;
  try {
    std::string bytes(checked, '\0');
    if (!transferAll(file, bytes.data(), checked, ::read) || (check && !check(bytes))) return std::nullopt;
    bytes.reserve(size);
    zyn::preferHugePages(bytes.data(), size);
    bytes.resize(size);
    if (transferAll(file, bytes.data() + checked, size - checked, ::read)) return bytes;
  } catch (const std::bad_alloc&) {
  }
  return std::nullopt;
}

std::optional<std::string> readFile(const std::filesystem::path& path, std::size_t checked,
                                    const std::function<bool(std::string_view)>& check) {
  // Without blocking, which the opening of a pipe would do.
  const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (file < 0) return std::nullopt;
  std::optional<std::string> bytes = readRegularFile(file, checked, check);
  ::close(file);
  return bytes;
}

/// The entry of an open file in the process's list, through which a file without a name can be given one.
std::string ownEntryOf(int file) { return "/proc/self/fd/" + std::to_string(file); }

/// Removes the name from the folder where it is that of the open file.
void removeNameOf(int file, int folder, const std::filesystem::path& name) {
  struct stat named {};
  struct stat open {};
  const bool isTheFile = ::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
                         ::fstat(file, &open) == 0 && named.st_dev == open.st_dev && named.st_ino == open.st_ino;
  if (isTheFile) ::unlinkat(folder, name.c_str(), 0);
}

/// Only root may give a file to another user, and only a member of a group may give it that group.
bool takeOwnerAndPermissions(int file, const struct stat& old) {
  struct stat made {};
  if (::fstat(file, &made) != 0) return false;
  const bool sameOwner = made.st_uid == old.st_uid && made.st_gid == old.st_gid;
  // After the owner, which may take bits away; the process's mask may have taken some too.
  return (sameOwner || ::fchown(file, old.st_uid, old.st_gid) == 0) &&
         ::fchmod(file, old.st_mode & kPermissionBits) == 0;
}

}  // namespace

FileSystem& FileSystem::real() {
  static FileSystem system;
  return system;
}

std::optional<std::string> FileSystem::read(const Path& path) { return readFile(path, 0, nullptr); }

std::optional<std::string> FileSystem::readChecked(const Path& path, std::size_t size,
                                                   const std::function<bool(std::string_view start)>& check) {
  return readFile(path, size, check);
}

std::filesystem::file_type FileSystem::typeOf(const Path& path) {
  std::error_code error;
  return std::filesystem::symlink_status(path, error).type();
}

std::optional<FileSystem::Path> FileSystem::canonical(const Path& path) {
  std::error_code error;
  Path resolved = std::filesystem::canonical(path, error);
  if (error) return std::nullopt;
  return resolved;
}

bool FileSystem::mayWrite(const Path& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && (status.st_mode & S_IWUSR) != 0 &&
         ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

std::optional<FileSystem::Folder> FileSystem::openFolder(const Path& path) {
  const char* name = path.empty() ? "." : path.c_str();
  int folder = ::open(name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A folder that may be written but not read takes files all the same.
  if (folder < 0 && errno == EACCES) folder = ::open(name, O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return std::nullopt;
  return folder;
}

std::vector<FileSystem::Path> FileSystem::namesIn(Folder folder) {
  std::vector<Path> names;
  const int listed = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  DIR* const entries = listed >= 0 ? ::fdopendir(listed) : nullptr;
  if (!entries) {
    if (listed >= 0) ::close(listed);
    return names;
  }
  while (const dirent* entry = ::readdir(entries)) names.emplace_back(entry->d_name);
  ::closedir(entries);
  return names;
}

void FileSystem::removeUnheld(Folder folder, const Path& name) {
  struct stat named {};
  // Opening a device could set it going, and opening a pipe would block.
  if (::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(named.st_mode)) return;
  const int file = ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (file < 0) return;
  // The lock goes with the process that held it. Once it is taken, the name must still be the file's: a save may have
  // renamed it meanwhile, and the name since be another's.
  if (::flock(file, LOCK_EX | LOCK_NB) == 0) removeNameOf(file, folder, name);
  ::close(file);
}

std::optional<FileSystem::File> FileSystem::create(Folder folder, const Path& name, const Path& model) {
  struct stat old {};
  const bool hasModel = ::fstatat(folder, model.c_str(), &old, 0) == 0;
  const mode_t mode = hasModel ? old.st_mode & kPermissionBits : kNewFileMode;
  // Without a name, the file goes with the process, whenever that ends. It can be named in the end only through the
  // process's list of open files.
  int file = ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
  if (file >= 0 && ::access(ownEntryOf(file).c_str(), F_OK) != 0) {
    ::close(file);
    file = -1;
  }
  const bool named = file < 0;
  if (named) file = ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  if (file < 0) return std::nullopt;
  if (::flock(file, LOCK_EX) == 0 && (!hasModel || takeOwnerAndPermissions(file, old))) return file;
  if (named) removeNameOf(file, folder, name);
  ::close(file);
  return std::nullopt;
}

bool FileSystem::write(File file, std::span<const std::byte> bytes) {
  return transferAll(file, bytes.data(), bytes.size(), ::write);
}

bool FileSystem::flush(File file) { return ::fsync(file) == 0; }

bool FileSystem::name(Folder folder, File file, const Path& name) {
  struct stat status {};
  if (::fstat(file, &status) != 0) return false;
  return status.st_nlink > 0 ||
         ::linkat(AT_FDCWD, ownEntryOf(file).c_str(), folder, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

bool FileSystem::rename(Folder folder, const Path& from, const Path& to) {
  if (::renameat(folder, from.c_str(), folder, to.c_str()) != 0) return false;
  // Where a folder cannot be flushed, the file is still one or the other.
  ::fsync(folder);
  return true;
}

void FileSystem::remove(Folder folder, const Path& name, File file) { removeNameOf(file, folder, name); }

bool FileSystem::close(File file) { return ::close(file) == 0; }

}  // namespace zynhost
