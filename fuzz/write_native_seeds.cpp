// Writes the native target's first inputs into the current folder.

#include <fstream>

#include "fuzz/native_seeds.h"

int main() {
  for (const auto& [name, bytes] : fuzz::nativeSeeds()) {
    if (!(std::ofstream(name + ".jvr", std::ios::binary) << bytes)) return 1;
  }
}
