#pragma once

#include <string_view>

#include <platform/export.h>

namespace zyn {

/// The one character that stands for every case of a letter, in any script and whatever the locale. A letter never
/// becomes two, so "ß" and "ss" differ.
ZYN_API wchar_t foldCase(wchar_t character);
ZYN_API bool equalsIgnoringCase(std::wstring_view a, std::wstring_view b);

/// White space is Unicode's, the no-break and the ideographic space included. The results look into `text`.
ZYN_API std::wstring_view trimmedLeft(std::wstring_view text);
ZYN_API std::wstring_view trimmed(std::wstring_view text);

}  // namespace zyn
