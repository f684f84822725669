#pragma once

#include <cstdint>

/// A colour word, as entities and the host keep it: red in the low byte, then green and blue, and in the top byte the
/// flags that tell where the colour comes from.
namespace zyn {

inline constexpr std::uint32_t kColorByLayer = 0x80000000;
inline constexpr std::uint32_t kColorByBlock = 0x40000000;
inline constexpr std::uint32_t kColorForeground = 0x20000000;
inline constexpr std::uint32_t kColorByColor = 0x10000000;
inline constexpr std::uint32_t kColorRgbMask = 0x00FFFFFF;

constexpr std::uint32_t colorWord(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return red | green << 8 | blue << 16;
}
constexpr std::uint8_t redOf(std::uint32_t word) { return word & 0xFF; }
constexpr std::uint8_t greenOf(std::uint32_t word) { return word >> 8 & 0xFF; }
constexpr std::uint8_t blueOf(std::uint32_t word) { return word >> 16 & 0xFF; }

/// Converts to and from the word of `ZynCmColor`, which has the same flags and blue in the low byte.
constexpr std::uint32_t swapRedAndBlue(std::uint32_t word) {
  return (word & ~kColorRgbMask) | colorWord(blueOf(word), greenOf(word), redOf(word));
}

}  // namespace zyn
