#include "src/sheet/references.h"

#include <platform/interfaces/sheet_marks.h>
#include <platform/runtime/host_context.h>
#include <platform/text/compare.h>

#include "src/core/host_values.h"
#include "src/sheet/sheet_objects.h"

namespace {

Ref<IKwNamedData> namedData(const Reference& reference, const GUID& application, const wchar_t* name) {
  Ref<IKwNamedData> item;
  if (const auto core = query<IKwDbObject>(reference)) core->findNamedData(application, Bstr(name).get(), item.put());
  return item;
}

}  // namespace

std::wstring blockNameOf(const Reference& reference) {
  return fetchText(blockOf(reference), &IKwDbBlockTableRecord::getName).str();
}

bool hasAttributes(const Reference& reference) {
  return static_cast<bool>(fetch(reference, &IKwDbBlockReference::getAttributeCollection));
}

Ref<IKwDbAttribute> attributeTagged(const Reference& reference, std::wstring_view tag) {
  for (const auto& attribute : attributesOf(reference)) {
    if (zyn::equalsIgnoringCase(tagOf(attribute), tag)) return attribute;
  }
  return nullptr;
}

std::wstring tagOf(const Ref<IKwDbTaggedText>& text) { return fetchText(text, &IKwDbTaggedText::getTag).str(); }

std::wstring valueOf(const Ref<IKwDbAttribute>& attribute) {
  return fetchText(attribute, &IKwDbAttribute::getValue).str();
}

bool hasMark(const Reference& reference, const wchar_t* name) {
  return static_cast<bool>(namedData(reference, CKwGlobalData::GetPqAppID(), name));
}

std::optional<int> markOf(const Reference& reference, const wchar_t* name) {
  const auto mark = query<IKwNamedDataValue>(namedData(reference, CKwGlobalData::GetPqAppID(), name));
  return mark ? std::optional(fetchValue(mark, &IKwNamedDataValue::getIntValue)) : std::nullopt;
}

std::vector<Reference> parameterTablesOf(const Ref<IKwDbPaperTableRecord>& sheet) {
  std::vector<Reference> tables;
  for (const Reference& reference : liveItems<IKwDbBlockReference>(blockOf(sheet))) {
    if (markOf(reference, kTypeIdMark) == kTypeParameterTable) tables.push_back(reference);
  }
  return tables;
}

ZynGePoint3d positionOf(const Reference& reference) {
  return pointOf(fetch(reference, &IKwDbBlockReference::getPosition));
}

void moveTo(const Reference& reference, const ZynGePoint3d& position) {
  if (const auto point = makePointObject(position)) reference->setPosition(point.get());
}

void setScaleFactors(const Reference& reference, double factor) {
  reference->setScaleX(factor);
  reference->setScaleY(factor);
  reference->setScaleZ(factor);
}

ZynGePoint3d titleBasePoint(const Ref<IKwPaperInfo>& paper, const Reference& frame, double scale) {
  const auto mark = query<IKwNamedDataValue>(namedData(frame, CKwGlobalData::GetKwAppID(), kTitleBasePointMark));
  if (const auto offset = fetch(mark, &IKwNamedDataValue::getPointValue)) {
    return positionOf(frame) + (pointOf(offset) - ZynGePoint3d()) * scale;
  }
  return {scale * fetchValue(paper, &IKwPaperInfo::getWidth) / 2,
          -scale * fetchValue(paper, &IKwPaperInfo::getHeight) / 2, 0};
}
