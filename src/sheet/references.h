#pragma once

#include <optional>
#include <string>
#include <vector>

#include <platform/geometry/point3d.h>
#include <platform/interfaces/attributes.h>
#include <platform/interfaces/block_reference.h>
#include <platform/interfaces/named_data.h>
#include <platform/interfaces/sheet.h>

#include "src/core/walk.h"

// The block references on a sheet: their blocks, attributes, marks and places. A reference may be null where something
// is asked of it, but not where it is changed.

using Reference = Ref<IKwDbBlockReference>;

inline Ref<IKwDbBlockTableRecord> blockOf(const Reference& reference) {
  return fetch(reference, &IKwDbBlockReference::getBlockRecord);
}
std::wstring blockNameOf(const Reference& reference);

/// For range-for; the erased ones are left out.
inline auto attributesOf(const Reference& reference) {
  return listItems<IKwDbAttribute>(fetch(reference, &IKwDbBlockReference::getAttributeCollection));
}
bool hasAttributes(const Reference& reference);
/// The first that has the tag, in any case of letters; or null.
Ref<IKwDbAttribute> attributeTagged(const Reference& reference, std::wstring_view tag);
/// `text` is an attribute or a definition.
std::wstring tagOf(const Ref<IKwDbTaggedText>& text);
std::wstring valueOf(const Ref<IKwDbAttribute>& attribute);

/// One of the marks that are kept under `CKwGlobalData::GetPqAppID`.
bool hasMark(const Reference& reference, const wchar_t* name);
std::optional<int> markOf(const Reference& reference, const wchar_t* name);
/// In the order of the sheet's block, without the erased ones.
std::vector<Reference> parameterTablesOf(const Ref<IKwDbPaperTableRecord>& sheet);

/// The origin for a null reference.
ZynGePoint3d positionOf(const Reference& reference);
void moveTo(const Reference& reference, const ZynGePoint3d& position);
void setScaleFactors(const Reference& reference, double factor);
/// Where the title block belongs at the scale: at the frame's base point, or else at the paper's lower right corner.
ZynGePoint3d titleBasePoint(const Ref<IKwPaperInfo>& paper, const Reference& frame, double scale);
