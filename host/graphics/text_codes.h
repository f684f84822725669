#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/graphics/font.h"

// The codes in a text's contents:
//
//   %c %p %d    the signs ⌀, ± and °
//   ^/          a line break, as is a line feed
//   \Q30;       the obliquing angle from here on, in degrees
//   \W0.7;      the Western width factor from here on
//   \W^0.7;     the East Asian width factor from here on
//
// New codes are put in front of the old ones, so where several of a kind stand together, the first counts. Whatever
// only looks like a code is shown as it is written.

namespace zynhost::gfx {

/// Characters that follow each other in one font and at one obliquing angle.
struct TextSpan {
  /// A line break is a line feed.
  std::wstring characters;
  Font font;
  double oblique = 0;
};

/// The contents as they are shown, starting in the given font and at the given angle. No span is empty.
std::vector<TextSpan> decodeText(std::wstring_view contents, const Font& font, double oblique);

/// The characters that the contents show, with a line feed for each line break.
std::wstring plainText(std::wstring_view contents);

/// Takes from the front what shows as one character, such as a sign's code, and answers that character. A formatting
/// code is taken a character at a time, as if it were none. The contents must not be empty.
wchar_t takeCharacter(std::wstring_view& contents);

/// Whether the character is one of the signs that %c, %p and %d show.
bool isSign(wchar_t character);

}  // namespace zynhost::gfx
