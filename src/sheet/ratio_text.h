#pragma once

#include <cmath>
#include <string>
#include <string_view>

// A scale as a title block shows it: 2 is "1:2", and 0.5 is "2:1".

/// Two scales that differ by less are one.
inline constexpr double kScaleTolerance = 1e-6;

inline bool isUsableScale(double scale) { return scale > 0 && std::isfinite(scale); }

/// With one decimal at most.
std::wstring ratioText(double scale);

/// Whether the text holds a colon, plain or full-width.
bool looksLikeRatio(std::wstring_view text);
/// For such a text. 1 unless both sides begin with a number other than 0, and give a usable scale.
double scaleOfRatio(std::wstring_view text);
