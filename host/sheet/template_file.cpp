/*
 * Turns the bytes of a template file into block and cell layouts, or into nothing if a rule is
 * broken. The text is cut into lines, and each line's key is looked up in a table whose entry
 * holds the function that reads the value into the TemplateFile. That function takes fields from
 * the front of the value, so the order of its calls is the order of fields in the file. A failed
 * check throws MalformedData, which parseTemplateFile turns into an empty answer.
 */
#include "host/sheet/template_file.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <platform/text/compare.h>
#include <platform/text/numbers.h>
#include <platform/text/unicode.h>

#include "host/objects/archive.h"

namespace zynhost {
namespace {

constexpr std::wstring_view kByteOrderMark = L"\uFEFF";
// A length may be 0 but a size may not: it has to reach this value.
constexpr double kSmallestSize = 1e-6;
constexpr double kLargestNumber = 1e6;

void require(bool condition) {
  if (!condition) throw MalformedData{};
}

/// Takes the text up to the separator, and the separator, from the front.
std::wstring_view takeUntil(std::wstring_view& rest, wchar_t separator) {
  // Without a separator, find answers npos and the whole rest is taken. The min then keeps the
  // removal in bounds: "a=b" loses two characters and leaves "b", while "a" loses just its one.
  const std::wstring_view taken = rest.substr(0, rest.find(separator));
  rest.remove_prefix(std::min(taken.size() + 1, rest.size()));
  return zyn::trimmed(taken);
}

/// What follows a key, taken field by field. A name comes last, and so may hold commas.
class Value {
 public:
  explicit Value(std::wstring_view text) : rest_(text) {}

  double length() {
    const std::optional<double> number = zyn::parseReal(takeUntil(rest_, L','));
    // A NaN would be refused as well, since it fails both comparisons.
    require(number && *number >= 0 && *number <= kLargestNumber);
    return *number;
  }
  double size() {
    const double number = length();
    require(number >= kSmallestSize);
    return number;
  }
  geo::Vec2 wholeLengths() {
    // Braces evaluate from left to right, so x is the first field; arguments in parentheses would
    // have no such guarantee.
    const geo::Vec2 pair{length(), length()};
    require(pair.x == std::floor(pair.x) && pair.y == std::floor(pair.y));
    return pair;
  }
  std::wstring name() {
    // A value is a single line, so no newline is found and all that is left becomes the name.
    const std::wstring_view text = takeUntil(rest_, L'\n');
    require(!text.empty());
    return std::wstring(text);
  }
  bool yesOrNo() {
    const std::wstring word = name();
    require(word == L"yes" || word == L"no");
    return word == L"yes";
  }
  bool isUsedUp() const { return rest_.empty(); }

 private:
  std::wstring_view rest_;
};

enum class Occurs { kOnce, kAnyNumberOfTimes };

struct Key {
  std::wstring_view name;
  Occurs occurs;
  void (*read)(TemplateFile& file, Value& value);
};

// The block is a template argument, so that each instance is a plain function that fits Key::read.
template <TaggedBlock BlockLayout::*kBlock>
void readBlockName(TemplateFile& file, Value& value) {
  (file.blocks.*kBlock).name = value.name();
}

template <TaggedBlock BlockLayout::*kBlock>
void readTag(TemplateFile& file, Value& value) {
  (file.blocks.*kBlock).tags.push_back(value.name());
}

void readTitleCell(TemplateFile& file, Value& value) {
  // The four numbers must be taken before the name, which would swallow them: "10,5,40,8,Drawn,
  // checked" gives corner (10, 5), size (40, 8) and the name "Drawn, checked".
  const geo::Vec2 corner{value.length(), value.length()};
  const geo::Vec2 size{value.size(), value.size()};
  file.cells.titleCells.push_back({value.name(), corner, size});
}

void readColumn(TemplateFile& file, Value& value) {
  const double width = value.size();
  file.cells.columns.push_back({value.name(), width});
}

void readRowHeights(TemplateFile& file, Value& value) {
  // A header height of 0 is accepted, a row height of 0 is not.
  file.cells.headerHeight = value.length();
  file.cells.rowHeight = value.size();
}

constexpr Key kKeys[] = {
    {L"frame.block", Occurs::kOnce, readBlockName<&BlockLayout::frame>},
    {L"frame.tag", Occurs::kAnyNumberOfTimes, readTag<&BlockLayout::frame>},
    {L"title.block", Occurs::kOnce, readBlockName<&BlockLayout::title>},
    {L"title.tag", Occurs::kAnyNumberOfTimes, readTag<&BlockLayout::title>},
    {L"parts.block", Occurs::kOnce, readBlockName<&BlockLayout::partsListRow>},
    {L"parts.tag", Occurs::kAnyNumberOfTimes, readTag<&BlockLayout::partsListRow>},

    {L"scale", Occurs::kOnce, [](auto& file, auto& value) { file.cells.scale = value.size(); }},
    {L"title.offset", Occurs::kOnce, [](auto& file, auto& value) { file.cells.titleOffset = value.wholeLengths(); }},
    {L"title.size", Occurs::kOnce, [](auto& file, auto& value) { file.cells.titleSize = value.wholeLengths(); }},
    {L"title.cell", Occurs::kAnyNumberOfTimes, readTitleCell},
    {L"parts.column", Occurs::kAnyNumberOfTimes, readColumn},
    {L"parts.heights", Occurs::kOnce, readRowHeights},
    {L"parts.repeat-header", Occurs::kOnce,
     [](auto& file, auto& value) { file.cells.repeatsHeader = value.yesOrNo(); }},
};

/// Answers the key of the line.
const Key& readLine(std::wstring_view line, TemplateFile& file) {
  // This also cuts the key and the equals sign off the line, so that only the value is left for
  // the reader.
  const Key* key = std::ranges::find(kKeys, takeUntil(line, L'='), &Key::name);
  require(key != std::end(kKeys));
  Value value(line);
  key->read(file, value);
  // Catches surplus fields: "scale=2,5" reads 2, leaves "5" and is refused.
  require(value.isUsedUp());
  return *key;
}

TemplateFile readLines(std::wstring_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  TemplateFile file;
  std::set<const Key*> seen;
  while (!text.empty()) {
    const std::wstring_view line = takeUntil(text, L'\n');
    if (line.empty() || line.front() == L'#') continue;
    const Key& key = readLine(line, file);
    // A table entry's address identifies its key. A second "scale" line fails to insert and is
    // refused, while a second "title.tag" passes.
    require(seen.insert(&key).second || key.occurs == Occurs::kAnyNumberOfTimes);
  }
  require(file.cells.titleCells.empty() || file.cells.titleSize.x > 0);
  // Checked after the last line because keys may come in any order. The row height starts at 0, so
  // columns without a "parts.heights" line are refused.
  require(file.cells.columns.empty() || file.cells.rowHeight > 0);
  return file;
}

}  // namespace

std::optional<TemplateFile> parseTemplateFile(std::string_view bytes) {
  const std::wstring text = zyn::fromUtf8(bytes);
  // Malformed UTF-8 does not survive the round trip unchanged. A zero byte would, so it is looked
  // for separately.
  const bool isWellFormedText = zyn::toUtf8(text) == bytes && bytes.find('\0') == std::string_view::npos;
  if (!isWellFormedText) return std::nullopt;
  try {
    // The views used in parsing point into the local text, but names are copied into strings, so
    // the result may outlive it.
    return readLines(text);
  } catch (const MalformedData&) {
    return std::nullopt;
  }
}

}  // namespace zynhost
