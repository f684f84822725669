#pragma once

#include <cstddef>
#include <functional>

/// The bytes taken from the heap and not given back.
std::ptrdiff_t heapInUse();
/// By how many bytes the memory in use grows over so many runs of the action, after a few runs to warm up.
std::ptrdiff_t heapGrowth(int runs, const std::function<void()>& action);
