/*
 * Finds the folder once, on the first call, by asking the dynamic linker which library holds a
 * static byte; the path is empty if that fails.
 */
#include "host/storage/support_folder.h"

#include <dlfcn.h>

#include <system_error>

namespace zynhost {

const std::filesystem::path& supportFolder() {
  static const std::filesystem::path folder = [] {
    static const char insideThisLibrary = 0;
    Dl_info library{};
    if (::dladdr(&insideThisLibrary, &library) == 0) return std::filesystem::path();
    std::error_code ignored;
    return std::filesystem::absolute(library.dli_fname, ignored).parent_path() / "zyndb";
  }();
  return folder;
}

}  // namespace zynhost
