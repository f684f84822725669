/*
 * Serialises a drawing and hands the pieces to `replaceFile`. The field pass comes first: it walks
 * from the drawing through everything owned, breadth first, and lists the objects in the order it
 * wrote them. The directory pass then turns that list into kind names and one entry per object, so
 * both parts keep the same order. The header comes last, because its checksum covers both buffers.
 */
#include <string>
#include <unordered_set>
#include <vector>

#include <zlib.h>

#include <platform/text/unicode.h>

#include "host/storage/native_file.h"
#include "host/storage/replace_file.h"

namespace zynhost {
namespace {

/// The fields of a drawing and of all its objects, which it lists as it meets them.
class FieldWriter final : public Archive {
 public:
  FieldWriter(Database& drawing, std::uint32_t version) : Archive(Mode::kStore, version), drawing_(drawing) {
    // Only a link shows that an erased item is needed, and by then its container may have been written.
    std::size_t needed = 0;
    // Repeats until a pass finds no new erased object. If the first pass meets a link to one
    // erased item, the set grows from 0 to 1 and a second pass writes that item; if that pass adds
    // nothing, the loop ends.
    do {
      needed = erasedButNeeded_.size();
      writeAll();
    } while (erasedButNeeded_.size() != needed);
  }

  using Archive::stored;
  const std::vector<Object*>& objects() const { return objects_; }

  void reference(Role role, Ref<Object>& target) override {
    if (role == Role::kLink) {
      std::int32_t handle = target ? handleForLinkTo(*target) : 0;
      (*this)(handle);
      return;
    }
    // Only the flag goes here. The object's own fields follow when `writeAll` reaches it in the
    // list, and it is written even if erased.
    bool present = static_cast<bool>(target);
    (*this)(present);
    if (present) objects_.push_back(target.get());
  }

  void items(std::vector<Ref<Object>>& items) override {
    const std::size_t before = objects_.size();
    for (const Ref<Object>& item : items) {
      if (item && (item->isAlive() || erasedButNeeded_.contains(item.get()))) objects_.push_back(item.get());
    }
    // Counts what was kept, not what the container holds: three items, one of them erased and not
    // needed, give 2.
    compact(objects_.size() - before);
  }

 private:
  void writeAll() {
    // Bytes and list start afresh in each pass, while `erasedButNeeded_` stays, since it is what
    // the next pass has to know.
    truncate(0);
    objects_.clear();
    fieldsOf(drawing_);
    // NOLINTNEXTLINE(modernize-loop-convert): the list grows meanwhile
    for (std::size_t next = 0; next < objects_.size(); ++next) fieldsOf(*objects_[next]);
  }

  void fieldsOf(Object& object) {
    const auto write = [&] { object.fields(*this); };
    version() >= FileHeader::kRecordsSince ? record(write) : write();
  }

  std::int32_t handleForLinkTo(Object& target) {
    // A link into another drawing, or to the drawing itself, is stored as 0, just like a null
    // link.
    if (target.drawing() != &drawing_ || &target == &drawing_) return 0;
    // Erased holders are needed too, since an item is reached only through whatever holds it.
    for (const Object* step = &target; step; step = step->holder()) {
      if (!step->isAlive()) erasedButNeeded_.insert(step);
    }
    return target.handle();
  }

  Database& drawing_;
  std::vector<Object*> objects_;
  std::unordered_set<const Object*> erasedButNeeded_;
};

/// The kinds and the directory.
class DirectoryWriter final : public Archive {
 public:
  explicit DirectoryWriter(const std::vector<Object*>& objects) : Archive(Mode::kStore) {
    std::vector<std::wstring> kindNames;
    std::vector<std::optional<KindIndex>> placeOfKind(kindCount());
    std::vector<DirectoryEntry> entries;
    entries.reserve(objects.size());
    for (Object* object : objects) {
      // Kinds are numbered by first appearance: objects of kinds 7, 3, 7 get places 0, 1, 0, and
      // two names are stored.
      std::optional<KindIndex>& place = placeOfKind[object->kind()];
      if (!place) {
        place = static_cast<KindIndex>(kindNames.size());
        kindNames.push_back(zyn::fromUtf8(kindAt(object->kind()).name));
      }
      entries.push_back({*place, object->handle(), object->isAlive()});
    }
    (*this)(kindNames, entries);
  }

  using Archive::stored;

  void reference(Role, Ref<Object>&) override {}
  void items(std::vector<Ref<Object>>&) override {}
};

}  // namespace

std::uint32_t checksumOf(std::span<const std::byte> bytes, std::uint32_t soFar) {
  return static_cast<std::uint32_t>(crc32_z(soFar, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

bool saveNativeFile(FileSystem& files, const std::filesystem::path& path, Database& drawing, std::uint32_t version) {
  const FieldWriter fields(drawing, version);
  const DirectoryWriter directory(fields.objects());
  FileHeader header{.version = version};
  // The innermost call runs first, so the sum takes header, directory and fields in the order in
  // which they are written below.
  header.checksum = checksumOf(fields.stored(), checksumOf(directory.stored(), checksumOf(header.checked())));
  return replaceFile(files, path, {std::as_bytes(std::span(&header, 1)), directory.stored(), fields.stored()});
}

}  // namespace zynhost
