#include "host/graphics/font.h"

#include <algorithm>
#include <string_view>

#include "host/geometry/vec.h"

namespace zynhost::gfx {
namespace {

struct WidthClass {
  double advance;
  std::wstring_view characters;
};

// The digits share one advance, so that figures stand in columns. It also serves for whatever is not listed.
constexpr double kUsualAdvance = 0.75;
constexpr WidthClass kWidthClasses[] = {
    {kUsualAdvance, L"0123456789EKSbdeghnpqu"},
    {0.35, L" ,.'IJijl′·ÌÍÎÏìíîï"},
    {0.40, L"/:;\\f|"},
    {0.45, L"!()-[]t²³″"},
    {0.50, L"r"},
    {0.60, L"\"*_`sz°–"},
    {0.65, L"?Lc"},
    {0.70, L"FPTYakovxy"},
    {0.80, L"ABCRVXZÀÁÂÃÄÅÇ"},
    {0.90, L"&DGHNUÑÙÚÛÜΦΩ"},
    {0.95, L"OQwÒÓÔÕÖØ⌀"},
    {1.00, L"#+<=>M^~±×÷−≤≥≈"},
    {1.15, L"%@WmÆæŒœ—…"},
};

struct CodeRange {
  wchar_t first;
  wchar_t last;
};

constexpr CodeRange kEastAsianRanges[] = {
    {0x1100, 0x115F},    // Hangul letters
    {0x2E80, 0xA4CF},    // radicals, punctuation, kana, ideographs
    {0xAC00, 0xD7A3},    // Hangul syllables
    {0xF900, 0xFAFF},    // compatibility ideographs
    {0xFE30, 0xFE6F},    // vertical and small forms
    {0xFF01, 0xFF60},    // full-width forms
    {0xFFE0, 0xFFE6},    // full-width signs
    {0x20000, 0x3FFFD},  // rare ideographs
};

double naturalAdvance(wchar_t character) {
  if (isEastAsian(character)) return kFullWidth;
  for (const WidthClass& widthClass : kWidthClasses) {
    if (widthClass.characters.find(character) != std::wstring_view::npos) return widthClass.advance;
  }
  return kUsualAdvance;
}

}  // namespace

bool isEastAsian(wchar_t character) {
  return std::ranges::any_of(kEastAsianRanges,
                             [=](CodeRange range) { return range.first <= character && character <= range.last; });
}

double usableFactor(double factor) { return geo::isFinitePositive(factor) ? factor : 1; }

double Font::widthFactor(wchar_t character) const {
  return usableFactor(isEastAsian(character) ? eastAsianWidth : westernWidth);
}

double Font::advance(wchar_t character) const { return naturalAdvance(character) * widthFactor(character); }

}  // namespace zynhost::gfx
