#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include <zynhost/file_system.h>

namespace fuzz {

/// Files in memory, of which one is written at a time. Those that it does not hold, it reads from the disk.
class MemoryFiles : public zynhost::FileSystem {
 public:
  std::map<Path, std::string> contents;

  std::optional<std::string> read(const Path& path) override {
    return contents.contains(path) ? contents[path] : FileSystem::read(path);
  }
  std::optional<std::string> readChecked(const Path& path, std::size_t size,
                                         const std::function<bool(std::string_view start)>& check) override {
    if (!contents.contains(path)) return FileSystem::readChecked(path, size, check);
    const std::string& bytes = contents[path];
    if (bytes.size() < size || !check(std::string_view(bytes).substr(0, size))) return std::nullopt;
    return bytes;
  }
  std::optional<File> create(const Path& path, const Path&) override {
    open_ = &contents[path];
    return File{};
  }
  bool write(File, std::span<const std::byte> bytes) override {
    open_->append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return true;
  }
  bool flush(File) override { return true; }
  bool close(File) override { return true; }
  bool rename(const Path& from, const Path& to) override {
    contents[to] = std::move(contents.extract(from).mapped());
    return true;
  }
  void remove(const Path& path) override { contents.erase(path); }

 private:
  std::string* open_ = nullptr;
};

}  // namespace fuzz
