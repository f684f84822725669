#include <malloc.h>

#include <cstdlib>
#include <cwchar>

#include <zyndb/memory.h>

void* zyn_malloc(std::size_t size) { return std::malloc(size); }

void* zyn_calloc(std::size_t count, std::size_t size) { return std::calloc(count, size); }

void* zyn_realloc(void* block, std::size_t size) { return std::realloc(block, size); }

void zyn_free(void* block) { std::free(block); }

std::size_t zyn__msize(void* block) { return malloc_usable_size(block); }

wchar_t* zyn__strdup(const wchar_t* text) { return text ? wcsdup(text) : nullptr; }
