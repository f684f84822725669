#pragma once

#include <string_view>

/// A copy for the caller, who frees it with `delete[]`.
inline wchar_t* newText(std::wstring_view text) {
  auto* copy = new wchar_t[text.size() + 1];
  copy[text.copy(copy, text.size())] = L'\0';
  return copy;
}

inline wchar_t* newTextUnlessEmpty(std::wstring_view text) { return text.empty() ? nullptr : newText(text); }
