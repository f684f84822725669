#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "host/graphics/dashes.h"

namespace zynhost::gfx {

inline constexpr std::size_t kMostLinetypeDashes = 16;

struct Linetype {
  /// As the file spells it.
  std::wstring name;
  std::wstring description;
  Dashes dashes;
};

/// The first linetype of this name, in any case, from a file whose definitions each have one row `A, dashes…`.
///
/// None when the name is not there or any part of the file is malformed. A linetype with texts or shapes in square
/// brackets cannot be read, but does not spoil the others.
std::optional<Linetype> readLinetype(std::string_view bytes, std::wstring_view name);

}  // namespace zynhost::gfx
