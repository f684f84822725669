#include <zyndb/line.h>

#include "host/binding/classes.h"
#include "host/entities/line.h"

namespace zynhost {

void addCurveClasses(Classes& classes) {
  // A curve geometry is an entity that lies in no drawing.
  classes.add<Line, ZynDbLine>(ClassIndex::kLine, GeometryIndex::kLineSegment);
}

}  // namespace zynhost
