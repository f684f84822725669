#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include <platform/export.h>

/// The number by which an object is known within its drawing, also after saving and reading: 64 bits, as two signed
/// words of 32.
class ZYN_API ZynDbHandle {
 public:
  static constexpr std::size_t kByteCount = 8;

  /// The null handle.
  constexpr ZynDbHandle() = default;
  constexpr ZynDbHandle(std::uint64_t value) : value_(value) {}
  /// Reads what `getIntoAsciiBuffer` wrote: one byte from each of eight characters, zeros included. It does not parse
  /// a number. A shorter array or literal is filled up with zeros; a pointer must lead to all eight.
  template <class Text>
  requires std::is_convertible_v<const Text&, const wchar_t*> ZynDbHandle(const Text& text)
      : value_(valueOf(text, std::is_array_v<Text> ? std::extent_v<Text> : kByteCount)) {}

  constexpr bool operator==(const ZynDbHandle&) const = default;
  /// 0 for equal handles and -1 for all others, so it cannot serve for sorting.
  constexpr int compare(const ZynDbHandle& other) const { return *this == other ? 0 : -1; }

  constexpr bool isNull() const { return value_ == 0; }
  constexpr void setNull() { value_ = 0; }

  constexpr long low() const { return static_cast<std::int32_t>(value_); }
  constexpr long high() const { return static_cast<std::int32_t>(value_ >> kWordBits); }
  constexpr void setLow(long word) { setWords(word, high()); }
  constexpr void setHigh(long word) { setWords(low(), word); }

  /// Writes nine bytes: the handle's own, the lowest first, and a zero.
  void bytes(unsigned char* out) const;
  /// Writes the same nine bytes as characters. They are no readable number, and may hold zeros before their end.
  void getIntoAsciiBuffer(wchar_t* out) const;

 private:
  static constexpr int kWordBits = 32;

  static std::uint64_t valueOf(const wchar_t* text, std::size_t length);
  constexpr void setWords(std::uint32_t low, std::uint32_t high) { value_ = std::uint64_t{high} << kWordBits | low; }

  std::uint64_t value_ = 0;
};
