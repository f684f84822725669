#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <platform/export.h>

namespace zyn {

/// A path as a user gave it, in UTF-8. A backslash is a character of a name like any other. Nothing for text that is
/// not well formed, which names no file.
ZYN_API std::optional<std::filesystem::path> toPath(std::wstring_view text);
/// A path that the library put together, in which a backslash separates as a slash does.
ZYN_API std::optional<std::filesystem::path> toBuiltPath(std::wstring_view text);
ZYN_API std::wstring fromPath(const std::filesystem::path& path);

/// For a path as a user gave it. False when that cannot be found out.
ZYN_API bool fileExists(std::wstring_view path);

}  // namespace zyn
