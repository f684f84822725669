#pragma once

#include <filesystem>

namespace zynhost {

/// Where the hatch patterns and linetypes that ship with the host lie: beside its shared library, in the build tree as
/// in an installed package.
const std::filesystem::path& supportFolder();

}  // namespace zynhost
