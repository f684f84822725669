#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

/// A 128-bit id of a class, an interface or an application. The default value is the null id.
struct GUID {
  std::uint32_t Data1 = 0;
  std::uint16_t Data2 = 0;
  std::uint16_t Data3 = 0;
  std::array<std::uint8_t, 8> Data4{};

  // Every interface query compares ids, so they are compared as two words.
  friend constexpr bool operator==(const GUID& a, const GUID& b) {
    struct Words {
      std::uint64_t first, second;
    };
    const auto left = std::bit_cast<Words>(a);
    const auto right = std::bit_cast<Words>(b);
    return left.first == right.first && left.second == right.second;
  }
};

/// Reads the form "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX", without braces.
template <class Char>
constexpr std::optional<GUID> parseGuid(std::basic_string_view<Char> text) {
  constexpr std::string_view kForm = "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX";
  if (text.size() != kForm.size()) return std::nullopt;

  std::array<std::uint64_t, 2> halves{};
  std::size_t digits = 0;
  for (std::size_t i = 0; i < kForm.size(); ++i) {
    if (kForm[i] == '-') {
      if (text[i] != '-') return std::nullopt;
      continue;
    }
    const auto lower = text[i] | 0x20;
    const bool isDigit = text[i] >= '0' && text[i] <= '9';
    if (!isDigit && (lower < 'a' || lower > 'f')) return std::nullopt;
    std::uint64_t& half = halves[digits++ / 16];
    half = half << 4 | static_cast<std::uint64_t>(isDigit ? text[i] - '0' : lower - 'a' + 10);
  }

  GUID id{static_cast<std::uint32_t>(halves[0] >> 32), static_cast<std::uint16_t>(halves[0] >> 16),
          static_cast<std::uint16_t>(halves[0])};
  for (std::size_t i = 0; i < id.Data4.size(); ++i) id.Data4[i] = static_cast<std::uint8_t>(halves[1] >> (56 - 8 * i));
  return id;
}

/// A malformed literal does not compile.
consteval GUID operator""_guid(const char* text, std::size_t length) {
  return parseGuid(std::string_view(text, length)).value();
}
