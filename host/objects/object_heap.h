#pragma once

#include <cstddef>

namespace zynhost {

// The memory of the host's objects. Filling a large drawing spends most of its time on touching new pages, so objects
// of one size lie side by side, without headers, in slabs that the system can supply as single huge pages. Under the
// address sanitizer they come from the ordinary heap, where it can watch them.

void* allocateObject(std::size_t size);
void freeObject(void* object, std::size_t size) noexcept;

}  // namespace zynhost
