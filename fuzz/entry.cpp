// What libFuzzer calls. It is compiled once for each target.

#include <cstddef>
#include <cstdint>

#include <platform/export.h>

#include "fuzz/targets.h"

extern "C" ZYN_API int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ZYNDB_FUZZ_TARGET({reinterpret_cast<const char*>(data), size});
  return 0;
}
