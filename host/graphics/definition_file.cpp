/*
 * Splits the bytes of a definition file into named groups of rows, and a row into numbers. Both
 * work by taking pieces off the front of a view until it is empty, so the rows are not copied and
 * the bytes must outlive them.
 */
#include "host/graphics/definition_file.h"

#include <algorithm>
#include <cmath>

#include <platform/text/numbers.h>
#include <platform/text/unicode.h>

namespace zynhost::gfx {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kBlanks = " \t\r";
constexpr double kLargestNumber = 1e9;

// Text of blanks alone becomes empty: the first search is clamped to the size, and the failed
// second one wraps round to 0. Counting \r as a blank lets lines end in \r\n.
std::string_view trimmed(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

/// Takes the text up to the separator, and the separator, from the front.
std::string_view takeUntil(std::string_view& rest, char separator) {
  // Without a separator this takes everything, and the clamp below leaves the rest empty.
  const std::string_view taken = rest.substr(0, rest.find(separator));
  rest.remove_prefix(std::min(taken.size() + 1, rest.size()));
  return trimmed(taken);
}

Definition parseHeading(std::string_view heading) {
  // Only the first comma divides, so "A, b, c" gives the name "A" and the description "b, c".
  const std::string_view name = takeUntil(heading, ',');
  return {zyn::fromUtf8(name), zyn::fromUtf8(trimmed(heading))};
}

}  // namespace

std::optional<std::vector<Definition>> splitDefinitions(std::string_view bytes) {
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  std::vector<Definition> definitions;
  while (!bytes.empty()) {
    std::string_view commented = takeUntil(bytes, '\n');
    const std::string_view line = takeUntil(commented, ';');
    if (line.empty()) continue;
    if (line.front() == '*') {
      definitions.push_back(parseHeading(line.substr(1)));
    } else if (definitions.empty()) {
      return std::nullopt;
    } else {
      definitions.back().rows.push_back(line);
    }
  }
  // This can be judged only once all rows are in. One incomplete definition rejects the whole
  // file, while a file without definitions gives an empty list.
  const auto isIncomplete = [](const Definition& one) { return one.name.empty() || one.rows.empty(); };
  if (std::ranges::any_of(definitions, isIncomplete)) return std::nullopt;
  return definitions;
}

std::optional<std::vector<double>> parseFields(std::string_view row) {
  std::vector<double> numbers;
  while (!row.empty()) {
    const std::optional<double> number = zyn::parseReal(zyn::fromUtf8(takeUntil(row, ',')));
    if (!number || std::abs(*number) > kLargestNumber) return std::nullopt;
    numbers.push_back(*number);
  }
  return numbers;
}

}  // namespace zynhost::gfx
