/*
 * Finds one linetype by name, yet reads on to the end of the file, so that a malformed row after
 * the match still leaves the result empty.
 */
#include "host/graphics/linetype_file.h"

#include <utility>

#include <platform/text/compare.h>

#include "host/graphics/definition_file.h"

namespace zynhost::gfx {
namespace {

std::optional<Dashes> parseDashes(std::string_view row) {
  // Only blanks may stand between the letter and the comma: "A ,1,-1" gets past this check and
  // "AB,1" does not.
  const auto comma = row.find_first_not_of(" \t", 1);
  if ((row.front() != 'A' && row.front() != 'a') || comma == std::string_view::npos || row[comma] != ',') {
    return std::nullopt;
  }
  std::optional<Dashes> dashes = parseFields(row.substr(comma + 1));
  if (!dashes || dashes->size() > kMostLinetypeDashes || periodOf(*dashes) == 0) return std::nullopt;
  return dashes;
}

}  // namespace

std::optional<Linetype> readLinetype(std::string_view bytes, std::wstring_view name) {
  const auto definitions = splitDefinitions(bytes);
  if (!definitions) return std::nullopt;
  std::optional<Linetype> found;
  for (const Definition& definition : *definitions) {
    if (definition.rows.size() != 1) return std::nullopt;
    const std::string_view row = definition.rows.front();
    // This has to come before the parsing, where a row that fails ends the whole read.
    if (row.find('[') != std::string_view::npos) continue;
    std::optional<Dashes> dashes = parseDashes(row);
    if (!dashes) return std::nullopt;
    if (!found && zyn::equalsIgnoringCase(definition.name, name)) {
      found = Linetype{definition.name, definition.description, std::move(*dashes)};
    }
  }
  return found;
}

}  // namespace zynhost::gfx
