// Which entities of a sheet depend on its scale, and how they are handed to the host's scaler.

#include <platform/interfaces/callouts.h>
#include <platform/interfaces/dimension.h>
#include <platform/interfaces/parts_list.h>
#include <platform/interfaces/sheet_marks.h>
#include <platform/interfaces/symbols.h>
#include <platform/interfaces/text.h>

#include "src/core/creation.h"
#include "src/core/host_objects.h"
#include "src/sheet/references.h"
#include "src/sheet/rescaling.h"
#include "src/sheet/sheet_objects.h"

namespace {

bool isSymbol(const Reference& reference) {
  const std::optional<int> type = markOf(reference, kTypeIdMark);
  if (!type) return hasMark(reference, kDetailCommentMark) || hasMark(reference, kRotatedSymbolMark);
  return *type != kTypeFrame && *type != kTypeTitleBlock && *type != kTypeParameterTable && *type != kTypeUnscaled;
}

bool dependsOnScale(const Ref<IKwDbObject>& entity) {
  if (query<IKwDbPartNo>(entity)) return true;
  if (const Reference reference = query<IKwDbBlockReference>(entity)) return isSymbol(reference);
  if (query<IKwDbDimCrdList>(entity)) return false;
  return answersAny<IKwDbDimension, IKwDbText, IKwDbDimRough, IKwDbDimCuts, IKwDbDimWeld, IKwDbDimGeoTol, IKwDbDimDatum,
                    IKwDbCurveText>(entity);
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
