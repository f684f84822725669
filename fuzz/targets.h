#pragma once

#include <stdexcept>
#include <string_view>

// What the fuzzer runs on each input, and the tests on those that are kept. Each answers whether the input was taken,
// and throws `BrokenPromise` for a fault that no sanitizer would see.

namespace fuzz {

struct BrokenPromise : std::logic_error {
  using std::logic_error::logic_error;
};

inline void expect(bool kept, const char* promise) {
  if (!kept) throw BrokenPromise(promise);
}

/// Mends the header and the checksum, reads the file, and then uses, copies, saves and reads again all that it holds.
bool nativeFile(std::string_view bytes);
/// Reads the file's first pattern and hatches an area with it.
bool patternFile(std::string_view bytes);
/// Reads the file's first linetype and draws with it.
bool linetypeFile(std::string_view bytes);
/// Loads a sheet template over another one, and reads and writes the title cells of a sheet with it.
bool templateFile(std::string_view bytes);

}  // namespace fuzz
