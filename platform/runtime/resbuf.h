#pragma once

#include <cstdint>
#include <utility>

#include <platform/export.h>

/// The kinds of value. Each is also a code that a node may carry.
inline constexpr int kResValNone = 5000;
inline constexpr int kResValReal = 5001;
inline constexpr int kResValShort = 5003;
inline constexpr int kResValString = 5005;
inline constexpr int kResValName = 5006;
inline constexpr int kResValPoint3d = 5009;
inline constexpr int kResValLong = 5010;
inline constexpr int kResValBinary = 1004;
/// These two enclose a nested list and have no value.
inline constexpr int kResListBegin = 5016;
inline constexpr int kResListEnd = 5017;

struct ResBinary {
  std::int16_t length;
  char* bytes;
};

/// A node of a result-buffer list. `groupCodeValueType(code)` tells which member of `value` is in use.
///
/// Releasing a list frees its strings and chunks with it. One that is put into such a list by hand must therefore come
/// from `zyn__strdup` or `zyn_malloc`. A list that is only passed in may lie anywhere and point to anything.
struct resbuf {
  resbuf* next;
  std::int16_t code;
  union Value {
    double point[3];
    double real;
    std::int16_t int16;
    wchar_t* string;
    std::int32_t int32;
    long name[2];
    ResBinary binary;
  } value;
};

/// The kind of value that goes with a group code; `kResValNone` for one that has none. A negative code, and one from
/// 5000 up, is its own kind.
ZYN_API int groupCodeValueType(int code);

namespace zyn {

/// Whether a node of this code keeps its value in `string`: one of the kind `kResValString`, and 5020 and -4.
ZYN_API bool carriesString(int code);

/// Owns a result-buffer list, with its strings and chunks. Library and host both make and free their lists with it.
class ZYN_API ResbufList {
 public:
  ResbufList() = default;
  /// Takes over a list that was handed out.
  explicit ResbufList(resbuf* first) : first_(first), last_(first) {}
  ResbufList(ResbufList&& other) noexcept : ResbufList(other.detach()) {}
  ResbufList& operator=(ResbufList&& other) noexcept {
    std::swap(first_, other.first_);
    std::swap(last_, other.last_);
    return *this;
  }
  ~ResbufList();

  /// Adds a node with a copy of the value. False, with the list unchanged, for a code that needs more than 16 bits,
  /// for a chunk of negative length or without its bytes, and when memory runs out.
  [[nodiscard]] bool append(int code, const resbuf::Value& value = {});

  const resbuf* get() const { return first_; }
  /// Gives the list to the caller.
  [[nodiscard]] resbuf* detach() {
    last_ = nullptr;
    return std::exchange(first_, nullptr);
  }

 private:
  void link(resbuf* node);

  resbuf* first_ = nullptr;
  resbuf* last_ = nullptr;  // Where the search for the end starts.
};

}  // namespace zyn
