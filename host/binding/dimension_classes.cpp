/*
 * Registers the tolerances and a point list as values, then the dimensions and callouts as objects
 * with wrappers. Host classes and wrapper classes often bear different names, so each line is the
 * place where the pairing is laid down.
 */
#include <zyndb/angular_dimension.h>
#include <zyndb/callouts.h>
#include <zyndb/coordinate_dimensions.h>
#include <zyndb/distance_dimensions.h>
#include <zyndb/linear_dimension.h>
#include <zyndb/ordinate_dimension.h>
#include <zyndb/radial_dimension.h>
#include <zyndb/ratio_dimensions.h>

#include "host/annotations/angular_dimension.h"
#include "host/annotations/callouts.h"
#include "host/annotations/coordinate_dimensions.h"
#include "host/annotations/distance_dimensions.h"
#include "host/annotations/linear_dimension.h"
#include "host/annotations/radial_dimension.h"
#include "host/annotations/ratio_dimensions.h"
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

  // Has to come before the dimensions below, as a parent class must be registered before its
  // children.
  classes.addAbstract<ZynDbDimension>();
  // One host class serves the aligned and the rotated wrapper. Only the aligned one has an index,
  // so a request for kLinearDimension makes that kind, while the rotated one is registered as a
  // kind without a maker.
  classes.add<LinearDimension, ZynDbAlignedDimension>(ClassIndex::kLinearDimension);
  classes.add<LinearDimension, ZynDbRotatedDimension>();
  classes.add<TwoLineAngularDimension, ZynDb2LineAngularDimension>(ClassIndex::kTwoLineAngularDimension);
  classes.add<ThreePointAngularDimension, ZynDb3PointAngularDimension>(ClassIndex::kThreePointAngularDimension);
  classes.add<ArcDimension, ZynDbArcDimension>(ClassIndex::kArcDimension);
  classes.add<RadialDimension, ZynDbRadialDimension>(ClassIndex::kRadialDimension);
  classes.add<DiametricDimension, ZynDbDiametricDimension>(ClassIndex::kDiametricDimension);
  classes.add<JoggedRadius, ZynDbRadialDimensionLarge>(ClassIndex::kJoggedRadiusDimension);
  // MechanicalIndex has a table of its own, so its numbers may repeat those of ClassIndex.
  classes.add<HalfDimension, ZynDbDimHalf>(MechanicalIndex::kHalfDimension);
  classes.add<RayDimension, ZynDbDimRay>(MechanicalIndex::kRayDimension);
  classes.add<OrdinateDimension, ZynDbOrdinateDimension>(ClassIndex::kOrdinateDimension);
  classes.add<Coordinate, ZynDbDimCoord>(MechanicalIndex::kCoordinate);
  classes.add<HolePosition, ZynDbDimHolePos>(MechanicalIndex::kHolePosition);
  // The native file uses the name from the wrapper's runtime class, not the host's. Renaming
  // RunningCoordinate would leave files as they are, but a new runtime name for ZynDbDimOriAlign
  // would not.
  classes.add<RunningCoordinate, ZynDbDimOriAlign>(MechanicalIndex::kOrientedAlignment);
  classes.add<OriginDimension, ZynDbDimOrigin>(MechanicalIndex::kOrigin);
  // Stands among the mechanical entries but is found under ClassIndex, so a lookup by
  // MechanicalIndex does not reach it.
  classes.add<Leader, ZynDbDimLeader>(ClassIndex::kLeader);
  classes.add<CoordinateCallout, ZynDbDimCrdList>(MechanicalIndex::kCoordinateList);
  classes.add<CenterHole, ZynDbDimCenterHole>(MechanicalIndex::kCenterHole);
  classes.add<Chamfer, ZynDbDimChamfer>(MechanicalIndex::kChamfer);
  classes.add<Slope, ZynDbDimPitch>(MechanicalIndex::kSlope);
  classes.add<Taper, ZynDbDimTaper>(MechanicalIndex::kTaper);
}

}  // namespace zynhost
