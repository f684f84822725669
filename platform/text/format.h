#pragma once

#include <cstdarg>
#include <optional>
#include <string>
#include <string_view>

#include <platform/export.h>

namespace zyn {

/// The greatest width or precision that a format may ask for.
inline constexpr int kMaxFormatField = 1 << 16;

/// Prints as `printf` does, whatever the locale. `%s` and `%c` take wide arguments; `%hs`, `%S`, `%hc` and `%C` take
/// UTF-8 ones. An exponent has three digits. Gives nothing for a malformed format and for one that holds `%n`.
ZYN_API std::optional<std::wstring> formatWide(std::wstring_view format, std::va_list arguments);

}  // namespace zyn
