// Which entities of a sheet depend on its scale, and how they are handed to the host's scaler.

#include <platform/interfaces/sheet_marks.h>
#include <platform/interfaces/text.h>

#include "src/core/creation.h"
#include "src/sheet/references.h"
#include "src/sheet/rescaling.h"
#include "src/sheet/sheet_objects.h"

namespace {

// The ids of interfaces of which no operation is needed here.
constexpr GUID kBalloon = "461A9241-B1CD-480E-97BF-DA2BECE43ED6"_guid;
constexpr GUID kCoordinateList = "A1AA0633-58B2-437D-9EA8-46C8298EBA92"_guid;
constexpr GUID kDimension = "3C2F688C-E227-4845-92BA-BCB8A5CB218C"_guid;
constexpr GUID kRoughness = "5C53CE46-A5EA-4846-9F08-9715C063EF7F"_guid;
constexpr GUID kSectionCut = "8B9A3E83-2369-4E05-B958-6474DEE34C16"_guid;
constexpr GUID kWeld = "D5747982-6619-4C9E-BC6F-BF07AD71727E"_guid;
constexpr GUID kGeometricTolerance = "A97BF283-14E8-46E4-8617-22D8DCBFC48D"_guid;
constexpr GUID kDatum = "E722BEFA-7324-4506-AE4A-634F165801B1"_guid;

template <const GUID& kId>
struct InterfaceWithId : IUnknown {
  static constexpr GUID kIid = kId;
};

template <const GUID&... kIds>
bool answersAny(const Ref<IKwDbObject>& entity) {
  return (false || ... || query<InterfaceWithId<kIds>>(entity));
}

bool isSymbol(const Reference& reference) {
  const std::optional<int> type = markOf(reference, kTypeIdMark);
  if (!type) return hasMark(reference, kDetailCommentMark) || hasMark(reference, kRotatedSymbolMark);
  return type != kTypeFrame && type != kTypeTitleBlock && type != kTypeParameterTable && type != kTypeUnscaled;
}

bool dependsOnScale(const Ref<IKwDbObject>& entity) {
  if (answersAny<kBalloon>(entity)) return true;
  if (const Reference reference = query<IKwDbBlockReference>(entity)) return isSymbol(reference);
  if (answersAny<kCoordinateList>(entity)) return false;
  return answersAny<kDimension, IKwDbText::kIid, kRoughness, kSectionCut, kWeld, kGeometricTolerance, kDatum,
                    IKwDbCurveText::kIid>(entity);
}

/// Answers whether there were any.
bool collectScaleDependentEntities(const Ref<IKwDbBlockTableRecord>& block, IKwAnnotationScaler& scaler) {
  bool any = false;
  for (const auto& entity : liveItems<IKwDbObject>(block)) {
    if (!dependsOnScale(entity)) continue;
    scaler.add(entity.get());
    any = true;
  }
  return any;
}

}  // namespace

void scaleAnnotations(const Ref<IKwDbPaperTableRecord>& sheet, double oldScale, double scale) {
  const auto scaler = createObject86();
  if (!scaler) return;
  const bool follow = fetchValue(paperInfoOf(sheet), &IKwPaperInfo::getUpdateByScale) == VARIANT_TRUE;
  scaler->setDatabase(drawingOf(sheet).get());
  scaler->setFactor(follow ? scale / oldScale : oldScale);
  scaler->setScale(follow ? scale : 1);
  if (collectScaleDependentEntities(blockOf(sheet), *scaler)) scaler->apply();
}
