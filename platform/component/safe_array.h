#pragma once

#include <cstdint>
#include <vector>

/// An automation array in the one form that an interface takes: one dimension of `VT_I4`, counted from 0. It owns its
/// elements, and is only ever lent to an operation.
struct SAFEARRAY {
  std::vector<std::int32_t> elements;
};
