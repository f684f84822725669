/*
 * Converts between wide text and paths by way of UTF-8, checking first that the text is well
 * formed, because toUtf8 would silently replace what is not.
 */
#include <algorithm>
#include <system_error>

#include <platform/text/paths.h>
#include <platform/text/unicode.h>

namespace zyn {

std::optional<std::filesystem::path> toPath(std::wstring_view text) {
  if (!isWellFormed(text)) return std::nullopt;
  return toUtf8(text);
}

std::optional<std::filesystem::path> toBuiltPath(std::wstring_view text) {
  if (!isWellFormed(text)) return std::nullopt;
  std::string bytes = toUtf8(text);
  // Works on bytes, as no longer UTF-8 sequence contains a backslash's byte.
  std::replace(bytes.begin(), bytes.end(), '\\', '/');
  return bytes;
}

std::wstring fromPath(const std::filesystem::path& path) { return fromUtf8(path.native()); }

bool fileExists(std::wstring_view path) {
  const std::optional<std::filesystem::path> named = toPath(path);
  std::error_code ignored;
  return named && std::filesystem::exists(*named, ignored);
}

}  // namespace zyn
