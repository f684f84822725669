#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/geometry/vec.h"

// What a sheet template file holds. The format is described in docs/sheet-templates.md.

namespace zynhost {

struct TaggedBlock {
  std::wstring name;
  std::vector<std::wstring> tags;
};

struct BlockLayout {
  TaggedBlock frame;
  TaggedBlock title;
  TaggedBlock partsListRow;
};

struct TitleCell {
  std::wstring name;
  geo::Vec2 corner;
  geo::Vec2 size;
};

struct PartsListColumn {
  std::wstring name;
  double width = 0;
};

struct CellLayout {
  std::optional<double> scale;
  std::optional<geo::Vec2> titleOffset;
  geo::Vec2 titleSize;
  std::vector<TitleCell> titleCells;
  std::vector<PartsListColumn> columns;
  double headerHeight = 0;
  double rowHeight = 0;
  bool repeatsHeader = false;
};

struct TemplateFile {
  BlockLayout blocks;
  CellLayout cells;
};

/// None when anything in the file is malformed.
std::optional<TemplateFile> parseTemplateFile(std::string_view bytes);

}  // namespace zynhost
