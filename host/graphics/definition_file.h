#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The form that pattern files and linetype files share. A line `*NAME, description` starts a definition and the lines
// after it are its rows, whose fields are separated by commas. A semicolon starts a comment. The text is UTF-8.

namespace zynhost::gfx {

struct Definition {
  std::wstring name;
  std::wstring description;
  /// They point into the file's bytes, and none is empty.
  std::vector<std::string_view> rows;
};

/// None when a row comes before the first name, or a definition has no name or no rows.
std::optional<std::vector<Definition>> splitDefinitions(std::string_view bytes);

/// None unless every field is a number of a size that a drawing can use.
std::optional<std::vector<double>> parseFields(std::string_view row);

}  // namespace zynhost::gfx
