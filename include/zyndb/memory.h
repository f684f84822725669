#pragma once

#include <cstddef>

#include <platform/export.h>

/// The library's own heap, for memory that an extension allocates and the library frees, such as the string of a result
/// buffer. The functions behave as their namesakes in the C library.
ZYN_API void* zyn_malloc(std::size_t size);
ZYN_API void* zyn_calloc(std::size_t count, std::size_t size);
ZYN_API void* zyn_realloc(void* block, std::size_t size);
ZYN_API void zyn_free(void* block);

// NOLINTBEGIN(bugprone-reserved-identifier): the names by which extensions know them

/// The bytes that a block can hold, which may be more than were asked for; 0 for null.
ZYN_API std::size_t zyn__msize(void* block);
/// A copy that the caller frees with `zyn_free`. Null for a null text, and when memory runs out.
ZYN_API wchar_t* zyn__strdup(const wchar_t* text);

// NOLINTEND(bugprone-reserved-identifier)
