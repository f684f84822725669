#include <zyndb/angular_dimension.h>
#include <zyndb/linear_dimension.h>
#include <zyndb/radial_dimension.h>

#include "host/annotations/angular_dimension.h"
#include "host/annotations/linear_dimension.h"
#include "host/annotations/radial_dimension.h"
#include "host/annotations/tolerance.h"
#include "host/binding/classes.h"
#include "host/objects/point_list.h"

namespace zynhost {

void addDimensionClasses(Classes& classes) {
  classes.addValue<PointList>(GeometryIndex::kPointList);
  classes.addValue<DeviationTolerance>(ClassIndex::kDeviationTolerance);
  classes.addValue<SymbolTolerance>(ClassIndex::kSymbolTolerance);
  classes.addValue<AssemblyTolerance>(ClassIndex::kAssemblyTolerance);
  classes.addValue<AngleTolerance>(ClassIndex::kAngleTolerance);

  classes.addAbstract<ZynDbDimension>();
  classes.add<LinearDimension, ZynDbAlignedDimension>(ClassIndex::kLinearDimension);
  classes.add<LinearDimension, ZynDbRotatedDimension>();
  classes.add<TwoLineAngularDimension, ZynDb2LineAngularDimension>(ClassIndex::kTwoLineAngularDimension);
  classes.add<ThreePointAngularDimension, ZynDb3PointAngularDimension>(ClassIndex::kThreePointAngularDimension);
  classes.add<ArcDimension, ZynDbArcDimension>(ClassIndex::kArcDimension);
  classes.add<RadialDimension, ZynDbRadialDimension>(ClassIndex::kRadialDimension);
  classes.add<DiametricDimension, ZynDbDiametricDimension>(ClassIndex::kDiametricDimension);
}

}  // namespace zynhost
