/*
 * Feeds the bytes to the host's pattern or linetype reader, and answers false where the reader
 * refuses them. Both targets ask for the first definition by the name that it has in the file.
 * What is taken is used at once, in a hatch or a dashed drawing, and the outcome is checked for
 * numbers that are out of bounds or not finite.
 */
#include <string>

#include "fuzz/targets.h"
#include "host/geometry/arc.h"
#include "host/graphics/definition_file.h"
#include "host/graphics/hatch.h"
#include "host/graphics/linetype_file.h"
#include "host/graphics/pattern_file.h"
#include "host/graphics/svg_picture.h"

namespace fuzz {
namespace {

namespace geo = zynhost::geo;
namespace gfx = zynhost::gfx;

std::wstring firstName(std::string_view bytes) {
  const auto definitions = gfx::splitDefinitions(bytes);
  return definitions && !definitions->empty() ? definitions->front().name : L"";
}

}  // namespace

bool patternFile(std::string_view bytes) {
  const auto pattern = gfx::readPattern(bytes, firstName(bytes));
  if (!pattern) return false;

  const gfx::Loop island{geo::shared(geo::Arc::circle({0, 0}, 1))};
  const gfx::Hatch hatch{{gfx::polygon({{-4, -3}, {4, -3}, {0, 5}}), island}, *pattern};
  // Each corner of the triangle is 5 from the origin, as (4, -3) is, so no point inside is
  // farther; the 0.001 is for rounding. A NaN fails the comparison too.
  constexpr double kReach = 5.001;
  for (const geo::Segment& line : hatch.lines()) {
    expect(norm(line.start()) < kReach && norm(line.end()) < kReach, "hatch lines stay within their area");
  }
  return true;
}

bool linetypeFile(std::string_view bytes) {
  const auto linetype = gfx::readLinetype(bytes, firstName(bytes));
  if (!linetype) return false;

  gfx::DisplayList list(gfx::Pen{.dashes = linetype->dashes});
  list.addLine({0, 0}, {100, 50});
  list.addCircle({0, 0}, 10);
  const std::string picture = gfx::svgPicture(list);
  expect(picture.find("nan") == std::string::npos && picture.find("inf") == std::string::npos,
         "a picture holds finite numbers");
  return true;
}

}  // namespace fuzz
