#pragma once

#include <map>
#include <string>

namespace fuzz {

/// Native files by name: a small one for each registered class that can be made, and a few with real contents. They
/// are made by the present code, and so follow the format as it changes.
std::map<std::string, std::string> nativeSeeds();

}  // namespace fuzz
