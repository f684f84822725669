#include <algorithm>
#include <system_error>

#include <platform/text/paths.h>
#include <platform/text/unicode.h>

namespace zyn {

std::filesystem::path toPath(std::wstring_view text) { return toUtf8(text); }

std::filesystem::path toBuiltPath(std::wstring_view text) {
  std::string bytes = toUtf8(text);
  std::replace(bytes.begin(), bytes.end(), '\\', '/');
  return bytes;
}

std::wstring fromPath(const std::filesystem::path& path) { return fromUtf8(path.native()); }

bool fileExists(std::wstring_view path) {
  std::error_code ignored;
  return std::filesystem::exists(toPath(path), ignored);
}

}  // namespace zyn
