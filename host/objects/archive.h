#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include <platform/component/guid.h>
#include <platform/component/ref.h>

#include "host/geometry/affine.h"
#include "host/geometry/vec.h"

namespace zynhost {

class Object;

static_assert(std::endian::native == std::endian::little, "numbers are stored as they lie in memory");

/// Thrown while reading, when the input cannot be what its format holds, such as bytes that no object can have stored.
struct MalformedData {};

/// The version of the native file that this build writes. Each version adds to the one before, and `Archive::since`
/// names the version that added a field.
inline constexpr std::uint32_t kFieldVersion = 4;

/// How one object holds another.
enum class Role {
  kLink,  ///< It refers to it, as an entity to its layer.
  kPart,  ///< It owns it, and a clone gets its own copy.
  kItem,  ///< A container owns it, and a clone starts without it.
};

/// A field that goes as the bytes that it lies in: a number, an enumeration, a bool, a point or vector, or an id.
template <class T>
concept StoredAsBytes = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, GUID> ||
    std::is_same_v<T, geo::Vec2> || std::is_same_v<T, geo::Vec3>;

/// What a class's `fields` hands its fields to. That one list serves saving, reading, cloning, copying between
/// drawings, finding references and rolling back.
///
/// A field is a number or an enumeration of fixed width, a bool, a `std::wstring`, a `Link` or a `Part`, a struct with
/// a `fields` of its own, a type for which `transfer(Archive&, T&)` is declared, or a standard container of these.
class Archive {
 public:
  enum class Mode { kVisit, kStore, kLoad };

  Archive(const Archive&) = delete;
  Archive& operator=(const Archive&) = delete;

  template <class... Fields>
  void operator()(Fields&... fields) {
    if constexpr (sizeof...(Fields) > 0) transferFrom<0>(std::tie(fields...));
  }

  /// Fields that came with a later version than the archive's are left out: a file of that version lacks them, and an
  /// object read from it keeps the values that it was made with.
  template <class... Fields>
  void since(std::uint32_t version, Fields&... fields) {
    if (version_ >= version) (*this)(fields...);
  }

  bool loading() const { return mode_ == Mode::kLoad; }
  bool visiting() const { return mode_ == Mode::kVisit; }
  /// Of the file that is read or written; any other archive has every field.
  std::uint32_t version() const { return version_; }
  /// Whether the fields are on their way to another object, rather than to a file or back to this one.
  virtual bool copying() const { return false; }
  /// Runs `step` once every object that is being loaded has its fields, which those of a file have only at its end: a
  /// field that an older file held in another form may need another object of the file to take its present one.
  virtual void onceLoaded(const std::function<void()>& step) { step(); }
  /// Refuses what has just been loaded unless the condition holds.
  void require(bool condition) const {
    if (loading() && !condition) throw MalformedData{};
  }

  // What the kinds of field are made of.

  void bytes(void* data, std::size_t size) {
    if (visiting()) return;
    if (remaining() < size) makeRoom(size);
    loading() ? std::memcpy(data, cursor_, size) : std::memcpy(cursor_, data, size);
    cursor_ += size;
  }
  /// A number of elements. A loaded one is no greater than the number of bytes that are left, unless this process
  /// stored it.
  std::size_t count(std::size_t stored);
  /// A number in as few bytes as it needs: seven bits to a byte.
  std::size_t compact(std::size_t stored);
  virtual void reference(Role role, Ref<Object>& target) = 0;
  /// A container's items; null entries are places left empty.
  virtual void items(std::vector<Ref<Object>>& items) = 0;

 protected:
  explicit Archive(Mode mode, std::uint32_t version = kFieldVersion) : mode_(mode), version_(version) {}
  explicit Archive(std::span<const std::byte> source, std::uint32_t version = kFieldVersion);
  ~Archive();

  /// Transfers what `inside` transfers behind its length. What is loaded has to fill the record exactly: a record that
  /// ends before its fields do, or holds bytes beyond them, was written for other fields than these.
  template <class Inside>
  void record(Inside inside) {
    if (visiting()) return inside();
    if (!loading()) {
      const std::size_t start = stored().size();
      std::uint8_t length = 0;  // Most records need no more than this byte for their length.
      (*this)(length);
      inside();
      return prefixLength(start);
    }
    const std::size_t length = count(0);
    std::byte* const end = end_;
    end_ = cursor_ + length;
    inside();
    require(cursor_ == end_);
    end_ = end;
  }

  /// What is loaded from here on was stored by this process, as an image in memory is, which may keep a list of links
  /// in no bytes at all.
  void trustCounts() { trustsCounts_ = true; }

