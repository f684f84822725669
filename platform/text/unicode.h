#pragma once

#include <string>
#include <string_view>

#include <platform/export.h>

/// Wide text holds one code point in each character. In every direction, what is not well formed becomes U+FFFD, and
/// a surrogate pair that stands in wide text counts as the code point that it encodes.
namespace zyn {

/// Whether each character is a code point, which a file's name must be: a name that is not would become another's.
ZYN_API bool isWellFormed(std::wstring_view text);

ZYN_API std::string toUtf8(std::wstring_view text);
ZYN_API std::wstring fromUtf8(std::string_view bytes);

ZYN_API std::u16string toUtf16(std::wstring_view text);
ZYN_API std::wstring fromUtf16(std::u16string_view units);

}  // namespace zyn
