#pragma once

#include <cstdint>

#include <platform/export.h>
#include <platform/geometry/color_word.h>

/// Translates between colour indexes and colour words (red in the low byte).
///
/// 1 is red, 2 yellow, 3 green, 4 cyan, 5 blue, 6 magenta and 7 white. 8 to 216 are the other mixtures of six levels
/// of red, green and blue, starting with black; 217 to 255 are greys from dark to light. No two are alike.
class ZYN_API CKwColIndexMap {
 public:
  static constexpr int kByBlock = 0;
  static constexpr int kWhite = 7;
  static constexpr int kByLayer = 256;

  /// `kByBlock` and `kByLayer` give their flag alone; an index outside 0 to 256 gives white.
  static std::uint32_t GetColRGBbyIndex(int index);
  /// The index of the nearest colour. The flags come first: by layer, by block, and `kWhite` for the foreground.
  static int GetColIndexByRGB(std::uint32_t word);
};
