#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <functional>
#include <new>
#include <system_error>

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
  return std::filesystem::status(path, error).type();
}

std::optional<FileSystem::Path> FileSystem::canonical(const Path& path) {
  std::error_code error;
  Path resolved = std::filesystem::canonical(path, error);
  if (error) return std::nullopt;
  return resolved;
}

bool FileSystem::mayWrite(const Path& path) { return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0; }

std::optional<FileSystem::File> FileSystem::create(const Path& path, const Path& model) {
  struct stat status {};
  const bool hasModel = ::stat(model.c_str(), &status) == 0;
  const mode_t mode = hasModel ? status.st_mode & kPermissionBits : kNewFileMode;
  const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  if (file < 0) return std::nullopt;
  if (hasModel) ::fchmod(file, mode);  // the process's mask may have taken bits away
  return file;
}

bool FileSystem::write(File file, std::span<const std::byte> bytes) {
  return transferAll(file, bytes.data(), bytes.size(), ::write);
}

bool FileSystem::flush(File file) { return ::fsync(file) == 0; }

bool FileSystem::close(File file) { return ::close(file) == 0; }

bool FileSystem::rename(const Path& from, const Path& to) {
  if (std::rename(from.c_str(), to.c_str()) != 0) return false;
  // So that the new name survives a power cut. Where a folder cannot be flushed, the file is still one or the other.
  const int folder = ::open(to.has_parent_path() ? to.parent_path().c_str() : ".", O_RDONLY | O_CLOEXEC);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  return true;
}

void FileSystem::remove(const Path& path) { ::unlink(path.c_str()); }

}  // namespace zynhost
