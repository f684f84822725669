#include <algorithm>
#include <array>

#include <platform/geometry/color_index_map.h>

namespace {

using zyn::colorWord;

constexpr int kFirstColor = 1;
constexpr int kMixtureStep = 51;
// No grey of this ramp is a multiple of the mixtures' step.
constexpr int kDarkestGrey = 10;
constexpr int kGreyStep = 6;

constexpr std::array kNamedColors = {colorWord(255, 0, 0),    colorWord(255, 255, 0), colorWord(0, 255, 0),
                                     colorWord(0, 255, 255),  colorWord(0, 0, 255),   colorWord(255, 0, 255),
                                     colorWord(255, 255, 255)};

constexpr auto kPalette = [] {
  std::array<std::uint32_t, 255> palette{};
  auto next = std::copy(kNamedColors.begin(), kNamedColors.end(), palette.begin());
  for (int red = 0; red <= 255; red += kMixtureStep) {
    for (int green = 0; green <= 255; green += kMixtureStep) {
      for (int blue = 0; blue <= 255; blue += kMixtureStep) {
        const std::uint32_t word = colorWord(red, green, blue);
        if (std::count(kNamedColors.begin(), kNamedColors.end(), word) == 0) *next++ = word;
      }
    }
  }
  for (int grey = kDarkestGrey; next != palette.end(); grey += kGreyStep) *next++ = colorWord(grey, grey, grey);
  return palette;
}();

int squaredDistance(std::uint32_t a, std::uint32_t b) {
  const int red = zyn::redOf(a) - zyn::redOf(b);
  const int green = zyn::greenOf(a) - zyn::greenOf(b);
  const int blue = zyn::blueOf(a) - zyn::blueOf(b);
  return red * red + green * green + blue * blue;
}

}  // namespace

std::uint32_t CKwColIndexMap::GetColRGBbyIndex(int index) {
  if (index == kByBlock) return zyn::kColorByBlock;
  if (index == kByLayer) return zyn::kColorByLayer;
  return kPalette[(index > kByBlock && index < kByLayer ? index : kWhite) - kFirstColor];
}

int CKwColIndexMap::GetColIndexByRGB(std::uint32_t word) {
  if (word & zyn::kColorByLayer) return kByLayer;
  if (word & zyn::kColorByBlock) return kByBlock;
  if ((word & zyn::kColorForeground) && !(word & zyn::kColorByColor)) return kWhite;

  const auto nearest = std::min_element(kPalette.begin(), kPalette.end(), [word](std::uint32_t a, std::uint32_t b) {
    return squaredDistance(a, word) < squaredDistance(b, word);
  });
  return kFirstColor + static_cast<int>(nearest - kPalette.begin());
}
