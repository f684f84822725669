#pragma once

#include <string_view>
#include <vector>

#include <platform/interfaces/tables.h>
#include <platform/interfaces/text.h>

#include "src/sheet/sheet_box.h"

// A template knows what a cell says but not which entity says it, so that entity is found again by its contents.

struct FoundText {
  Ref<IKwDbText> text;
  /// In the coordinates of the block that was searched.
  SheetBox box;
};

/// The visible texts and the attributes, at any depth of references, that say the label: in any case of letters, and
/// with any white space around it. The empty label finds none.
std::vector<FoundText> findTextsByContent(const Ref<IKwDbBlockTableRecord>& block, std::wstring_view label);

/// Takes the text of that label that is nearest to the point, if there is one. It gets the value; or, given a
/// `newText`, it keeps its contents and gives that one its alignment, background fill, layout setting and style.
void setTextNearPoint(const Ref<IKwDbBlockTableRecord>& block, IKwDbText* newText, std::wstring_view label,
                      std::wstring_view value, const ZynGePoint3d& point);
