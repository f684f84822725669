#pragma once

#include <string>
#include <string_view>

// A scale as a title block shows it: 2 is "1:2", and 0.5 is "2:1".

/// Two scales that differ by less are one.
inline constexpr double kScaleTolerance = 1e-6;

/// With one decimal at most.
std::wstring ratioText(double scale);

/// Whether the text holds a colon, plain or full-width.
bool looksLikeRatio(std::wstring_view text);
/// For such a text. 1 unless both sides begin with a number other than 0.
double scaleOfRatio(std::wstring_view text);