  /// The bytes stored so far.
  std::span<const std::byte> stored() const { return {buffer_, cursor_}; }
  void truncate(std::size_t size) { cursor_ = buffer_ + size; }
  std::size_t remaining() const { return static_cast<std::size_t>(end_ - cursor_); }
  /// Frees the room of a storing archive that holds nothing.
  void freeRoom();

 private:
  /// Fields that stand side by side in the list and go as bytes go together, with one look at the room that is left.
  template <std::size_t kFirst, class... Fields>
  void transferFrom(const std::tuple<Fields&...>& fields) {
    constexpr std::size_t kRun = bytesRunAt<kFirst, Fields...>();
    if constexpr (kRun == 0) {
      transfer(*this, std::get<kFirst>(fields));
    } else {
      [&]<std::size_t... kIndex>(std::index_sequence<kIndex...>) { asBytes(std::get<kFirst + kIndex>(fields)...); }
      (std::make_index_sequence<kRun>());
    }
    constexpr std::size_t kNext = kFirst + (kRun == 0 ? 1 : kRun);
    if constexpr (kNext < sizeof...(Fields)) transferFrom<kNext>(fields);
  }

  /// How many fields from the one at `kFirst` on go as bytes.
  template <std::size_t kFirst, class... Fields>
  static constexpr std::size_t bytesRunAt() {
    constexpr std::array<bool, sizeof...(Fields)> kAsBytes{StoredAsBytes<Fields>...};
    std::size_t run = 0;
    while (kFirst + run < kAsBytes.size() && kAsBytes[kFirst + run]) ++run;
    return run;
  }

  template <class... Fields>
  void asBytes(Fields&... fields) {
    if (visiting()) return;
    constexpr std::size_t kSize = (sizeof fields + ...);
    if (remaining() < kSize) makeRoom(kSize);
    std::byte* at = cursor_;
    if (loading()) {
      (load(at, fields), ...);
    } else {
      ((std::memcpy(at, &fields, sizeof fields), at += sizeof fields), ...);
    }
    cursor_ = at;
  }

  template <class T>
  void load(std::byte*& at, T& field) {
    if constexpr (std::is_same_v<T, bool>) {
      const auto byte = static_cast<std::uint8_t>(*at);
      require(byte <= 1);
      field = byte != 0;
    } else {
      std::memcpy(&field, at, sizeof field);
    }
    at += sizeof field;
  }

  void makeRoom(std::size_t size);
  /// The room of a storing archive.
  std::size_t capacity() const { return buffer_ ? static_cast<std::size_t>(end_ - buffer_) : 0; }
  /// Writes the length of what has been stored since the byte at `start` into that byte and as many more as it needs.
  void prefixLength(std::size_t start);

  Mode mode_;
  bool trustsCounts_ = false;
  std::uint32_t version_;
  std::byte* buffer_ = nullptr;  // owned, and only when storing
  std::byte* cursor_ = nullptr;
  std::byte* end_ = nullptr;
};

template <StoredAsBytes T>
void transfer(Archive& archive, T& value) {
  archive(value);
}

template <class T>
auto transfer(Archive& archive, T& value) -> decltype(value.fields(archive)) {
  value.fields(archive);
}

void transfer(Archive& archive, std::wstring& text);
inline void transfer(Archive& archive, geo::Affine& map) { archive(map.xAxis, map.yAxis, map.origin); }

template <class T, std::size_t kSize>
void transfer(Archive& archive, std::array<T, kSize>& elements) {
  for (T& element : elements) archive(element);
}

template <class First, class Second>
void transfer(Archive& archive, std::pair<First, Second>& pair) {
  archive(pair.first, pair.second);
}

template <class T>
void transfer(Archive& archive, std::vector<T>& elements) {
  const std::size_t count = archive.count(elements.size());
  if (!archive.loading()) {
    for (T& element : elements) archive(element);
    return;
  }
  // Grown element by element, so that a false count runs out of bytes before it runs out of memory.
  elements.clear();
  for (std::size_t i = 0; i < count; ++i) archive(elements.emplace_back());
}

template <class T>
void transfer(Archive& archive, std::optional<T>& value) {
  bool present = value.has_value();
  archive(present);
  if (archive.loading()) value = present ? std::optional<T>(T{}) : std::nullopt;
  if (value) archive(*value);
}

template <class... Types>
void transfer(Archive& archive, std::variant<Types...>& value) {
  auto index = static_cast<std::uint8_t>(value.index());
  archive(index);
  archive.require(index < sizeof...(Types));
  if (archive.loading()) {
    std::uint8_t candidate = 0;
    ((candidate++ == index ? void(value.template emplace<Types>()) : void()), ...);
  }
  std::visit([&](auto& alternative) { archive(alternative); }, value);
}

inline void transfer(Archive&, std::monostate&) {}

}  // namespace zynhost
