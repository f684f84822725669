#include <zyndb/datum.h>
#include <zyndb/geometric_tolerance.h>
#include <zyndb/roughness.h>
#include <zyndb/section_cut.h>
#include <zyndb/weld.h>

#include "host/annotations/datum.h"
#include "host/annotations/roughness.h"
#include "host/annotations/section_cut.h"
#include "host/annotations/tolerance_frame.h"
#include "host/annotations/weld.h"
#include "host/binding/classes.h"

namespace zynhost {

void addSymbolClasses(Classes& classes) {
  classes.addValue<WeldItem>(MechanicalIndex::kWeldItem);
  classes.addValue<WeldItemList>(MechanicalIndex::kWeldItemList);
  classes.addValue<ToleranceItem>(ClassIndex::kGeoTolItem);
  classes.addValue<ToleranceItemList>(ClassIndex::kGeoTolItemList);

  classes.add<Roughness, ZynDbDimRough>(MechanicalIndex::kRoughness);
  classes.add<Weld, ZynDbDimWeld>(MechanicalIndex::kWeld);
  classes.add<ToleranceFrame, ZynDbDimGeoTol>(ClassIndex::kGeoTol);
  classes.add<Datum, ZynDbDimDatum>(MechanicalIndex::kDatum);
  classes.add<SectionCut, ZynDbDimCuts>(MechanicalIndex::kSectionCut);
}

}  // namespace zynhost
