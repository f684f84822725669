#pragma once

#include <map>
#include <string>

class ZynDbDatabase;

namespace fuzz {

/// Curves, hatches, texts, dimensions and blocks in the current space, and one object of every registered class that
/// can be made.
void addEveryKind(ZynDbDatabase& drawing);

/// Native files by name: a small one for each registered class that can be made, and a few with real contents. They
/// are made by the present code, and so follow the format as it changes.
std::map<std::string, std::string> nativeSeeds();

}  // namespace fuzz
