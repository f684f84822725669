/*
 * Finds one hatch pattern by name, with a line family for each row, and parses the other patterns
 * as well, so that one bad row leaves the result empty.
 */
#include "host/graphics/pattern_file.h"

#include <utility>

#include <platform/text/compare.h>

#include "host/graphics/definition_file.h"

namespace zynhost::gfx {
namespace {

std::optional<LineFamily> parseFamily(std::string_view row) {
  // The last name doubles as the number of fields a row must have: "45, 0, 0, 0, 0.125" has just
  // these five and gives unbroken lines.
  enum Field { kDegrees, kX, kY, kAlong, kAcross, kFirstDash };
  const auto fields = parseFields(row);
  if (!fields || fields->size() < kFirstDash) return std::nullopt;
  const std::vector<double>& field = *fields;
  LineFamily family{.angle = field[kDegrees] * geo::kPi / 180,
                    .origin = {field[kX], field[kY]},
                    .step = {field[kAlong], field[kAcross]},
                    .dashes = Dashes(field.begin() + kFirstDash, field.end())};
  // Hatches divide by the distance across and by the period of the dashes, so neither may be zero.
  if (family.step.y == 0 || (!family.dashes.empty() && periodOf(family.dashes) == 0)) return std::nullopt;
  return family;
}

}  // namespace

std::optional<HatchPattern> readPattern(std::string_view bytes, std::wstring_view name) {
  const auto definitions = splitDefinitions(bytes);
  if (!definitions) return std::nullopt;
  std::optional<HatchPattern> found;
  for (const Definition& definition : *definitions) {
    HatchPattern pattern;
    for (const std::string_view row : definition.rows) {
      std::optional<LineFamily> family = parseFamily(row);
      if (!family) return std::nullopt;
      pattern.push_back(std::move(*family));
    }
    if (!found && zyn::equalsIgnoringCase(definition.name, name)) found = std::move(pattern);
  }
  return found;
}

}  // namespace zynhost::gfx
