#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <platform/interfaces/attributes.h>
#include <platform/interfaces/tables.h>
#include <platform/interfaces/text.h>

#include "src/sheet/point_grid.h"
#include "src/sheet/references.h"
#include "src/sheet/sheet_box.h"

struct BlockPath;

// A template knows what a cell says but not which entity says it, so that entity is found again by its contents.

/// The visible texts and the attributes of a block, at any depth of references, by what they say: in any case of
/// letters, and with any white space around it. The empty label finds none. Of equally near texts, the first in the
/// walk counts. The block is walked once; while its texts change only through this object, each answer is the one
/// that a new walk would give, so that a series of changes takes a time near the size of the block.
class LabelledTexts {
 public:
  /// Their centres are sorted into squares of the side, best the size of a cell.
  LabelledTexts(const Ref<IKwDbBlockTableRecord>& block, double side);

  /// The text of that label that is nearest to the point, if there is one, gets the value.
  void setNearPoint(std::wstring_view label, std::wstring_view value, const ZynGePoint3d& point);
  /// The text of that label that is nearest to the point, if there is one, gives `newText` its alignment, background
  /// fill, layout setting and style.
  void copyNearPoint(IKwDbText& newText, std::wstring_view label, const ZynGePoint3d& point);
  /// A text that has just been added to the block itself, after everything else in it.
  void add(const Ref<IKwDbText>& text);

 private:
  struct Found {
    Ref<IKwDbText> text;
    /// Null for a plain text.
    Ref<IKwDbAttribute> attribute;
    /// The references through which the walk came, the innermost first.
    std::vector<Reference> way;
    /// Under which it is filed, the folded and trimmed contents; empty for one that says nothing.
    std::wstring label;
    /// In the coordinates of the block; worked out when it is first needed.
    std::optional<SheetBox> box;
  };
  /// Those that say one thing, by their places in the walk.
  struct Saying {
    std::set<std::size_t> places;
    /// Made when first asked for.
    std::optional<PointGrid> centers;
  };

  void walk(const BlockPath& path, const std::vector<Reference>& way);
  void take(Found found);
  void file(std::size_t place);
  void unfile(std::size_t place);
  ZynGePoint3d centerOf(std::size_t index);
  std::optional<std::size_t> nearest(std::wstring_view label, const ZynGePoint3d& point);

  /// In the order of the walk.
  std::vector<Found> found_;
  std::unordered_map<std::wstring, Saying> byLabel_;
  double side_;
  /// Where the walk finds each text: in more than one place when its block is referenced more than once.
  std::unordered_map<IUnknown*, std::vector<std::size_t>> placesOf_;
};
