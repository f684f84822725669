#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include <platform/text/compare.h>

/// A key under which texts that are equal without regard to case are found together: they fold to the same one.
inline std::wstring folded(std::wstring_view text) {
  std::wstring key(text.size(), L'\0');
  std::ranges::transform(text, key.begin(), zyn::foldCase);
  return key;
}
