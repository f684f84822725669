/*
 * Registers the curve entities with their wrappers, then the helper values for geometry: point
 * arrays, the calculator, the intersector and polyline vertices. The abstract curve class comes
 * from addCoreClasses, which has to run earlier.
 */
#include <zyndb/arc.h>
#include <zyndb/circle.h>
#include <zyndb/ellipse.h>
#include <zyndb/line.h>
#include <zyndb/polyline.h>
#include <zyndb/ray.h>
#include <zyndb/spline.h>

#include "host/binding/classes.h"
#include "host/entities/arc.h"
#include "host/entities/ellipse.h"
#include "host/entities/intersector.h"
#include "host/entities/line.h"
#include "host/entities/polyline.h"
#include "host/entities/polyline_vertices.h"
#include "host/entities/ray.h"
#include "host/entities/spline.h"
#include "host/objects/calculator.h"
#include "host/objects/point_array.h"

namespace zynhost {

void addCurveClasses(Classes& classes) {
  // A curve geometry is an entity that lies in no drawing.
  classes.add<Line, ZynDbLine>(ClassIndex::kLine, GeometryIndex::kLineSegment);
  classes.add<Arc, ZynDbArc>(ClassIndex::kArc);
  classes.add<Circle, ZynDbCircle>(ClassIndex::kCircle);
  classes.add<Ellipse, ZynDbEllipse>(ClassIndex::kEllipse);
  classes.add<Spline, ZynDbSpline>(ClassIndex::kSpline);
  // Both indexes lead to one kind, since addObject adds the kind once and then a maker for each
  // index. A polyline asked for as geometry is thus the same host class as one asked for as an
  // entity.
  classes.add<Polyline, ZynDbPolyline>(ClassIndex::kPolyline, GeometryIndex::kPolyline);
  classes.add<Ray, ZynDbRay>(ClassIndex::kRay);
  classes.add<Xline, ZynDbXline>(ClassIndex::kXline);

  // From here on the components are no Objects, so they have no name for the native file.
  classes.addValue<PointArray>(GeometryIndex::kPointArray);
  classes.addValue<Calculator>(GeometryIndex::kCalculator);
  classes.addValue<Intersector>(GeometryIndex::kCurveIntersector);
  classes.addValue<VertexValue>(GeometryIndex::kPolylineVertex);
  classes.addValue<VertexList>(GeometryIndex::kVertexList);
}

}  // namespace zynhost
