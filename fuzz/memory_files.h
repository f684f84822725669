/*
 * Keeps whole files as strings in a public map, which a caller fills before a read and looks into
 * after a save. Writing goes from openFolder, whose handle is an index into a list of paths, to
 * create, which picks the string that write appends to. Only that one string is open, so each
 * write goes to the file created last, whatever handle it gets.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
    // Bytes shorter than size are refused before check runs, so check can count on a start of
    // exactly size bytes.
    if (bytes.size() < size || !check(std::string_view(bytes).substr(0, size))) return std::nullopt;
    return bytes;
  }
  std::optional<Folder> openFolder(const Path& path) override {
    const auto known = std::find(folders_.begin(), folders_.end(), path);
    // A path met before gets its old number, and no entry is ever taken out, so a handle stays
    // valid.
    if (known != folders_.end()) return static_cast<Folder>(known - folders_.begin());
    folders_.push_back(path);
    return static_cast<Folder>(folders_.size() - 1);
  }
  std::vector<Path> namesIn(Folder) override { return {}; }
  void removeUnheld(Folder, const Path&) override {}
  std::optional<File> create(Folder folder, const Path& name, const Path&) override {
    open_ = &contents[folders_[folder] / name];
    return File{};
  }
  bool write(File, std::span<const std::byte> bytes) override {
    open_->append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return true;
  }
  bool flush(File) override { return true; }
  bool name(Folder, File, const Path&) override { return true; }
  bool rename(Folder folder, const Path& from, const Path& to) override {
    contents[folders_[folder] / to] = std::move(contents.extract(folders_[folder] / from).mapped());
    return true;
  }
  void remove(Folder folder, const Path& name, File) override { contents.erase(folders_[folder] / name); }
  bool close(File) override { return true; }

 private:
  std::vector<Path> folders_;
  // Points into a map entry. Adding other files leaves it valid, but removing or renaming that
  // entry ends it, so create must come before the next write.
  std::string* open_ = nullptr;
};

}  // namespace fuzz
