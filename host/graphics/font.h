#pragma once

#include <string>

namespace zynhost::gfx {

/// The lettering of a text. Every font is measured by one table, and differs by its width factors alone.
struct Font {
  /// Only carried along, so that a text made from a run finds its style again.
  std::wstring name;
  double westernWidth = 1;
  double eastAsianWidth = 1;

  /// The usable factor for this kind of character.
  double widthFactor(wchar_t character) const;
  /// How far the character moves the pen, in capital heights.
  double advance(wchar_t character) const;

  friend bool operator==(const Font&, const Font&) = default;
};

/// The side of the square that an East Asian character fills, in capital heights.
inline constexpr double kFullWidth = 1.2;

bool isEastAsian(wchar_t character);

/// Styles and texts keep whatever factor they are given; one that is not a positive number counts as 1.
double usableFactor(double factor);

}  // namespace zynhost::gfx
