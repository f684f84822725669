#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <new>
#include <type_traits>
#include <utility>

#include <platform/component/result.h>

/// Moves the elements of a `ZynArray` as bytes. The two ranges may overlap.
template <class T>
class ZynArrayMemCopyReallocator {
 public:
  static void move(T* target, const T* source, int count) {
    static_assert(std::is_trivially_copyable_v<T>);
    if (count > 0) std::memmove(target, source, count * sizeof(T));  // NOLINT(bugprone-sizeof-expression)
  }
};

/// A growable array of plain values: ids, points, numbers, pointers. It never owns what a pointer in it points to.
///
/// An array that cannot grow, for want of memory or because it would pass 4 GB, raises `E_OUTOFMEMORY` and keeps its
/// elements. A negative length, and a place outside the array given to `insertAt` or `removeAt`, raise `E_INVALIDARG`.
template <class T, class Reallocator = ZynArrayMemCopyReallocator<T>>
class ZynArray {
 public:
  ZynArray() = default;
  ZynArray(std::initializer_list<T> elements) { assign(elements.begin(), static_cast<int>(elements.size())); }
  /// The copy has the same room as the original.
  ZynArray(const ZynArray& other) {
    setPhysicalLength(other.physicalLength_);
    assign(other.data_, other.length_);
  }
  ZynArray(ZynArray&& other) noexcept { swap(other); }
  ~ZynArray() { delete[] data_; }

  /// Keeps the room it has, or takes exactly what the elements need.
  ZynArray& operator=(const ZynArray& other) {
    if (this != &other) assign(other.data_, other.length_);
    return *this;
  }
  ZynArray& operator=(ZynArray&& other) noexcept {
    swap(other);
    return *this;
  }

  /// The number of elements in use.
  int length() const { return length_; }
  /// The number of elements that there is room for.
  int physicalLength() const { return physicalLength_; }
  bool isEmpty() const { return length_ == 0; }

  /// The index is not checked.
  T& operator[](int index) { return data_[index]; }
  const T& operator[](int index) const { return data_[index]; }

  T* begin() { return data_; }
  T* end() { return data_ + length_; }
  const T* begin() const { return data_; }
  const T* end() const { return data_ + length_; }

  void append(T element) { insertAt(length_, element); }

  void insertAt(int index, T element) {
    require(index >= 0 && index <= length_);
    if (length_ == physicalLength_) reallocate(grownLength());
    Reallocator::move(data_ + index + 1, data_ + index, length_ - index);
    data_[index] = element;
    ++length_;
  }

  void removeAt(int index) {
    require(index >= 0 && index < length_);
    --length_;
    Reallocator::move(data_ + index, data_ + index + 1, length_ - index);
  }

  /// Drops elements from the end, or adds zeroed ones.
  void setLogicalLength(int length) {
    require(length >= 0);
    if (length > physicalLength_) reallocate(length);
    for (int i = length_; i < length; ++i) data_[i] = T();
    length_ = length;
  }

  /// Elements that no longer fit are dropped.
  void setPhysicalLength(int length) {
    require(length >= 0);
    if (length != physicalLength_) reallocate(length);
  }

 private:
  static constexpr std::size_t kLeastGrowth = 8;
  static constexpr std::size_t kGreatestGrowthInBytes = 65536;

  static constexpr std::size_t elementsIn(std::size_t bytes) {
    return bytes / sizeof(T);  // NOLINT(bugprone-sizeof-expression)
  }

  static void require(bool condition) {
    if (!condition) throw ZynException(E_INVALIDARG);
  }

  static T* allocate(std::size_t count) {
    if (count == 0) return nullptr;
    T* data = count <= INT32_MAX && count <= elementsIn(UINT32_MAX) ? new (std::nothrow) T[count]() : nullptr;
    if (!data) throw ZynException(E_OUTOFMEMORY);
    return data;
  }

  /// Twice the length while the array is small, and then a fixed step more.
  std::size_t grownLength() const {
    const std::size_t length = length_;
    const std::size_t limit = elementsIn(kGreatestGrowthInBytes);
    const std::size_t step = length < limit ? length : limit;
    return length + (step > kLeastGrowth ? step : kLeastGrowth);
  }

  void reallocate(std::size_t count) {
    T* data = allocate(count);
    physicalLength_ = static_cast<int>(count);
    if (length_ > physicalLength_) length_ = physicalLength_;
    if (data) Reallocator::move(data, data_, length_);
    delete[] std::exchange(data_, data);
  }

  void assign(const T* elements, int count) {
    if (count > physicalLength_) reallocate(count);
    Reallocator::move(data_, elements, count);
    length_ = count;
  }

  void swap(ZynArray& other) noexcept {
    std::swap(data_, other.data_);
    std::swap(physicalLength_, other.physicalLength_);
    std::swap(length_, other.length_);
  }

  T* data_ = nullptr;
  int physicalLength_ = 0;
  int length_ = 0;
};
