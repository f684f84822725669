// Which entities of a sheet depend on its scale, and how they are handed to the host's scaler.

#include <platform/interfaces/sheet_marks.h>
#include <platform/interfaces/symbols.h>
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
  return answersAny<kDimension, IKwDbText::kIid, IKwDbDimRough::kIid, IKwDbDimCuts::kIid, IKwDbDimWeld::kIid,
                    IKwDbDimGeoTol::kIid, IKwDbDimDatum::kIid, IKwDbCurveText::kIid>(entity);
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
