#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include <platform/text/unicode.h>
#include <zynhost/file_system.h>

#include "host/objects/ids.h"
#include "host/objects/tree.h"
#include "host/storage/native_file.h"

namespace zynhost {
namespace {

/// Parts are cloned and destroyed by recursion. No class nests them nearly this deep.
constexpr std::uint8_t kMaxPartDepth = 32;

class Reader final : public Archive {
 public:
  Reader(std::span<const std::byte> body, std::uint32_t version) : Archive(body, version) {}
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;
  /// The objects of a file that was refused may refer to each other in circles.
  ~Reader() { Tree::expire(objects_); }

  FiledDrawing read() {
    makeObjects();
    FiledDrawing drawing;
    fields([&] { (*this)(drawing.contents); });
    for (std::size_t i = 0; i < objects_.size(); ++i) {
      require(i < held_);
      holder_ = objects_[i].get();
      partDepth_ = partDepths_[i];
      fields([&] { holder_->fields(*this); });
    }
    for (const std::function<void()>& step : onceLoaded_) step();
    require(remaining() == 0 && drawing.contents.isSound());
    requireOwnersToEnd();
    for (const Ref<Object>& object : objects_) require(object->isSound());

    drawing.greatestHandle = settleHandles();
    objects_.clear();
    return drawing;
  }

  void reference(Role role, Ref<Object>& target) override {
    if (role == Role::kLink) {
      std::int32_t handle = 0;
      (*this)(handle);
      target = handle != 0 ? objectWith(handle) : nullptr;
      return;
    }
    bool present = false;
    (*this)(present);
    target = present ? takeNext(partDepth_ + 1) : nullptr;
  }

  void onceLoaded(const std::function<void()>& step) override { onceLoaded_.push_back(step); }

  void items(std::vector<Ref<Object>>& items) override {
    // The items are objects of their own, which follow in records of their own.
    const std::size_t itemCount = compact(0);
    require(itemCount <= objects_.size() - held_);
    items.reserve(itemCount);
    for (std::size_t i = 0; i < itemCount; ++i) items.emplace_back(takeNext(0));
  }

 private:
  using HandleAndPlace = std::pair<std::int32_t, std::uint32_t>;

  template <class Fields>
  void fields(Fields read) {
    version() >= FileHeader::kRecordsSince ? record(read) : read();
  }

  std::vector<KindIndex> readKinds() {
    std::vector<std::wstring> names;
    (*this)(names);
    std::vector<KindIndex> kinds;
    for (const std::wstring& name : names) {
      const auto kind = findKind(zyn::toUtf8(name));
      require(kind && *kindAt(*kind).type != typeid(Database));
      kinds.push_back(*kind);
    }
    return kinds;
  }

  void makeObjects() {
    const std::vector<KindIndex> kinds = readKinds();
    (*this)(directory_);
    objects_.reserve(directory_.size());
    byHandle_.reserve(directory_.size());
    partDepths_.resize(directory_.size());
    for (const DirectoryEntry& entry : directory_) {
      require(entry.kind < kinds.size() && entry.handle > 0);
      byHandle_.emplace_back(entry.handle, objects_.size());
      objects_.push_back(makeObject(kinds[entry.kind]));
    }
    // A merge sort, because the handles come in long rising runs.
    std::stable_sort(byHandle_.begin(), byHandle_.end());
    const auto sameHandle = [](const HandleAndPlace& a, const HandleAndPlace& b) { return a.first == b.first; };
    require(std::adjacent_find(byHandle_.begin(), byHandle_.end(), sameHandle) == byHandle_.end());
  }

  Object* objectWith(std::int32_t handle) const {
    const auto found = std::lower_bound(byHandle_.begin(), byHandle_.end(), HandleAndPlace(handle, 0));
    require(found != byHandle_.end() && found->first == handle);
    return objects_[found->second].get();
  }

  Object* takeNext(int partDepth) {
    require(held_ < objects_.size() && partDepth <= kMaxPartDepth);
    Object* object = objects_[held_].get();
    Tree::setFiledIdentity(*object, holder_, directory_[held_].handle, directory_[held_].alive);
    partDepths_[held_++] = static_cast<std::uint8_t>(partDepth);
    return object;
  }

  /// Holders cannot run in a circle, but named owners can.
  void requireOwnersToEnd() const {
    std::unordered_set<const Object*> ending;
    std::vector<const Object*> chain;
    for (const Ref<Object>& object : objects_) {
      if (object->owner() == object->holder()) continue;
      chain.clear();
      for (const Object* step = object.get(); step && !ending.contains(step); step = step->owner()) {
        require(chain.size() < objects_.size());
        chain.push_back(step);
      }
      ending.insert(chain.begin(), chain.end());
    }
  }

  /// Answers the greatest handle. A drawing that has used its handles up gets new ones, so that it can go on.
  std::int32_t settleHandles() {
    if (byHandle_.back().first <= kMaxFiledHandle) return byHandle_.back().first;
    std::int32_t handle = 0;
    for (const Ref<Object>& object : objects_) {
      Tree::setFiledIdentity(*object, object->holder(), ++handle, object->isAlive());
    }
    return handle;
  }

  std::vector<DirectoryEntry> directory_;
  std::vector<Ref<Object>> objects_;
  std::vector<HandleAndPlace> byHandle_;
  std::vector<std::uint8_t> partDepths_;
  std::vector<std::function<void()>> onceLoaded_;
  std::size_t held_ = 0;
  // Of the object whose fields are being read.
  Object* holder_ = nullptr;
  int partDepth_ = 0;
};

}  // namespace

std::optional<FiledDrawing> readNativeFile(FileSystem& files, const std::filesystem::path& path) {
  FileHeader header;
  const auto isReadable = [&](std::string_view start) {
    std::memcpy(&header, start.data(), sizeof header);
    return header.magic == FileHeader::kMagic && header.version >= FileHeader::kFirstVersion &&
           header.version <= FileHeader::kVersion;
  };
  // Only the header of a file that is of another kind, or of a later version, is read.
  const std::optional<std::string> bytes = files.readChecked(path, sizeof header, isReadable);
  if (!bytes) return std::nullopt;

  const auto body = std::as_bytes(std::span(*bytes)).subspan(sizeof header);
  if (header.checksum != checksumOf(body, checksumOf(header.checked()))) return std::nullopt;
  try {
    return Reader(body, header.version).read();
  } catch (const MalformedData&) {
    return std::nullopt;
  }
}

}  // namespace zynhost
